/*
 * Describes the camera's fields to the reflection table, checks the values content gave them, and
 * keeps the camera in the engine's RenderList from OnEnable until OnDisable.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/render/RenderList.h"

namespace engine {

const ClassInfo& Camera::StaticClass() {
  static const ClassInfo info = ClassBuilder<Camera, Component>("Camera")
                                    .Field("fieldOfView", &Camera::fieldOfView)
                                    .Field("nearClipPlane", &Camera::nearClipPlane)
                                    .Field("farClipPlane", &Camera::farClipPlane)
                                    .Field("depth", &Camera::depth);
  return info;
}

void Camera::CheckContent(std::vector<std::string>& problems) const {
  // The range is tested and then negated because every comparison with NaN is false: NaN is
  // reported too.
  if (!(fieldOfView > 0.0f && fieldOfView < 180.0f))
    problems.push_back("/fields/fieldOfView: a field of view is above 0 and below 180 degrees");
  if (!(nearClipPlane > 0.0f) || !std::isfinite(nearClipPlane))
    problems.push_back("/fields/nearClipPlane: the near clip plane is above 0");
  // A NaN near plane fails this comparison as well, so it produces two messages.
  if (!(farClipPlane > nearClipPlane) || !std::isfinite(farClipPlane))
    problems.push_back("/fields/farClipPlane: the far clip plane lies beyond the near one");
}

void Camera::OnEnable() {
  RenderList& list = GetEngine().Context<RenderList>();
  // A fresh number is taken at each enabling, so switching a camera off and on makes it the latest
  // among equal depths.
  enableOrder_ = list.NextEnableOrder();
  list.cameras.Add(this);
}

void Camera::OnDisable() { GetEngine().Context<RenderList>().cameras.Remove(this); }

}  // namespace engine
