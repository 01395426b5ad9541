#pragma once
// Whether a level is fought on foot or on horseback.

#include <cstdint>

namespace game {

/// The kind of a level; stored as a 32-bit number in scene files.
enum class LevelType : std::int32_t {
  WarriorWithoutHorse = 0,  // on foot
  WarriorWithHorse = 1,     // the riding warrior, with horses placed in the level
};

}  // namespace game
