#pragma once
// The sun: one directional light over the world.

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

/// Light that falls along its object's forward, everywhere alike. The world is lit by the first
/// live one; without any, light comes from a default sun high in the south-west.
class Light : public Component {
  ENGINE_CLASS(Light)

  Vector3 colour{1.0f, 0.96f, 0.88f};  // red, green, blue, each 0 to 1
  float intensity = 1.0f;              // 0 or more
  bool shadows = true;                 // whether what it lights casts shadows

  /// A colour outside 0..1 or a negative intensity: a content mistake.
  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
