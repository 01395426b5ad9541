#pragma once
// Which screen a tutorial sequence belongs to; stored in the profile as its number.

#include <cstdint>

namespace game {

enum class WhichTutorial : std::int32_t {
  MainMenu = 0,
  WeaponSelection = 1,
  LevelSelection = 2,
  GamePlay = 3,
};

}  // namespace game
