/*
 * Opens a door inside a level: objects other than the warrior are ignored, and OpenDoor does the
 * rest, including the delayed removal of this trigger's object.
 */
#include "game/level/DoorHandle.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/ClassBuilder.h"
#include "game/level/DoorTrigger.h"

namespace game {

const engine::ClassInfo& DoorHandle::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<DoorHandle, engine::Component>("DoorHandle").Field("door", &DoorHandle::door);
  return info;
}

void DoorHandle::OnTriggerEnter(engine::SceneObject& other) {
  if (IsWarrior(other)) OpenDoor(*this, door);
}

}  // namespace game
