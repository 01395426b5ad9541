#pragma once
// Models: simple figures and props composed of primitives, a built-in table.

#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Primitive.h"

namespace engine {

/// One primitive of a model, placed in the model's own space (metres; y up, z forward, the origin
/// at its base): scaled by `size`, turned by `rotation` (pitch, yaw, roll degrees), moved to
/// `offset`. A `tinted` part takes the renderer's material and colour; the others keep their own.
struct ModelPart {
  Primitive mesh = Primitive::Box;
  Vector3 offset;
  Vector3 size{1.0f, 1.0f, 1.0f};
  Vector3 rotation;
  std::string_view material;  // a built-in material's name
  Vector3 colour{1.0f, 1.0f, 1.0f};  // multiplies the material's colour
  bool tinted = false;
};

/// A named list of parts. Each primitive is a model too, of one tinted part in plain white.
struct Model {
  std::string_view name;
  std::vector<ModelPart> parts;
};

/// Every model: the primitives first, then the figures and props, in a fixed order.
const std::vector<Model>& Models();
/// The model named `name` ("Box", "Warrior", ...), or null.
const Model* FindModel(std::string_view name);

}  // namespace engine
