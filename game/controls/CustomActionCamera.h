#pragma once
// A slow-motion camera shot.

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// While enabled the world runs at 0.05 of its speed; the shot frees its placeholder weapon from its
/// parent when it starts. Disabling it always sets the time scale back to 1.
class CustomActionCamera : public engine::Component {
  ENGINE_CLASS(CustomActionCamera)

  engine::SceneObject* dummyGun = nullptr;  // a placeholder weapon the shot detaches

  /// The time scale of the shot.
  static constexpr float kSlowMotion = 0.05f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
