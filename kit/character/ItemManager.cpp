/*
 * Keeps one slot per equip area, holding an entry number and the seconds its equip still needs,
 * and works out from them what the character holds. Equipping writes both values, the fixed update
 * runs the seconds down, and an entry counts as held once none are left. Slots store numbers, not
 * pointers, so each query looks the item up in the list again.
 */
#include "kit/character/ItemManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "kit/character/BowItem.h"
#include "kit/character/ItemList.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/ShieldItem.h"

namespace kit {

namespace {

// The fist of a character whose content names no unarmed weapon.
const MeleeWeaponItem& PlainFist() {
  // Static because callers get a reference, which has to stay valid after this returns.
  static const MeleeWeaponItem fist;
  return fist;
}

bool ValidArea(std::int32_t area) { return area == 0 || area == 1; }

}  // namespace

const engine::ClassInfo& ItemManager::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<ItemManager, engine::Component>("ItemManager")
          .Field("itemList", &ItemManager::itemList)
          .Field("unarmed", &ItemManager::unarmed)
          .Field("startItems", &ItemManager::startItems)
          .Property("area0", &ItemManager::Area0, &ItemManager::SetArea0)
          .Property("area1", &ItemManager::Area1, &ItemManager::SetArea1)
          .Operation("EquipEntry", &ItemManager::EquipEntry)
          .Operation("Unequip", &ItemManager::Unequip)
          .Operation("IsEquipping", &ItemManager::IsEquipping);
  return info;
}

void ItemManager::OnCreate() {
  // Entries that name no item or have no valid area are skipped. When two start items share an
  // area the later one stays, since SetHeld overwrites the slot.
  for (std::int32_t entry : startItems) {
    const Item* item = itemList != nullptr ? itemList->At(entry) : nullptr;
    if (item != nullptr && ValidArea(item->equipArea)) SetHeld(item->equipArea, entry);
  }
}

void ItemManager::OnFixedUpdate() {
  const float step = GetEngine().GetTime().DeltaTime();
  // Stops at zero: 0.01 seconds left and a step of 0.02 give 0, not -0.01.
  for (Slot& slot : slots_) slot.equipLeft = std::max(slot.equipLeft - step, 0.0f);
}

bool ItemManager::AutoEquip(std::int32_t entry, std::int32_t area) {
  const Item* item = itemList != nullptr ? itemList->At(entry) : nullptr;
  if (item == nullptr || !ValidArea(area)) return false;
  // Replaces the slot whole, so the item held there before is gone at once, and equipping the same
  // entry again restarts its time. A negative `equipSeconds` counts as 0, which makes the item
  // held immediately.
  slots_[static_cast<std::size_t>(area)] = {entry, std::max(item->equipSeconds, 0.0f)};
  return true;
}

bool ItemManager::EquipEntry(std::int32_t entry) {
  const Item* item = itemList != nullptr ? itemList->At(entry) : nullptr;
  // An item whose `equipArea` is neither 0 nor 1 is refused by AutoEquip.
  return item != nullptr && AutoEquip(entry, item->equipArea);
}

void ItemManager::Unequip(std::int32_t area) {
  if (ValidArea(area)) slots_[static_cast<std::size_t>(area)] = {};
}

void ItemManager::SetHeld(std::int32_t area, std::int32_t entry) {
  if (!ValidArea(area)) return;
  // Any entry the list cannot resolve, not just -1, empties the area instead of leaving the old
  // item there. The same happens when no list is set.
  const bool known = itemList != nullptr && itemList->At(entry) != nullptr;
  slots_[static_cast<std::size_t>(area)] = {known ? entry : -1, 0.0f};
}

std::int32_t ItemManager::EntryIn(std::int32_t area) const {
  return ValidArea(area) ? slots_[static_cast<std::size_t>(area)].entry : -1;
}

bool ItemManager::IsHeld(std::int32_t area) const {
  // EntryIn must be asked first: it gives -1 for an invalid area, which keeps the index after it
  // in range.
  return EntryIn(area) >= 0 && slots_[static_cast<std::size_t>(area)].equipLeft <= 0.0f;
}

bool ItemManager::IsEquipping() const { return EquipSecondsLeft() > 0.0f; }

float ItemManager::EquipSecondsLeft() const {
  float left = 0.0f;
  for (const Slot& slot : slots_) {
    // Both equips run side by side, so the longer one counts: 0.4 and 0.7 seconds left give 0.7,
    // not 1.1.
    if (slot.entry >= 0) left = std::max(left, slot.equipLeft);
  }
  return left;
}

const Item* ItemManager::HeldItem(std::size_t area) const {
  if (itemList == nullptr || !IsHeld(static_cast<std::int32_t>(area))) return nullptr;
  return itemList->At(slots_[area].entry);
}

const MeleeWeaponItem& ItemManager::MeleeWeapon() const {
  // The cast gives null for an empty area, an item still being equipped and an item that is no
  // melee weapon, so all three end in the unarmed fallback below.
  if (const auto* weapon = dynamic_cast<const MeleeWeaponItem*>(HeldItem(0))) return *weapon;
  return unarmed != nullptr ? *unarmed : PlainFist();
}

const ShieldItem* ItemManager::Shield() const { return dynamic_cast<const ShieldItem*>(HeldItem(1)); }

const BowItem* ItemManager::Bow() const {
  // Area 0 is searched first, so its bow wins if both areas hold one.
  for (std::size_t area = 0; area < slots_.size(); ++area) {
    if (const auto* bow = dynamic_cast<const BowItem*>(HeldItem(area))) return bow;
  }
  return nullptr;
}

void ItemManager::CheckContent(std::vector<std::string>& problems) const {
  if (itemList == nullptr) {
    problems.push_back("/fields/itemList: an item manager needs an item list");
    // Start entries can only be judged against a list, so the check ends here without one.
    return;
  }
  for (std::size_t i = 0; i < startItems.size(); ++i) {
    if (itemList->At(startItems[i]) == nullptr) {
      problems.push_back(fmt::format("/fields/startItems/{}: entry {} is outside the item list ({} entries)",
                                     i, startItems[i], itemList->Count()));
    }
  }
}

}  // namespace kit
