#include "kit/minimap/MiniMapKind.h"

#include <array>

namespace kit {

namespace {

constexpr std::array<std::string_view, 4> kNames = {"enemy", "companion", "horse", "objective"};

}  // namespace

std::string_view MiniMapKindName(MiniMapKind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<MiniMapKind> MiniMapKindFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<MiniMapKind>(i);
  }
  return std::nullopt;
}

}  // namespace kit
