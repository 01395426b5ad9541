#pragma once
// A weapon swung in the weapon hand; the unarmed fist is one too.

#include "kit/character/Item.h"

namespace kit {

/// A swing winds up for `windUp` seconds, lands at that moment on the other side's characters
/// within `reach` metres in the arc of `arc` degrees in front, then recovers for `recovery`
/// seconds. Blocking with it (without a shield) stops `blockDefense` of a blow from the front.
class MeleeWeaponItem : public Item {
  ENGINE_CLASS(MeleeWeaponItem)

  float reach = 1.0f;
  float damage = 5.0f;
  float windUp = 0.2f;
  float recovery = 0.35f;
  float arc = 90.0f;
  float blockDefense = 0.25f;

  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace kit
