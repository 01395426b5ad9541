#pragma once
// The in-level control panel: four control sets, the context buttons, and the weapon buttons that
// equip the warrior's weapons through its item manager.

#include <cstdint>
#include <vector>

#include "engine/reflect/OperationName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/controls/CurrentlyEquipedWeapon.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace kit {
class ItemManager;
}

namespace game {

/// Shows exactly one control set (on foot, horseback, swimming, climbing) and the buttons the
/// warrior's situation offers. A weapon button unequips both hands, equips its weapon (and, for
/// the one-handed ones, the shield half a second later) and locks every weapon button for 1.3
/// seconds; swimming and climbing disarm the warrior and give back the weapon held before.
class PlayerUIManager : public engine::Component {
  ENGINE_CLASS(PlayerUIManager)

  static PlayerUIManager* instance;  // the live panel; the level's hooks reach it through this

  engine::SceneObject* actionButton = nullptr;        // offered by action and ladder triggers
  engine::SceneObject* bowZoomButton = nullptr;       // the bow's zoom toggle
  bool toggleZoom = false;                            // the zoom toggle's state
  engine::SceneObject* mountButton = nullptr;         // mount
  engine::SceneObject* disMountButton = nullptr;      // dismount
  engine::SceneObject* horseControl = nullptr;        // the horseback control set
  engine::SceneObject* thirdPersonControl = nullptr;  // the on-foot control set
  std::vector<engine::Button*> weaponButtons;         // each bound to one EquipWeapon_ operation
  engine::SceneObject* swimControl = nullptr;         // the swimming control set
  engine::SceneObject* climbControl = nullptr;        // the climbing control set
  CurrentlyEquipedWeapon currentlyEquipedWeapon = CurrentlyEquipedWeapon::None;  // the weapon to give back
  kit::ItemManager* itemManager = nullptr;            // the warrior's, looked up on first use

  /// Seconds the weapon buttons stay locked after an equip.
  static constexpr float kWeaponLockSeconds = 1.3f;
  /// Seconds from a one-handed weapon to its shield.
  static constexpr float kShieldDelaySeconds = 0.5f;
  /// The operations this class runs as delayed calls, under their names in its reflection table.
  struct Calls {
    static constexpr engine::OperationName EquipShield{"EquipShield"};
  };

  // --- Control sets and context buttons

  void ShowTPSControls();
  void ShowHorseControls();
  void ShowSwimControls();
  void ShowClimbControls();
  void ShowActionButton();
  void HideActionButton();
  void ShowBowZoomButton();
  /// Hides the zoom button and switches always-aim off; the toggle keeps its state.
  void HideBowZoomButton();
  /// Flips the zoom toggle and sets the warrior's always-aim to it.
  void OnClick_BowZoom();
  void ShowAllWeaponsButtons();
  void HideAllWeaponsButtons();
  /// Hides both mount buttons: a level on foot has no horse.
  void HideMoutButton();

  // --- Weapons

  void EquipWeapon_UnArmed();
  void EquipWeapon_Axe();
  void EquipWeapon_ShortKatana();
  void EquipWeapon_ShortSword();
  void EquipWeapon_GreatSword();
  void EquipWeapon_Bow();
  /// Puts the shield in the other hand (the delayed step of the one-handed weapons).
  void EquipShield();
  /// Disarms before swimming or climbing.
  void WeaponBeforeAction();
  /// Gives back the weapon held before, or none.
  void WeaponAfterAction();
  /// Locks every weapon button and starts the routine that unlocks them.
  void DisableWeaponButtons();
  /// Unlocks the weapon buttons 1.3 seconds from now.
  engine::Routine EnableWeaponButtons();
  /// Equips `weapon` as its weapon button does (None as the unarmed button does).
  void Equip(CurrentlyEquipedWeapon weapon);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  // The warrior's item manager, looked up once; null while there is none.
  kit::ItemManager* Items();
  void ShowControls(engine::SceneObject* shown);
  void SetAlwaysAim(bool on);
};

/// The item-list entry and equip area of a weapon, and whether its shield follows; entry -1 for None.
struct WeaponEquip {
  std::int32_t entry;
  std::int32_t area;
  bool withShield;
};
WeaponEquip WeaponEquipOf(CurrentlyEquipedWeapon weapon);

}  // namespace game
