/*
 * Turns attack requests into timed swings. A request only sets a flag; the fixed update takes it
 * up when ready, counts down the wind-up, deals the blow and counts down the recovery. The weapon
 * is chosen as the swing begins and kept to its end, so changing items midway alters neither its
 * damage nor its timing. Because the request is a single flag, several made during one swing lead
 * to just one more.
 */
#include "kit/character/MeleeAttacker.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/CharacterWorld.h"
#include "kit/character/CombatRules.h"
#include "kit/character/ItemManager.h"
#include "kit/character/MeleeWeaponItem.h"

namespace kit {

namespace {

// The widest body a blow looks for, beyond the weapon's reach.
constexpr float kWidestBody = 1.5f;

const MeleeWeaponItem& Fist() {
  static const MeleeWeaponItem fist;
  return fist;
}

}  // namespace

const engine::ClassInfo& MeleeAttacker::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<MeleeAttacker, engine::Component>("MeleeAttacker")
          .Event("onStrike", &MeleeAttacker::onStrike, engine::ValueKind::Int)
          .Operation("Attack", &MeleeAttacker::Attack);
  return info;
}

void MeleeAttacker::OnCreate() { character_ = Object().GetComponent<Character>(); }

void MeleeAttacker::Attack() {
  // Without a Character beside it there is no life to check, so the request is accepted.
  if (character_ == nullptr || character_->IsAlive()) queued_ = true;
}

const MeleeWeaponItem& MeleeAttacker::Weapon() const {
  // During a swing this is the weapon it began with, even if another is in hand by now.
  if (swung_ != nullptr) return *swung_;
  const ItemManager* items =
      character_ != nullptr ? character_->Items() : Object().GetComponent<ItemManager>();
  return items != nullptr ? items->MeleeWeapon() : Fist();
}

void MeleeAttacker::OnFixedUpdate() {
  // Tested before the countdown, so a wind-up cut short by death never reaches Strike.
  if (character_ != nullptr && !character_->IsAlive()) {
    phase_ = Phase::Ready;
    queued_ = false;
    swung_ = nullptr;
    return;
  }
  const float seconds = GetEngine().GetTime().DeltaTime();
  if (phase_ == Phase::Ready) {
    if (!queued_) return;
    const ItemManager* items = character_ != nullptr ? character_->Items() : nullptr;
    const CharacterMotor* motor = character_ != nullptr ? character_->Motor() : nullptr;
    // Returns with the request still set, unlike the two cases below, which drop it so that no
    // swing starts later, on leaving the water or lowering the guard.
    if (items != nullptr && items->IsEquipping()) return;  // waits for the equip
    if (motor != nullptr && (motor->IsSwimming() || motor->IsClimbing() || motor->IsOnLadder())) {
      queued_ = false;
      return;
    }
    if (character_ != nullptr && character_->IsBlocking()) {
      queued_ = false;
      return;
    }
    queued_ = false;
    // `swung_` is still null here, so Weapon() picks what is in hand now.
    swung_ = &Weapon();
    phase_ = Phase::WindUp;
    phaseLeft_ = std::max(swung_->windUp, 0.0f);
  }
  // The step that starts a swing already counts: a wind-up of 0.2 with steps of 0.02 has 0.18 left
  // after it.
  phaseLeft_ -= seconds;
  if (phaseLeft_ > 0.0f) return;
  if (phase_ == Phase::WindUp) {
    Strike();
    phase_ = Phase::Recovery;
    // Added, not assigned, to keep the overshoot: a wind-up that ended at -0.01 and a recovery of
    // 0.35 leave 0.34. If nothing is left, the swing ends in this same step.
    phaseLeft_ += std::max(swung_->recovery, 0.0f);
    if (phaseLeft_ > 0.0f) return;
  }
  phase_ = Phase::Ready;
  swung_ = nullptr;
}

void MeleeAttacker::Strike() {
  ++strikes_;
  const MeleeWeaponItem& weapon = *swung_;
  const engine::Transform& t = Object().transform;
  const CharacterSide side = character_ != nullptr ? character_->side : CharacterSide::None;
  struck_.clear();
  // An attacker without a side has no foes, yet the hit moment still counts and is announced with
  // 0 hits.
  if (side == CharacterSide::None) {
    onStrike.Raise(engine::Value(0));
    return;
  }
  // The search is wider than the weapon so that large bodies are found: a reach of 1 searches with
  // 2.5. InStrike then decides using each character's own radius.
  CharacterWorld::Of(GetEngine()).ForEachNear(t.position, weapon.reach + kWidestBody, [&](Character& other) {
    if (!other.IsAlive() || other.side == side || other.side == CharacterSide::None) {
      return;
    }
    if (InStrike(t.position, t.Forward(), weapon.reach, weapon.arc, other.Object().transform.position,
                 other.Radius())) {
      struck_.push_back(&other);
    }
  });
  // Blows are dealt after the search: a death may change who is registered where.
  const std::size_t count = struck_.size();
  // The list is a member, so its size is tested again on each turn in case it shrinks while damage
  // is dealt.
  for (std::size_t i = 0; i < count && i < struck_.size(); ++i) {
    struck_[i]->TakeDamage(weapon.damage, t.position, character_);
  }
  onStrike.Raise(engine::Value(static_cast<std::int32_t>(count)));
}

}  // namespace kit
