#pragma once
// Swinging the weapon in hand.

#include <cstdint>
#include <vector>

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace kit {

class Character;
class MeleeWeaponItem;

/// An attack swings the weapon of the item manager's equip area 0 (the fist when it is empty): a
/// wind-up, the hit moment, when the blow lands on every living character of another side within
/// the weapon's reach in front, and a recovery. An attack asked for during a swing follows it; one
/// asked for while an item is being equipped waits for the equip. The dead, the blocking and those
/// swimming or climbing do not swing, and a swing whose attacker dies before its hit moment lands
/// nothing.
class MeleeAttacker : public engine::Component {
  ENGINE_CLASS(MeleeAttacker)

  enum class Phase { Ready, WindUp, Recovery };

  engine::BoundEvent onStrike;  // at each hit moment; payload: how many it hit

  /// Asks for a swing.
  void Attack();
  /// Forgets a swing asked for and not begun.
  void CancelAttack() { queued_ = false; }

  Phase CurrentPhase() const { return phase_; }
  /// True from the start of a wind-up to the end of its recovery.
  bool IsSwinging() const { return phase_ != Phase::Ready; }
  /// Hit moments so far.
  std::int32_t Strikes() const { return strikes_; }
  /// The weapon that swings now.
  const MeleeWeaponItem& Weapon() const;

 protected:
  void OnCreate() override;
  void OnFixedUpdate() override;

 private:
  void Strike();

  Character* character_ = nullptr;
  Phase phase_ = Phase::Ready;
  bool queued_ = false;
  float phaseLeft_ = 0.0f;
  const MeleeWeaponItem* swung_ = nullptr;  // the weapon of the swing under way
  std::int32_t strikes_ = 0;
  std::vector<Character*> struck_;  // reused: the hit moment's victims
};

}  // namespace kit
