#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const ClassInfo& Collider::StaticClass() {
  static const ClassInfo info = ClassBuilder<Collider, Component>("Collider")
                                    .Field("radius", &Collider::radius)
                                    .Field("isTrigger", &Collider::isTrigger)
                                    .Field("center", &Collider::center)
                                    .Field("size", &Collider::size);
  return info;
}

Vector3 Collider::Center() const {
  const Transform& t = Object().transform;
  if (center == Vector3::Zero()) return t.position;
  return t.position + t.rotation.Normalized() * center;
}

float Collider::BoundingRadius() const {
  if (IsBox()) return (size * 0.5f).Magnitude();
  return std::max(radius, 0.0f);
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  const Vector3 c = Center();
  if (!IsBox()) {
    const Vector3 offset = point - c;
    const float r = std::max(radius, 0.0f);
    if (Vector3::Dot(offset, offset) <= r * r) return point;
    return c + offset.Normalized() * r;
  }
  // In the box's own axes it is axis-aligned, and the nearest point is a clamp away.
  const Quaternion turn = Object().transform.rotation.Normalized();
  const Vector3 local = turn.Inverse() * (point - c);
  const Vector3 half = size * 0.5f;
  const Vector3 nearest{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                        std::clamp(local.z, -half.z, half.z)};
  return c + turn * nearest;
}

float Collider::RayEntry(Vector3 from, Vector3 direction) const {
  const Vector3 c = Center();
  if (!IsBox()) {
    const float r = std::max(radius, 0.0f);
    const Vector3 offset = from - c;
    const float along = Vector3::Dot(offset, direction);
    const float outside = Vector3::Dot(offset, offset) - r * r;
    // Starting inside a sphere does not hit it (a cast from a body outwards must not hit that
    // body); neither does a sphere behind the start.
    if (outside < 0.0f || along > 0.0f) return -1.0f;
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f) return -1.0f;
    return std::max(-along - std::sqrt(discriminant), 0.0f);
  }
  // Slabs in the box's own axes: the ray is inside the box between the latest entry and the
  // earliest exit over the three axes.
  const Quaternion inverse = Object().transform.rotation.Normalized().Inverse();
  const Vector3 origin = inverse * (from - c);
  const Vector3 way = inverse * direction;
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {way.x, way.y, way.z};
  const float h[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  bool inside = true;
  for (int axis = 0; axis < 3; ++axis) {
    if (o[axis] < -h[axis] || o[axis] > h[axis]) inside = false;
    if (std::abs(d[axis]) < 1e-9f) {
      if (o[axis] < -h[axis] || o[axis] > h[axis]) return -1.0f;  // parallel and outside this slab
      continue;
    }
    float t0 = (-h[axis] - o[axis]) / d[axis];
    float t1 = (h[axis] - o[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
  }
  if (inside || enter > exit || enter < 0.0f) return -1.0f;
  return enter;
}

void Collider::OnEnable() { GetEngine().GetPhysics().Add(*this); }

void Collider::OnDisable() { GetEngine().GetPhysics().Remove(*this); }

}  // namespace engine
