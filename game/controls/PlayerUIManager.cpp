/*
 * Runs the in-level panel: which controls are visible and which weapon the warrior holds. Weapon
 * calls end in Equip or EquipWeapon_UnArmed, which work through the item manager of the level's
 * player and lock the buttons; a routine unlocks them and a delayed call adds the shield. Equip
 * records the weapon in `currentlyEquipedWeapon` and disarming leaves that field alone, which is
 * how WeaponAfterAction knows what to restore after WeaponBeforeAction.
 */
#include "game/controls/PlayerUIManager.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/level/GameStateManager.h"
#include "kit/character/ItemManager.h"
#include "kit/character/Shooter.h"

namespace game {

PlayerUIManager* PlayerUIManager::instance = nullptr;

namespace {

// The shield's item-list entry, used with the equip area below. The bow goes into area 1 too,
// while the other weapons use area 0.
constexpr std::int32_t kShieldEntry = 6;
constexpr std::int32_t kShieldArea = 1;


// Reads the level's player afresh on each call. The result is null when there is no live
// controller or it has no player, so callers test it.
engine::SceneObject* Warrior() {
  const GameStateManager* level = GameStateManager::instance;
  return level != nullptr ? level->player : nullptr;
}

}  // namespace

const engine::ClassInfo& PlayerUIManager::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<PlayerUIManager, engine::Component>("PlayerUIManager")
          .Field("actionButton", &PlayerUIManager::actionButton)
          .Field("bowZoomButton", &PlayerUIManager::bowZoomButton)
          .Field("toggleZoom", &PlayerUIManager::toggleZoom)
          .Field("mountButton", &PlayerUIManager::mountButton)
          .Field("disMountButton", &PlayerUIManager::disMountButton)
          .Field("horseControl", &PlayerUIManager::horseControl)
          .Field("thirdPersonControl", &PlayerUIManager::thirdPersonControl)
          .Field("weaponButtons", &PlayerUIManager::weaponButtons)
          .Field("swimControl", &PlayerUIManager::swimControl)
          .Field("climbControl", &PlayerUIManager::climbControl)
          .Field("currentlyEquipedWeapon", &PlayerUIManager::currentlyEquipedWeapon)
          .Operation("ShowTPSControls", &PlayerUIManager::ShowTPSControls)
          .Operation("ShowHorseControls", &PlayerUIManager::ShowHorseControls)
          .Operation("ShowSwimControls", &PlayerUIManager::ShowSwimControls)
          .Operation("ShowClimbControls", &PlayerUIManager::ShowClimbControls)
          .Operation("ShowActionButton", &PlayerUIManager::ShowActionButton)
          .Operation("HideActionButton", &PlayerUIManager::HideActionButton)
          .Operation("ShowBowZoomButton", &PlayerUIManager::ShowBowZoomButton)
          .Operation("HideBowZoomButton", &PlayerUIManager::HideBowZoomButton)
          .Operation("OnClick_BowZoom", &PlayerUIManager::OnClick_BowZoom)
          .Operation("ShowAllWeaponsButtons", &PlayerUIManager::ShowAllWeaponsButtons)
          .Operation("HideAllWeaponsButtons", &PlayerUIManager::HideAllWeaponsButtons)
          .Operation("HideMoutButton", &PlayerUIManager::HideMoutButton)
          .Operation("EquipWeapon_UnArmed", &PlayerUIManager::EquipWeapon_UnArmed)
          .Operation("EquipWeapon_Axe", &PlayerUIManager::EquipWeapon_Axe)
          .Operation("EquipWeapon_ShortKatana", &PlayerUIManager::EquipWeapon_ShortKatana)
          .Operation("EquipWeapon_ShortSword", &PlayerUIManager::EquipWeapon_ShortSword)
          .Operation("EquipWeapon_GreatSword", &PlayerUIManager::EquipWeapon_GreatSword)
          .Operation("EquipWeapon_Bow", &PlayerUIManager::EquipWeapon_Bow)
          .Operation(Calls::EquipShield, &PlayerUIManager::EquipShield)
          .Operation("WeaponBeforeAction", &PlayerUIManager::WeaponBeforeAction)
          .Operation("WeaponAfterAction", &PlayerUIManager::WeaponAfterAction)
          .Operation("DisableWeaponButtons", &PlayerUIManager::DisableWeaponButtons)
          .Operation("EnableWeaponButtons", &PlayerUIManager::EnableWeaponButtons);
  return info;
}

// The entries are positions in the item list, not enum values: GreatSword is 4 in the enum but
// entry 7 in the list. They have to match the warrior's item list, so reordering that list means
// changing them here.
WeaponEquip WeaponEquipOf(CurrentlyEquipedWeapon weapon) {
  switch (weapon) {
    case CurrentlyEquipedWeapon::Axe:
      return {0, 0, true};
    case CurrentlyEquipedWeapon::ShortKatana:
      return {1, 0, true};
    case CurrentlyEquipedWeapon::ShortSword:
      return {3, 0, true};
    case CurrentlyEquipedWeapon::GreatSword:
      return {7, 0, false};
    case CurrentlyEquipedWeapon::Bow:
      return {10, 1, false};
    case CurrentlyEquipedWeapon::None:
      break;
  }
  // Reached for None and for a value outside the enum.
  return {-1, 0, false};
}

void PlayerUIManager::OnCreate() { instance = this; }

void PlayerUIManager::OnDestroy() {
  // If a newer panel has already taken over `instance`, destroying the older one must not clear
  // it.
  if (instance == this) instance = nullptr;
}

// The panel starts on the on-foot set, whichever sets the scene left active.
void PlayerUIManager::OnFirstFrame() { ShowTPSControls(); }

// --- Control sets and context buttons

void PlayerUIManager::ShowControls(engine::SceneObject* shown) {
  // One pass both shows and hides: ShowSwimControls passes `swimControl`, so that set compares
  // equal and goes active while the others go inactive.
  for (engine::SceneObject* set : {horseControl, thirdPersonControl, swimControl, climbControl}) {
    engine::SetObjectActive(set, set == shown);
  }
}

void PlayerUIManager::ShowTPSControls() { ShowControls(thirdPersonControl); }
void PlayerUIManager::ShowHorseControls() { ShowControls(horseControl); }
void PlayerUIManager::ShowSwimControls() { ShowControls(swimControl); }
void PlayerUIManager::ShowClimbControls() { ShowControls(climbControl); }
void PlayerUIManager::ShowActionButton() { engine::SetObjectActive(actionButton, true); }
void PlayerUIManager::HideActionButton() { engine::SetObjectActive(actionButton, false); }
void PlayerUIManager::ShowBowZoomButton() { engine::SetObjectActive(bowZoomButton, true); }

void PlayerUIManager::HideBowZoomButton() {
  engine::SetObjectActive(bowZoomButton, false);
  // With its button hidden the player can no longer switch always-aim off there, so it is switched
  // off here.
  SetAlwaysAim(false);
}

void PlayerUIManager::OnClick_BowZoom() {
  toggleZoom = !toggleZoom;
  SetAlwaysAim(toggleZoom);
}

void PlayerUIManager::SetAlwaysAim(bool on) {
  engine::SceneObject* warrior = Warrior();
  if (warrior == nullptr) return;
  if (auto* shooter = warrior->GetComponent<kit::Shooter>()) shooter->SetAlwaysAim(on);
}

void PlayerUIManager::ShowAllWeaponsButtons() {
  for (engine::Button* button : weaponButtons) {
    // Null entries in the list are skipped, here and in the other loops over the weapon buttons.
    if (button != nullptr) button->Object().SetActive(true);
  }
}

void PlayerUIManager::HideAllWeaponsButtons() {
  for (engine::Button* button : weaponButtons) {
    if (button != nullptr) button->Object().SetActive(false);
  }
}

void PlayerUIManager::HideMoutButton() {
  engine::SetObjectActive(mountButton, false);
  engine::SetObjectActive(disMountButton, false);
}

// --- Weapons

kit::ItemManager* PlayerUIManager::Items() {
  // A failed lookup leaves the pointer null, so the next call tries again; once found, it is
  // reused.
  if (itemManager == nullptr) {
    if (engine::SceneObject* warrior = Warrior()) itemManager = warrior->GetComponent<kit::ItemManager>();
  }
  return itemManager;
}

void PlayerUIManager::Equip(CurrentlyEquipedWeapon weapon) {
  // None has no item to equip, so it becomes a disarm. WeaponAfterAction gets here when no weapon
  // has been equipped yet.
  if (weapon == CurrentlyEquipedWeapon::None) {
    EquipWeapon_UnArmed();
    return;
  }
  kit::ItemManager* items = Items();
  if (items == nullptr) return;
  // This stays below the null test, so that a press without an item manager neither locks the
  // buttons nor changes the weapon to give back.
  DisableWeaponButtons();
  currentlyEquipedWeapon = weapon;
  // Both areas are emptied because the new weapon may use just one. Going from axe and shield to
  // great sword, nothing else here would take the shield out of area 1.
  items->Unequip(0);
  items->Unequip(1);
  const WeaponEquip equip = WeaponEquipOf(weapon);
  items->AutoEquip(equip.entry, equip.area);
  // For the axe, AutoEquip(0, 0) has just run and AutoEquip(6, 1) follows half a second later. The
  // delayed call goes by operation name, so EquipShield must stay registered in StaticClass.
  if (equip.withShield) ScheduleCall(Calls::EquipShield, kShieldDelaySeconds);
}

void PlayerUIManager::EquipShield() {
  if (kit::ItemManager* items = Items()) items->AutoEquip(kShieldEntry, kShieldArea);
}

void PlayerUIManager::EquipWeapon_UnArmed() {
  kit::ItemManager* items = Items();
  if (items == nullptr) return;
  DisableWeaponButtons();
  items->Unequip(0);
  items->Unequip(1);
}

void PlayerUIManager::EquipWeapon_Axe() { Equip(CurrentlyEquipedWeapon::Axe); }
void PlayerUIManager::EquipWeapon_ShortKatana() { Equip(CurrentlyEquipedWeapon::ShortKatana); }
void PlayerUIManager::EquipWeapon_ShortSword() { Equip(CurrentlyEquipedWeapon::ShortSword); }
void PlayerUIManager::EquipWeapon_GreatSword() { Equip(CurrentlyEquipedWeapon::GreatSword); }
void PlayerUIManager::EquipWeapon_Bow() { Equip(CurrentlyEquipedWeapon::Bow); }

void PlayerUIManager::WeaponBeforeAction() { EquipWeapon_UnArmed(); }

// If the axe was held before a swim, the field still says Axe, so this is a full equip with the
// button lock and the delayed shield.
void PlayerUIManager::WeaponAfterAction() { Equip(currentlyEquipedWeapon); }

void PlayerUIManager::DisableWeaponButtons() {
  for (engine::Button* button : weaponButtons) {
    if (button != nullptr) button->interactable = false;
  }
  StartRoutine(EnableWeaponButtons());
}

engine::Routine PlayerUIManager::EnableWeaponButtons() {
  // Suspends just this routine while the game runs on; the loop below follows when the wait is
  // over.
  co_await engine::WaitSeconds{kWeaponLockSeconds};
  for (engine::Button* button : weaponButtons) {
    if (button != nullptr) button->interactable = true;
  }
}

}  // namespace game
