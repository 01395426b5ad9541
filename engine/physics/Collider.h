#pragma once
// The shape that stands for its object's body in physics queries: a sphere or a turned box.

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sphere of `radius`, or, when every edge of `size` is positive, a box of those edges turned
/// with its object; either is centred `center` away from the object's position, in the object's
/// own axes. Enters trigger volumes, blocks line casts and sliding bodies unless it is a trigger.
/// Takes part only while active and enabled.
class Collider final : public Component {
  ENGINE_CLASS(Collider)

  float radius = 0.5f;
  bool isTrigger = false;            // a sensor, not a body: line casts and bodies pass through it
  Vector3 center = Vector3::Zero();  // offset from the object's position, in its own axes
  Vector3 size = Vector3::Zero();    // box edges; any edge <= 0 makes the collider a sphere

  /// The shape's centre in the world.
  Vector3 Center() const;
  /// True when the collider is a box.
  bool IsBox() const { return size.x > 0.0f && size.y > 0.0f && size.z > 0.0f; }
  /// The radius of a sphere around the centre that holds the whole shape.
  float BoundingRadius() const;
  /// The point of the shape (surface or inside) nearest to `point`.
  Vector3 ClosestPoint(Vector3 point) const;
  /// Where the ray from `from` along unit `direction` enters the shape: its distance, or a negative
  /// value when it misses, when the shape lies behind, or when `from` is inside the shape.
  float RayEntry(Vector3 from, Vector3 direction) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
