#pragma once
// A door that opens for the warrior, inside a level.

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// On an object with a trigger volume. When the warrior walks in, the door opens and the trigger
/// goes three seconds later.
class DoorHandle : public engine::Component {
  ENGINE_CLASS(DoorHandle)

  engine::Animator* door = nullptr;  // the door's animation controller; takes the trigger "Open"

 protected:
  void OnTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace game
