/*
 * Translates kinds to names and back through one table.
 */
#include "kit/minimap/MiniMapKind.h"

#include "engine/core/NameTable.h"

namespace kit {

namespace {

// Order follows the enum's values, so 2 must stay horse.
constexpr engine::NameTable<MiniMapKind, 4> kNames({"enemy", "companion", "horse", "objective"});

}  // namespace

std::string_view MiniMapKindName(MiniMapKind kind) { return kNames.Name(kind); }

std::optional<MiniMapKind> MiniMapKindFromName(std::string_view name) { return kNames.Find(name); }

}  // namespace kit
