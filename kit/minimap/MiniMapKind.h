#pragma once
// What a minimap item stands for.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kit {

/// Kinds of marked objects; stored as a 32-bit number in content files. Keep Objective last.
enum class MiniMapKind : std::int32_t { Enemy = 0, Companion = 1, Horse = 2, Objective = 3 };

/// The kind's name ("enemy", "companion", "horse", "objective").
std::string_view MiniMapKindName(MiniMapKind kind);
/// The kind called `name`; nullopt for an unknown name.
std::optional<MiniMapKind> MiniMapKindFromName(std::string_view name);

}  // namespace kit
