/*
 * Turns shot requests into arrows. The fixed update looks for a held bow, announces when the
 * ability to shoot changes, then runs the draw and the recovery; at the end of a draw an arrow is
 * filled in and launched into the character world. A request is a single flag: one made during a
 * draw or recovery waits for its end, and repeated ones merge.
 */
#include "kit/character/Shooter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/BowItem.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/CharacterWorld.h"
#include "kit/character/ItemManager.h"

namespace kit {

const engine::ClassInfo& Shooter::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Shooter, engine::Component>("Shooter")
          .Field("alwaysAim", &Shooter::alwaysAim)
          .Field("aimSpeedFactor", &Shooter::aimSpeedFactor)
          .Event("onBowEnabled", &Shooter::onBowEnabled)
          .Event("onBowDisabled", &Shooter::onBowDisabled)
          .Operation("Shoot", &Shooter::Shoot)
          .Operation("SetAlwaysAim", &Shooter::SetAlwaysAim);
  return info;
}

void Shooter::OnCreate() { character_ = Object().GetComponent<Character>(); }

void Shooter::Shoot() { queued_ = true; }

// The point stays in force for later shots until another replaces it.
void Shooter::AimAt(engine::Vector3 point) {
  aimPoint_ = point;
  hasAimPoint_ = true;
}

// Clamped so that aiming can slow or stop the walk but not speed it up or reverse it: a factor of
// 1.5 counts as 1.
float Shooter::SpeedFactor() const { return IsAiming() ? std::clamp(aimSpeedFactor, 0.0f, 1.0f) : 1.0f; }

void Shooter::OnFixedUpdate() {
  const ItemManager* items =
      character_ != nullptr ? character_->Items() : Object().GetComponent<ItemManager>();
  const BowItem* bow = items != nullptr ? items->Bow() : nullptr;
  const bool alive = character_ == nullptr || character_->IsAlive();
  const bool enabled = bow != nullptr && alive;
  // Compared with the last step's state, so the events are raised on a change and not at every
  // step.
  if (enabled != enabled_) {
    enabled_ = enabled;
    (enabled ? onBowEnabled : onBowDisabled).Raise();
  }
  if (!enabled) {
    // Losing the bow or dying breaks off the draw and forgets the request. The recovery time is
    // left as it is and stands still until a bow is usable again.
    drawing_ = false;
    queued_ = false;
    return;
  }
  const float seconds = GetEngine().GetTime().DeltaTime();
  recoveryLeft_ = std::max(recoveryLeft_ - seconds, 0.0f);
  const CharacterMotor* motor = character_ != nullptr ? character_->Motor() : nullptr;
  // `items` cannot be null here, because `enabled` required a bow found through it.
  const bool busy = items->IsEquipping() ||
                    (motor != nullptr && (motor->IsSwimming() || motor->IsClimbing() || motor->IsOnLadder()));
  if (queued_ && !drawing_ && recoveryLeft_ <= 0.0f) {
    // Used up even when busy, so a shot asked for on a ladder does not go off after leaving it.
    queued_ = false;
    if (!busy) {
      drawing_ = true;
      drawLeft_ = std::max(bow->drawSeconds, 0.0f);
    }
  }
  if (!drawing_) return;
  // The step that starts a draw also counts towards it, so a bow with `drawSeconds` of 0 shoots at
  // once.
  drawLeft_ -= seconds;
  if (drawLeft_ > 0.0f) return;
  drawing_ = false;
  recoveryLeft_ = std::max(bow->recovery, 0.0f);
  // Being busy is tested again as the draw ends: an archer who began to swim meanwhile looses no
  // arrow, but still has to recover.
  if (!busy) Loose(*bow);
}

void Shooter::Loose(const BowItem& bow) {
  ++shots_;
  const engine::Transform& t = Object().transform;
  const engine::Vector3 middle = character_ != nullptr ? character_->Center() : t.position;
  engine::Vector3 direction = hasAimPoint_ ? (aimPoint_ - middle).Normalized() : t.Forward();
  // An aim point at the archer's own middle gives no direction, so the shot goes straight ahead.
  if (direction == engine::Vector3::Zero()) direction = t.Forward();
  // From just outside the archer's own body, so that the cast does not start inside another.
  const float clear = (character_ != nullptr ? character_->Radius() : 0.0f) + 0.05f;
  Arrow arrow;
  arrow.position = middle + direction * clear;
  arrow.velocity = direction * bow.arrowSpeed;
  arrow.damage = bow.damage;
  // The head start comes off the range, so that it is still measured from the archer: a radius of
  // 0.4 makes `clear` 0.45, and a range of 30 leaves 29.55.
  arrow.rangeLeft = std::max(bow.range - clear, 0.0f);
  arrow.side = character_ != nullptr ? character_->side : CharacterSide::None;
  arrow.shooter = &Object();
  CharacterWorld::Of(GetEngine()).Launch(arrow);
}

}  // namespace kit
