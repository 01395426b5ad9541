#pragma once
// The weapon chosen in the shop, in the warrior's hands when it comes into the level.

#include <cstdint>

#include "engine/scene/Component.h"
#include "game/controls/CurrentlyEquipedWeapon.h"

namespace game {

/// On the warrior's templates. On the warrior's first frame it equips the weapon stored under
/// "CurrentlySelectedPlayer" through the control panel, as the player would with its weapon button
/// (so the weapon buttons lock, a one-handed weapon takes the shield, and a swim gives it back).
/// Does nothing without a panel or for a stored index that names no weapon.
class SelectedWeapon : public engine::Component {
  ENGINE_CLASS(SelectedWeapon)

 protected:
  void OnFirstFrame() override;
};

/// The weapon of the shop's weapon index (0 axe, 1 short katana, 2 short sword, 3 great sword,
/// 4 bow); None for any other index.
CurrentlyEquipedWeapon ShopWeapon(std::int32_t index);

}  // namespace game
