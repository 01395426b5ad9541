/*
 * Holds what the door triggers share: recognizing the warrior by its tag and opening the door.
 */
#include "game/level/DoorTrigger.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"

namespace game {

bool IsWarrior(const engine::SceneObject& other) { return other.CompareTag("Player"); }

void OpenDoor(engine::Component& trigger, engine::Animator* door) {
  if (door != nullptr) door->SetTrigger("Open");
  // Removes the trigger's whole object, even when `door` is null.
  trigger.GetEngine().Destroy(trigger.Object(), 3.0f);
}

}  // namespace game
