#pragma once
// The camera behind the warrior.

#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

namespace engine {
class SceneObject;
}

namespace kit {

/// Follows its target from behind and above, orbiting it with the virtual axes "Mouse X" (yaw, at
/// `yawSpeed` degrees a second at full deflection) and "Mouse Y" (pitch, between `minPitch` and
/// `maxPitch`). Its object (the rig) stands at the target; the rig's first child, the lens, is
/// placed `distance` back along the view and looks at the target `height` above its feet. Without
/// a target it stays where it is.
class ThirdPersonCamera : public engine::Component {
  ENGINE_CLASS(ThirdPersonCamera)

  float distance = 4.5f;
  float height = 1.6f;
  float yawSpeed = 180.0f;
  float pitchSpeed = 90.0f;
  float minPitch = -10.0f;
  float maxPitch = 60.0f;
  float yaw = 0.0f;     // degrees; 0 looks along +z
  float pitch = 15.0f;  // degrees down onto the target

  /// The object followed, or null.
  engine::SceneObject* Target() const { return target_.Get(); }
  /// Follows `target` (null: nothing), looking the way it faces.
  void SetTarget(engine::SceneObject* target);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  engine::ObjectHandle target_;
};

}  // namespace kit
