#pragma once
// The shapes every mesh is built from.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A unit shape centred on the origin, filling the cube from -0.5 to 0.5: a box, a sphere, a
/// capsule, a cylinder and a cone stand along y; a plane lies flat, facing up.
enum class Primitive : std::uint8_t { Box, Sphere, Capsule, Cylinder, Cone, Plane };

inline constexpr std::array<std::string_view, 6> kPrimitiveNames{"Box",      "Sphere", "Capsule",
                                                                  "Cylinder", "Cone",   "Plane"};
inline constexpr std::size_t kPrimitiveCount = kPrimitiveNames.size();

/// The primitive named `name` ("Box", ...); nullopt for any other name.
std::optional<Primitive> PrimitiveFromName(std::string_view name);

}  // namespace engine
