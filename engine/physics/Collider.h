#pragma once
// A sphere that stands for its object's body in physics queries.

#include "engine/scene/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A sphere around its object's position. Enters trigger volumes, and blocks line casts unless it
/// is a trigger. Takes part only while active and enabled.
class Collider final : public Component {
  ENGINE_CLASS(Collider)

  float radius = 0.5f;
  bool isTrigger = false;  // a sensor, not a body: line casts pass through it

  /// The sphere's centre in the world.
  Vector3 Center() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
