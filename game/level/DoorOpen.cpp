/*
 * Ends a level at its exit door, asking the live controller for a delayed completion before
 * opening the door.
 */
#include "game/level/DoorOpen.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/ClassBuilder.h"
#include "game/level/DoorTrigger.h"
#include "game/level/GameStateManager.h"

namespace game {

const engine::ClassInfo& DoorOpen::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<DoorOpen, engine::Component>("DoorOpen").Field("door", &DoorOpen::door);
  return info;
}

void DoorOpen::OnTriggerEnter(engine::SceneObject& other) {
  if (!IsWarrior(other)) return;
  // With no live controller nothing is completed, but the door still opens.
  if (GameStateManager* level = GameStateManager::instance) level->LevelCompleted(kCompletionDelay);
  OpenDoor(*this, door);
}

}  // namespace game
