/*
 * Finds a shape by exact, case-sensitive name; the matching index is the enum value.
 */
#include "engine/render/Primitive.h"

namespace engine {

std::optional<Primitive> PrimitiveFromName(std::string_view name) {
  for (std::size_t i = 0; i < kPrimitiveNames.size(); ++i) {
    if (kPrimitiveNames[i] == name) return static_cast<Primitive>(i);
  }
  return std::nullopt;
}

}  // namespace engine
