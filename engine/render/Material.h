#pragma once
// The built-in materials: what a renderer's material names.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Surface.h"

namespace engine {

/// A colour with a surface pattern, how shiny it is, how much light of its own it gives, and how
/// many times its pattern repeats over a metre.
struct Material {
  std::string_view name;
  Vector3 colour;
  Surface surface = Surface::Plain;
  float shine = 0.0f;   // 0 matte to 1 polished
  float glow = 0.0f;    // 0 lit only by the world to 1 as bright as its colour
  float repeats = 1.0f;  // pattern repeats per metre
};

/// Every built-in material, in a fixed order.
const std::vector<Material>& Materials();
/// The material named `name`, or null.
const Material* FindMaterial(std::string_view name);

}  // namespace engine
