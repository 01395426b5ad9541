/*
 * Tests spheres against a box or sphere region, and keeps that region listed with the physics
 * service by raw pointer from OnEnable until OnDisable.
 */
#include "engine/physics/TriggerVolume.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const ClassInfo& TriggerVolume::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<TriggerVolume, Component>("TriggerVolume")
          .Field("size", &TriggerVolume::size)
          .Field("radius", &TriggerVolume::radius)
          .Field("acceptTags", &TriggerVolume::acceptTags)
          .Event("onTriggerEnter", &TriggerVolume::onTriggerEnter, ValueKind::Object)
          .Event("onTriggerExit", &TriggerVolume::onTriggerExit, ValueKind::Object);
  return info;
}

// Tags must match exactly, letter case included; one match is enough.
bool TriggerVolume::Accepts(std::string_view tag) const {
  return acceptTags.empty() || std::find(acceptTags.begin(), acceptTags.end(), tag) != acceptTags.end();
}

// Touching counts as overlap: with `radius` 2 and `sphereRadius` 1, centres 3 apart pass, since 9
// <= 9. The sphere case ignores `size` and rotation.
bool TriggerVolume::Overlaps(Vector3 center, float sphereRadius) const {
  const Transform& t = Object().transform;
  if (radius > 0.0f) {
    const Vector3 d = center - t.position;
    const float reach = radius + sphereRadius;
    return Vector3::Dot(d, d) <= reach * reach;
  }
  // In the box's own frame the box is axis-aligned; the nearest point of it is a clamp away.
  const Vector3 local = t.rotation.Normalized().Inverse() * (center - t.position);
  // A negative edge acts like a positive one: the abs calls below keep each lower bound under its
  // upper one, as std::clamp requires.
  const Vector3 half = size * 0.5f;
  const Vector3 nearest{std::clamp(local.x, -std::abs(half.x), std::abs(half.x)),
                        std::clamp(local.y, -std::abs(half.y), std::abs(half.y)),
                        std::clamp(local.z, -std::abs(half.z), std::abs(half.z))};
  // Zero when the centre lies inside the box, so even a sphere of radius 0 overlaps there. With an
  // edge of 2 and local x at 3, the nearest x is 1 and the gap 2.
  const Vector3 gap = local - nearest;
  return Vector3::Dot(gap, gap) <= sphereRadius * sphereRadius;
}

void TriggerVolume::OnEnable() { GetEngine().GetPhysics().Add(*this); }

void TriggerVolume::OnDisable() { GetEngine().GetPhysics().Remove(*this); }

}  // namespace engine
