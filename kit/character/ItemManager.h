#pragma once
// What a character holds: items of its item list in two equip areas.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kit {

class BowItem;
class Item;
class ItemList;
class MeleeWeaponItem;
class ShieldItem;

/// Equips items of `itemList` by entry into equip area 0 (the weapon hand) or 1 (the other hand).
/// Equipping plays the item's animation: the item is held `equipSeconds` later, and attacks wait
/// until every area is done. Unequipping is immediate and cancels an equip under way in that area.
/// `startItems` are held from the start, without animation, each in its own area. With nothing in
/// area 0 the character fights with `unarmed` (a plain fist when that is not set).
class ItemManager : public engine::Component {
  ENGINE_CLASS(ItemManager)

  const ItemList* itemList = nullptr;
  const MeleeWeaponItem* unarmed = nullptr;
  std::vector<std::int32_t> startItems;

  /// Starts equipping entry `entry` into `area` with its animation; false, changing nothing, for an
  /// entry outside the list or an area other than 0 and 1.
  bool AutoEquip(std::int32_t entry, std::int32_t area);
  /// AutoEquip into the item's own area.
  bool EquipEntry(std::int32_t entry);
  /// Empties `area` at once, without animation.
  void Unequip(std::int32_t area);
  /// Puts `entry` into `area` at once, without animation; -1 empties it.
  void SetHeld(std::int32_t area, std::int32_t entry);

  /// The entry in `area`, held or still being equipped; -1 when empty or for another area.
  std::int32_t EntryIn(std::int32_t area) const;
  /// True once the item in `area` is held (its animation is over).
  bool IsHeld(std::int32_t area) const;
  /// True while an equip animation runs in either area.
  bool IsEquipping() const;
  /// Seconds until every equip under way is done.
  float EquipSecondsLeft() const;

  /// The weapon swung now: the melee weapon held in area 0, else the unarmed fist.
  const MeleeWeaponItem& MeleeWeapon() const;
  /// The shield held in area 1, or null.
  const ShieldItem* Shield() const;
  /// The bow held in either area, or null.
  const BowItem* Bow() const;

  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnCreate() override;
  void OnFixedUpdate() override;

 private:
  struct Slot {
    std::int32_t entry = -1;
    float equipLeft = 0.0f;
  };

  const Item* HeldItem(std::size_t area) const;
  std::int32_t Area0() const { return EntryIn(0); }
  std::int32_t Area1() const { return EntryIn(1); }
  void SetArea0(std::int32_t entry) { SetHeld(0, entry); }
  void SetArea1(std::int32_t entry) { SetHeld(1, entry); }

  std::array<Slot, 2> slots_{};
};

}  // namespace kit
