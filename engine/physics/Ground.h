#pragma once
// A walkable surface: the floor that bodies stand on and may not walk off.

#include "engine/scene/Component.h"

namespace engine {

/// A level rectangle `width` by `depth` metres (along the object's own x and z axes, turned with
/// its yaw) at the height of its object. Bodies stand on the highest ground under them; where a
/// scene has grounds, a place under none of them is off the level. Takes part only while active
/// and enabled.
class Ground final : public Component {
  ENGINE_CLASS(Ground)

  float width = 10.0f;
  float depth = 10.0f;

  /// True when the point (x, z) lies over this ground, at any height.
  bool Covers(float x, float z) const;
  /// The surface's height.
  float Height() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
