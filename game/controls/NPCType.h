#pragma once
// What a marked object of a level is.

#include <cstdint>

namespace game {

enum class NPCType : std::int32_t {
  Companion = 0,
  Enemy = 1,
  Horse = 2,
};

}  // namespace game
