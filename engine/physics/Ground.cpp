/*
 * Tests whether a point lies over a level rectangle by measuring its offset along the rectangle's
 * two horizontal axes. Enabling and disabling add and remove it from the physics ground list,
 * which holds plain pointers.
 */
#include "engine/physics/Ground.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const ClassInfo& Ground::StaticClass() {
  static const ClassInfo info = ClassBuilder<Ground, Component>("Ground")
                                    .Field("width", &Ground::width)
                                    .Field("depth", &Ground::depth);
  return info;
}

bool Ground::Covers(float x, float z) const {
  const Transform& t = Object().transform;
  // Only the yaw turns a floor; its own frame is found by turning the offset back.
  const Vector3 forward = t.Forward();
  // Unit length makes the dot products below distances in metres.
  const Vector3 flat = Vector3{forward.x, 0.0f, forward.z}.Normalized();
  // A forward pointing straight up or down has no yaw, so the world's forward stands in.
  const Vector3 along = flat == Vector3::Zero() ? Vector3::Forward() : flat;
  const Vector3 across{along.z, 0.0f, -along.x};
  const Vector3 offset{x - t.position.x, 0.0f, z - t.position.z};
  // Edges count as covered: width 10 accepts -5 to 5 across.
  return std::abs(Vector3::Dot(offset, across)) <= std::abs(width) * 0.5f &&
         std::abs(Vector3::Dot(offset, along)) <= std::abs(depth) * 0.5f;
}

float Ground::Height() const { return Object().transform.position.y; }

void Ground::OnEnable() { GetEngine().GetPhysics().Add(*this); }

void Ground::OnDisable() { GetEngine().GetPhysics().Remove(*this); }

}  // namespace engine
