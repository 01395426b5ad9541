/*
 * Registers a melee weapon's numbers as content fields and checks their ranges. The same values
 * drive the timing and reach of a swing in MeleeAttacker.
 */
#include "kit/character/MeleeWeaponItem.h"

#include "engine/reflect/ClassBuilder.h"

namespace kit {

const engine::ClassInfo& MeleeWeaponItem::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<MeleeWeaponItem, Item>("MeleeWeaponItem")
          .Field("reach", &MeleeWeaponItem::reach)
          .Field("damage", &MeleeWeaponItem::damage)
          .Field("windUp", &MeleeWeaponItem::windUp)
          .Field("recovery", &MeleeWeaponItem::recovery)
          .Field("arc", &MeleeWeaponItem::arc)
          .Field("blockDefense", &MeleeWeaponItem::blockDefense);
  return info;
}

void MeleeWeaponItem::CheckContent(std::vector<std::string>& problems) const {
  // This override replaces the base check, so it has to be called by name or weapons would miss
  // it.
  Item::CheckContent(problems);
  RequireNotNegative(problems, "reach", reach);
  RequireNotNegative(problems, "damage", damage);
  RequireNotNegative(problems, "windUp", windUp);
  RequireNotNegative(problems, "recovery", recovery);
  RequireNotNegative(problems, "arc", arc);
  // A share of a blow, so unlike the values above it is held to a fraction and not merely kept
  // from being negative.
  RequireFraction(problems, "blockDefense", blockDefense);
}

}  // namespace kit
