#pragma once
// The weapon screen's viewer camera: it orbits the shown weapon under the player's drag.

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Turns around `targetToLook` with the "Mouse X" and "Mouse Y" axes, with momentum that dies down,
/// its pitch held within the limits and its distance within its range (closer when something stands
/// between the camera and the target).
class DragMouseOrbit : public engine::Component {
  ENGINE_CLASS(DragMouseOrbit)

  engine::SceneObject* targetToLook = nullptr;  // the weapon model to orbit
  float distance = 5.0f;                        // from the target
  float xSpeed = 120.0f;                        // horizontal drag gain
  float ySpeed = 120.0f;                        // vertical drag gain
  float yMinLimit = -20.0f;                     // lowest pitch, degrees
  float yMaxLimit = 80.0f;                      // highest pitch, degrees
  float distanceMin = 0.5f;                     // nearest distance
  float distanceMax = 15.0f;                    // farthest distance
  float smoothTime = 2.0f;                      // damping rate of the drag velocity
  float rotationYAxis = 0.0f;                   // current yaw, degrees
  float rotationXAxis = 0.0f;                   // current pitch, degrees
  float velocityX = 0.0f;                       // yaw velocity
  float velocityY = 0.0f;                       // pitch velocity

  /// Orbits `t` from now on.
  void SetTarget(engine::SceneObject* t) { targetToLook = t; }
  /// `angle` brought within one turn of 0 (one turn added below -360, taken off above 360), then
  /// clamped to `min`..`max`.
  static float ClampAngle(float angle, float min, float max);

 protected:
  void OnFirstFrame() override;
  void OnLateUpdate() override;
};

}  // namespace game
