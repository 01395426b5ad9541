#pragma once
// Which side of a fight a character is on.

#include <cstdint>

namespace kit {

/// The two sides of every fight; stored as a 32-bit number in content files.
enum class CharacterSide : std::int32_t {
  None = 0,      // on no side: never attacked, never attacks
  Warriors = 1,  // the player's warrior and its companions
  Enemies = 2,
};

}  // namespace kit
