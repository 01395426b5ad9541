#pragma once
// The weapon last equipped through a weapon button of the control panel.

#include <cstdint>

namespace game {

enum class CurrentlyEquipedWeapon : std::int32_t {
  None = 0,
  Axe = 1,
  ShortKatana = 2,
  ShortSword = 3,
  GreatSword = 4,
  Bow = 5,
};

}  // namespace game
