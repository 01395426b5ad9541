/*
 * Orbits its object around a target by mouse, with momentum. Input builds up two velocities, which
 * are added to the angles and fade each frame; the late update then turns angles and distance into
 * a rotation and a position. Nothing moves until a target is set.
 */
#include "game/menus/DragMouseOrbit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/LineHit.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace game {

const engine::ClassInfo& DragMouseOrbit::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<DragMouseOrbit, engine::Component>("DragMouseOrbit")
          .Field("targetToLook", &DragMouseOrbit::targetToLook)
          .Field("distance", &DragMouseOrbit::distance)
          .Field("xSpeed", &DragMouseOrbit::xSpeed)
          .Field("ySpeed", &DragMouseOrbit::ySpeed)
          .Field("yMinLimit", &DragMouseOrbit::yMinLimit)
          .Field("yMaxLimit", &DragMouseOrbit::yMaxLimit)
          .Field("distanceMin", &DragMouseOrbit::distanceMin)
          .Field("distanceMax", &DragMouseOrbit::distanceMax)
          .Field("smoothTime", &DragMouseOrbit::smoothTime)
          .Field("rotationYAxis", &DragMouseOrbit::rotationYAxis)
          .Field("rotationXAxis", &DragMouseOrbit::rotationXAxis)
          .Field("velocityX", &DragMouseOrbit::velocityX)
          .Field("velocityY", &DragMouseOrbit::velocityY)
          .Operation("SetTarget", &DragMouseOrbit::SetTarget);
  return info;
}

float DragMouseOrbit::ClampAngle(float angle, float min, float max) {
  // Takes off at most one turn: -370 becomes -10.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  // std::clamp needs its upper bound to be no lower than the lower one, so crossed limits collapse
  // to min.
  return std::clamp(angle, min, std::max(min, max));
}

void DragMouseOrbit::OnFirstFrame() {
  const engine::Vector3 angles = Object().transform.EulerAngles();
  // Starting from the object's own angles keeps the view from jumping at the first update.
  rotationYAxis = angles.y;
  rotationXAxis = angles.x;
  GetEngine().GetTime().SetTimeScale(1.0f);
}

void DragMouseOrbit::OnLateUpdate() {
  if (targetToLook == nullptr) return;
  engine::Engine& engine = GetEngine();
  const engine::InputAxes& axes = engine.Axes();
  // Horizontal speed grows with distance: the same drag at distance 10 adds twice what it adds at
  // 5.
  velocityX += xSpeed * axes.Get("Mouse X") * distance * 0.02f;
  velocityY += ySpeed * axes.Get("Mouse Y") * 0.02f;
  rotationYAxis += velocityX;
  rotationXAxis -= velocityY;
  // Only the vertical angle is limited; the horizontal one may turn without end.
  rotationXAxis = ClampAngle(rotationXAxis, yMinLimit, yMaxLimit);
  const engine::Quaternion rotation = engine::Quaternion::Euler(rotationXAxis, rotationYAxis, 0.0f);
  // A scroll of 0.1 brings the camera 0.5 nearer, within the limits.
  distance = std::clamp(distance - axes.Get("Mouse ScrollWheel") * 5.0f, distanceMin, std::max(distanceMin, distanceMax));
  const engine::Vector3 target = targetToLook->transform.position;
  engine::LineHit hit;
  if (engine.GetPhysics().LineCast(target, Object().transform.position, &hit)) distance -= hit.distance;
  Object().transform.rotation = rotation;
  Object().transform.position = rotation * engine::Vector3{0.0f, 0.0f, -distance} + target;
  // The share of velocity lost this frame: a delta of 0.02 with smoothTime 10 gives 0.2, so 1.0
  // falls to 0.8. The cap at 1 keeps a long frame from reversing the motion.
  const float t = std::clamp(engine.GetTime().DeltaTime() * smoothTime, 0.0f, 1.0f);
  velocityX += (0.0f - velocityX) * t;
  velocityY += (0.0f - velocityY) * t;
}

}  // namespace game
