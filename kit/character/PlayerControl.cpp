/*
 * Reads the touch controls each frame and passes them to the components beside it: guard, walk,
 * jump, swing, facing, shot and action, in that order. The components are looked up once at
 * creation, and a step whose component is absent is skipped. The chosen foe and the current action
 * are each a raw pointer paired with an object handle, and the pointer may be used only while its
 * handle still resolves.
 */
#include "kit/character/PlayerControl.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/ActionTrigger.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/CharacterWorld.h"
#include "kit/character/MeleeAttacker.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/Shooter.h"
#include "kit/character/Steering.h"
#include "kit/character/ThirdPersonCamera.h"
#include "kit/touch/TouchControls.h"

namespace kit {

namespace {

// A swing turns to the nearest foe within reach, counting those outside this cone ahead (cos 75
// degrees) as this much further away.
constexpr float kAssistCone = 0.26f;
constexpr float kBehindPenalty = 1.0f;

// Drops the height, so that distance and facing are judged on the ground plane.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

const engine::ClassInfo& PlayerControl::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<PlayerControl, engine::Component>("PlayerControl")
          .Field("blockSpeedFactor", &PlayerControl::blockSpeedFactor)
          .Field("attackAssist", &PlayerControl::attackAssist);
  return info;
}

void PlayerControl::OnCreate() {
  character_ = Object().GetComponent<Character>();
  motor_ = Object().GetComponent<CharacterMotor>();
  attacker_ = Object().GetComponent<MeleeAttacker>();
  shooter_ = Object().GetComponent<Shooter>();
}

ActionTrigger* PlayerControl::CurrentAction() const {
  // The handle is asked first because `action_` may dangle once its object is gone.
  return actionObject_.Get() != nullptr ? action_ : nullptr;
}

void PlayerControl::EnterAction(ActionTrigger& trigger) {
  actionObject_ = &trigger.Object();
  action_ = &trigger;
}

void PlayerControl::LeaveAction(const ActionTrigger& trigger) {
  // Triggers can overlap: after entering A and then B, leaving A must not clear B. Leaving B
  // clears the action, even if the warrior still stands in A.
  if (CurrentAction() != &trigger) return;
  actionObject_ = nullptr;
  action_ = nullptr;
}

void PlayerControl::OnUpdate() {
  if (character_ != nullptr && !character_->IsAlive()) return;
  engine::Engine& engine = GetEngine();
  const TouchControls& touch = TouchControls::Of(engine);
  const bool blocking = touch.Held(TouchButton::Block);
  if (character_ != nullptr) character_->SetBlocking(blocking);

  if (motor_ != nullptr && !motor_->IsCarried()) {
    // The stick is seen from the camera: up walks away from it.
    const ThirdPersonCamera* camera = CharacterWorld::Of(engine).CameraFollowing(Object());
    const float yaw = camera != nullptr ? camera->yaw : 0.0f;
    const engine::Vector3 forward = DirectionOf(yaw);
    // Forward turned a quarter about the vertical axis: (0, 0, 1) gives (1, 0, 0).
    const engine::Vector3 right{forward.z, 0.0f, -forward.x};
    const engine::Vector3 stick = right * touch.Axis("Horizontal") + forward * touch.Axis("Vertical");
    float factor = shooter_ != nullptr ? shooter_->SpeedFactor() : 1.0f;
    // The two factors multiply: an aiming factor of 0.6 and a blocking factor of 0.5 leave 0.3 of
    // the pace.
    if (blocking) factor *= blockSpeedFactor;
    motor_->Move(stick, factor);
    if (touch.Down(TouchButton::Jump)) motor_->Jump();
  }
  // A held button asks again each frame until the swing begins. No request is made during a swing,
  // so letting go in the middle of one leaves no further swing waiting from here.
  if (attacker_ != nullptr && (touch.Down(TouchButton::Attack) || touch.Held(TouchButton::Attack)) &&
      !attacker_->IsSwinging()) {
    attacker_->Attack();
    TurnToFoe();
  }
  if (motor_ != nullptr && !motor_->IsCarried()) {
    // A swing keeps facing the foe it turned to; aiming looks where the camera looks; otherwise
    // the warrior faces the way it walks.
    const Character* foe = assist_.Get() != nullptr ? assistCharacter_ : nullptr;
    const ThirdPersonCamera* camera = CharacterWorld::Of(engine).CameraFollowing(Object());
    // The foe is chosen when the attack is asked for, but facing it starts only once the attacker
    // reports a swing, which its fixed update begins.
    if (foe != nullptr && foe->IsAlive() && attacker_ != nullptr && attacker_->IsSwinging()) {
      motor_->Face(foe->Object().transform.position - Object().transform.position);
    } else if (shooter_ != nullptr && shooter_->IsAiming() && camera != nullptr) {
      motor_->Face(DirectionOf(camera->yaw));
    } else {
      motor_->Face(engine::Vector3::Zero());
    }
  }
  if (shooter_ != nullptr && touch.Down(TouchButton::Shoot)) shooter_->Shoot();
  if (touch.Down(TouchButton::Action)) {
    // Use takes the character by reference, so without one the button does nothing.
    if (ActionTrigger* action = CurrentAction(); action != nullptr && character_ != nullptr)
      action->Use(*character_);
  }
}

// Picks the foe to face during the coming swing. Relies on the caller having checked `attacker_`,
// which is used here without a test.
void PlayerControl::TurnToFoe() {
  if (character_ == nullptr || motor_ == nullptr || motor_->IsCarried()) return;
  const engine::Transform& self = Object().transform;
  // With the defaults, a weapon reach of 1 and an assist of 1.5 find foes up to 2.5 away.
  const float reach = attacker_->Weapon().reach + attackAssist;
  const engine::Vector3 facing = Flat(self.Forward()).Normalized();
  Character* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (Character* other : CharacterWorld::Of(GetEngine()).Characters()) {
    if (!other->IsAlive() || other->side == character_->side || other->side == CharacterSide::None) continue;
    const engine::Vector3 offset = Flat(other->Object().transform.position - self.position);
    // Measured to the edge of the foe's body, so it is negative when the warrior stands inside its
    // radius. A foe at almost the same spot has no usable direction and counts as ahead below.
    const float distance = offset.Magnitude() - other->Radius();
    // Foes ahead count as nearer, so that a swing keeps to the foe in front while another closes in.
    const bool ahead =
        offset.Magnitude() <= 1e-4f || engine::Vector3::Dot(facing, offset.Normalized()) >= kAssistCone;
    // A foe behind at 0.5 ranks as 1.5 and loses to one ahead at 1.4, but beats one ahead at 1.6.
    const float rank = ahead ? distance : distance + kBehindPenalty;
    // Reach is tested on the real distance, not the rank: with a reach of 2.5, a foe behind at 2
    // still qualifies although it ranks as 3. On equal ranks the first one found stays.
    if (distance > reach || rank >= nearestDistance) continue;
    nearest = other;
    nearestDistance = rank;
  }
  // Both are written even when no foe was found, so a swing does not turn to the foe of an earlier
  // one.
  assist_ = nearest != nullptr ? &nearest->Object() : nullptr;
  assistCharacter_ = nearest;
}

}  // namespace kit
