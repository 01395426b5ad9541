/*
 * Carries the shop's choice into the level by turning the stored index into a weapon and handing
 * it to the panel. It runs on the first frame, so the panel must be live by then.
 */
#include "game/controls/SelectedWeapon.h"

#include "engine/reflect/ClassBuilder.h"
#include "game/controls/PlayerUIManager.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& SelectedWeapon::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<SelectedWeapon, engine::Component>("SelectedWeapon");
  return info;
}

// The index is not the enum value: index 0 is Axe, whose value is 1, so a plain cast would be one
// off.
CurrentlyEquipedWeapon ShopWeapon(std::int32_t index) {
  switch (index) {
    case 0:
      return CurrentlyEquipedWeapon::Axe;
    case 1:
      return CurrentlyEquipedWeapon::ShortKatana;
    case 2:
      return CurrentlyEquipedWeapon::ShortSword;
    case 3:
      return CurrentlyEquipedWeapon::GreatSword;
    case 4:
      return CurrentlyEquipedWeapon::Bow;
    default:
      return CurrentlyEquipedWeapon::None;
  }
}

void SelectedWeapon::OnFirstFrame() {
  const CurrentlyEquipedWeapon weapon = ShopWeapon(PrefsManager::GetCurrentlySelectedPlayer());
  PlayerUIManager* panel = PlayerUIManager::instance;
  // Equip would take None as an order to disarm.
  if (panel != nullptr && weapon != CurrentlyEquipedWeapon::None) panel->Equip(weapon);
}

}  // namespace game
