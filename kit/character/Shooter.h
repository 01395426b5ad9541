#pragma once
// Shooting the bow in hand.

#include <cstdint>

#include "engine/core/Vector3.h"
#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace kit {

class BowItem;
class Character;

/// The bow control. It is enabled while the item manager holds a bow (onBowEnabled and
/// onBowDisabled mark the changes). A shot draws the bow for its draw time and then looses an
/// arrow from the middle of the body, at the aim point when one is set, else straight ahead. The
/// character aims while drawing and, with the always-aim switch on, all the time the bow is in
/// hand; aiming slows it to `aimSpeedFactor` of its pace.
class Shooter : public engine::Component {
  ENGINE_CLASS(Shooter)

  bool alwaysAim = false;       // the always-aim switch
  float aimSpeedFactor = 0.5f;  // pace while aiming
  engine::BoundEvent onBowEnabled;
  engine::BoundEvent onBowDisabled;

  /// Draws and looses one arrow, when a bow is in hand and the last shot has recovered.
  void Shoot();
  /// Sets the always-aim switch.
  void SetAlwaysAim(bool on) { alwaysAim = on; }
  /// Aims at `point` from now on (AI archers aim at their target's body).
  void AimAt(engine::Vector3 point);
  /// Aims straight ahead again.
  void ClearAim() { hasAimPoint_ = false; }

  /// True while a bow is held and the control enabled.
  bool IsBowEnabled() const { return enabled_; }
  /// True while drawing, or with always-aim on and the bow enabled.
  bool IsAiming() const { return enabled_ && (drawing_ || alwaysAim); }
  bool IsDrawing() const { return drawing_; }
  /// The pace factor aiming leaves: aimSpeedFactor while aiming, else 1.
  float SpeedFactor() const;
  /// Arrows loosed so far.
  std::int32_t Shots() const { return shots_; }

 protected:
  void OnCreate() override;
  void OnFixedUpdate() override;

 private:
  void Loose(const BowItem& bow);

  Character* character_ = nullptr;
  bool enabled_ = false;
  bool queued_ = false;
  bool drawing_ = false;
  float drawLeft_ = 0.0f;
  float recoveryLeft_ = 0.0f;
  bool hasAimPoint_ = false;
  engine::Vector3 aimPoint_;
  std::int32_t shots_ = 0;
};

}  // namespace kit
