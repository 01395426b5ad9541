#pragma once
// Surface patterns: the textures of the built-in materials, made by code rather than shipped.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// A repeating pattern that darkens and lightens a material's colour.
enum class Surface : std::uint8_t {
  Plain,
  Noise,
  Grass,
  Dirt,
  Stone,
  Cobble,
  Planks,
  Bark,
  Leaves,
  Cloth,
  Leather,
  Metal,
  Camo,
  Stripes,
  Checker,
};

inline constexpr std::array<std::string_view, 15> kSurfaceNames{
    "Plain", "Noise",  "Grass",   "Dirt",  "Stone", "Cobble",  "Planks",  "Bark",
    "Leaves", "Cloth", "Leather", "Metal", "Camo",  "Stripes", "Checker"};
inline constexpr std::size_t kSurfaceCount = kSurfaceNames.size();

/// The surface named `name` ("Grass", ...); nullopt for any other name.
std::optional<Surface> SurfaceFromName(std::string_view name);

/// The pattern as `side` x `side` RGBA pixels, rows from the top, that tile seamlessly; each channel
/// is the factor (0 to 255 for 0 to 1) the material's colour is multiplied by. The same surface and
/// side give the same pixels on every machine. `side` is a power of two from 8 to 1024.
std::vector<std::uint8_t> SurfacePixels(Surface surface, int side);

}  // namespace engine
