#pragma once
// The trigger at a level's exit door.

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// On an object with a trigger volume. When the warrior walks in, the level completes five seconds
/// later, the door opens, and the trigger goes three seconds after.
class DoorOpen : public engine::Component {
  ENGINE_CLASS(DoorOpen)

  engine::Animator* door = nullptr;  // the door's animation controller; takes the trigger "Open"

  /// Seconds from the warrior's arrival to the completion.
  static constexpr float kCompletionDelay = 5.0f;

 protected:
  void OnTriggerEnter(engine::SceneObject& other) override;
};

}  // namespace game
