/*
 * Orbits a lens around a followed object in the late update. SetTarget takes the starting yaw from
 * the target's facing; OnLateUpdate then adds the look axes to yaw and pitch, puts the rig at the
 * target's feet and the lens behind it. While enabled, the camera is listed in CharacterWorld,
 * where HorseController finds it to steer by its yaw.
 */
#include "kit/character/ThirdPersonCamera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/CharacterWorld.h"
#include "kit/character/Steering.h"
#include "kit/touch/TouchControls.h"

namespace kit {

const engine::ClassInfo& ThirdPersonCamera::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<ThirdPersonCamera, engine::Component>("ThirdPersonCamera")
          .Field("distance", &ThirdPersonCamera::distance)
          .Field("height", &ThirdPersonCamera::height)
          .Field("yawSpeed", &ThirdPersonCamera::yawSpeed)
          .Field("pitchSpeed", &ThirdPersonCamera::pitchSpeed)
          .Field("minPitch", &ThirdPersonCamera::minPitch)
          .Field("maxPitch", &ThirdPersonCamera::maxPitch)
          .Field("yaw", &ThirdPersonCamera::yaw)
          .Field("pitch", &ThirdPersonCamera::pitch)
          .Property("target", &ThirdPersonCamera::Target, &ThirdPersonCamera::SetTarget)
          .Operation("SetTarget", &ThirdPersonCamera::SetTarget);
  return info;
}

void ThirdPersonCamera::SetTarget(engine::SceneObject* target) {
  target_ = target;
  // Clearing the target keeps the last yaw.
  if (target != nullptr) yaw = YawOf(target->transform.Forward());
}

void ThirdPersonCamera::OnEnable() { CharacterWorld::Of(GetEngine()).Add(*this); }

void ThirdPersonCamera::OnDisable() { CharacterWorld::Of(GetEngine()).Remove(*this); }

void ThirdPersonCamera::OnLateUpdate() {
  engine::SceneObject* target = target_.Get();
  if (target == nullptr) return;
  engine::Engine& engine = GetEngine();
  const TouchControls& touch = TouchControls::Of(engine);
  const float seconds = engine.GetTime().DeltaTime();
  // The wrapped difference is at most 180, so the 360 limit never cuts it; the call just keeps yaw
  // in range, as 170 plus 20 becomes -170.
  yaw = TurnTowards(yaw, yaw + touch.Axis("Mouse X") * yawSpeed * seconds, 360.0f);
  // Limits set the wrong way round still work, since std::clamp needs its lower bound first.
  pitch = std::clamp(pitch - touch.Axis("Mouse Y") * pitchSpeed * seconds, std::min(minPitch, maxPitch),
                     std::max(minPitch, maxPitch));
  const engine::Vector3 feet = target->transform.position;
  const engine::Quaternion view = engine::Quaternion::Euler(pitch, yaw, 0.0f);
  Object().transform.position = feet;
  Object().transform.rotation = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
  if (Object().Children().empty()) return;
  engine::SceneObject& lens = *Object().Children().front();
  const engine::Vector3 look = feet + engine::Vector3{0.0f, height, 0.0f};
  // At pitch 0 and yaw 0 with the default distance and height, the lens stands 4.5 behind the feet
  // and 1.6 above them.
  lens.transform.position = look - view * engine::Vector3::Forward() * distance;
  lens.transform.rotation = view;
}

}  // namespace kit
