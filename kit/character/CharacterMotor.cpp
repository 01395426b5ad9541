/*
 * Drives a body in two stages: calls such as Move, Face and Jump only record what is wanted, and
 * OnFixedUpdate turns that into one new position per fixed step. Each step takes one mode, tested
 * in this order: ladder, climbing wall, then swimming or walking. Outside the ladder, horizontal
 * motion goes through Walk, which slides a sphere past colliders and refuses places without ground
 * or water; height is settled afterwards. The requested direction lasts until it is changed, while
 * a jump request lasts for one step.
 */
#include "kit/character/CharacterMotor.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/Character.h"
#include "kit/character/Steering.h"

namespace kit {

namespace {

// A body without a collider: about a person wide, its middle this high.
constexpr float kDefaultRadius = 0.4f;
constexpr float kDefaultCenterHeight = 0.9f;
// Closer than this to the ladder's top counts as there.
constexpr float kArrived = 0.05f;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// Built once, on the first call. The quoted names are the ones content uses, and CheckContent
// repeats the field names in its messages.
const engine::ClassInfo& CharacterMotor::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<CharacterMotor, engine::Component>("CharacterMotor")
          .Field("speed", &CharacterMotor::speed)
          .Field("turnSpeed", &CharacterMotor::turnSpeed)
          .Field("swimSpeed", &CharacterMotor::swimSpeed)
          .Field("climbSpeed", &CharacterMotor::climbSpeed)
          .Field("jumpSpeed", &CharacterMotor::jumpSpeed)
          .Field("gravity", &CharacterMotor::gravity)
          .Field("stepHeight", &CharacterMotor::stepHeight)
          .Operation("Stop", &CharacterMotor::Stop)
          .Operation("Jump", &CharacterMotor::Jump);
  return info;
}

// Looked up once and kept. Either may be null: without a Character the body counts as alive, and
// without a Collider the default radius and height stand in.
void CharacterMotor::OnCreate() {
  character_ = Object().GetComponent<Character>();
  collider_ = Object().GetComponent<engine::Collider>();
}

// Keeps lengths up to 1, so a half-length direction walks at half speed, and shortens longer ones:
// (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A negative or non-finite factor becomes 0.
void CharacterMotor::Move(engine::Vector3 direction, float factor) {
  direction = Flat(direction);
  const float length = direction.Magnitude();
  // An infinite length still reaches the division below, where zero over infinity gives zero; a
  // NaN length fails the comparison and leaves the zero as it is.
  if (!std::isfinite(length)) direction = engine::Vector3::Zero();
  direction_ = length > 1.0f ? direction / length : direction;
  factor_ = std::isfinite(factor) ? std::max(factor, 0.0f) : 0.0f;
}

void CharacterMotor::Face(engine::Vector3 direction) {
  const engine::Vector3 flat = Flat(direction);
  facing_ = std::isfinite(flat.x) && std::isfinite(flat.z) ? flat : engine::Vector3::Zero();
}

void CharacterMotor::Stop() {
  direction_ = engine::Vector3::Zero();
  facing_ = engine::Vector3::Zero();
}

// Only noted here. The next fixed step clears it whether or not the body could jump, so a request
// made in mid-air is not saved for the landing.
void CharacterMotor::Jump() { jumpAsked_ = true; }

void CharacterMotor::SetCarried(bool carried) {
  carried_ = carried;
  // Cleared on being picked up and on being set down, so an earlier fall does not resume at its
  // old speed.
  verticalSpeed_ = 0.0f;
  if (carried) Stop();
}

void CharacterMotor::EnterWater(const engine::TriggerVolume& water) {
  water_ = &water;
  // The handle is kept beside the raw pointer because the pointer alone cannot tell that the zone
  // has been destroyed.
  waterObject_ = &water.Object();
  climbing_ = false;
  verticalSpeed_ = 0.0f;
}

void CharacterMotor::LeaveWater() {
  water_ = nullptr;
  waterObject_ = nullptr;
}

void CharacterMotor::BeginClimb() {
  climbing_ = true;
  verticalSpeed_ = 0.0f;
}

void CharacterMotor::EndClimb() { climbing_ = false; }

// Once begun, this runs until the top is reached: Stop and Move do not cancel it, and being
// carried only pauses it.
void CharacterMotor::ClimbLadder(engine::Vector3 top) {
  ladderTop_ = top;
  onLadder_ = true;
  climbing_ = false;
  verticalSpeed_ = 0.0f;
}

void CharacterMotor::Turn(float seconds) {
  engine::Vector3 want = facing_;
  if (want == engine::Vector3::Zero()) want = direction_;
  if (want.Magnitude() < 1e-4f) return;
  engine::Transform& t = Object().transform;
  const float yaw = TurnTowards(YawOf(t.Forward()), YawOf(want), turnSpeed * seconds);
  t.rotation = engine::Quaternion::Euler(0.0f, yaw, 0.0f);
}

// Writes `height` only when ground is found, so callers must give it a value of their own first.
// With feet at 2.0 and a stepHeight of 0.5, the height passed to the search is 2.5.
bool CharacterMotor::CanStand(engine::Vector3 at, float& height) const {
  const engine::Physics& physics = GetEngine().GetPhysics();
  const std::optional<float> ground = physics.GroundHeight(at.x, at.z, at.y + std::max(stepHeight, 0.0f));
  if (ground) height = *ground;
  return ground.has_value();
}

engine::Vector3 CharacterMotor::Walk(engine::Vector3 from, engine::Vector3 step) {
  const engine::Physics& physics = GetEngine().GetPhysics();
  // From the object's position to the middle of its body. The sphere is slid at that middle, and
  // the same offset is taken off again to get back to the position.
  const engine::Vector3 lift =
      collider_ != nullptr ? collider_->Center() - from : engine::Vector3{0.0f, kDefaultCenterHeight, 0.0f};
  const float radius = collider_ != nullptr ? collider_->BoundingRadius() : kDefaultRadius;
  const bool ownBody = collider_ != nullptr && collider_->IsActiveAndEnabled();
  const auto slide = [&](engine::Vector3 delta) {
    return physics.SlideSphere(from + lift, delta, radius, ownBody ? collider_ : nullptr) - lift;
  };
  // Somewhere the body may be: on ground (when the scene has any), or in the water it swims in.
  const auto allowed = [&](engine::Vector3 at) {
    // Tested at the body's middle, not its feet, and before the ground, so that a swimmer may
    // cross places where nothing can be stood on.
    if (water_ != nullptr && water_->Overlaps(at + lift, 0.0f)) return true;
    float height = 0.0f;
    return !physics.HasGround() || CanStand(at, height);
  };
  if (step == engine::Vector3::Zero()) return from;
  const engine::Vector3 to = slide(step);
  if (allowed(to)) return to;
  // At the edge of the ground: keep the part of the step that runs along it.
  for (const engine::Vector3 part :
       {engine::Vector3{step.x, 0.0f, 0.0f}, engine::Vector3{0.0f, 0.0f, step.z}}) {
    // A refused step of (0.06, 0, 0.08) is retried as (0.06, 0, 0), then as (0, 0, 0.08), each
    // from the starting point. The first that is allowed wins; if neither is, the body stays put.
    if (part == engine::Vector3::Zero()) continue;
    const engine::Vector3 along = slide(part);
    if (allowed(along)) return along;
  }
  return from;
}

void CharacterMotor::OnFixedUpdate() {
  engine::Transform& t = Object().transform;
  const engine::Vector3 start = t.position;
  const float seconds = GetEngine().GetTime().DeltaTime();
  velocity_ = engine::Vector3::Zero();
  const bool stopped = carried_ || (character_ != nullptr && !character_->IsAlive());
  // Written so that a NaN time also returns here. This guards the division by `seconds` at the
  // end, and velocity_ has already been zeroed for the standstill.
  if (stopped || !(seconds > 0.0f)) {
    jumpAsked_ = false;
    return;
  }
  // A swim zone that has gone takes the swim with it.
  if (water_ != nullptr && (waterObject_.Get() == nullptr || !water_->IsActiveAndEnabled())) LeaveWater();
  Turn(seconds);
  const engine::Physics& physics = GetEngine().GetPhysics();

  if (onLadder_) {
    const engine::Vector3 way = ladderTop_ - t.position;
    const float distance = way.Magnitude();
    const float reach = std::max(climbSpeed, 0.0f) * seconds;
    // At climbSpeed 1.5 and 0.02 seconds the reach is 0.03, so kArrived decides and the body snaps
    // to the top from 0.05 away. A distance of zero also ends here, which keeps the division below
    // from dividing by zero.
    if (distance <= std::max(reach, kArrived)) {
      t.position = ladderTop_;
      onLadder_ = false;
      grounded_ = true;
    } else {
      t.position += way * (reach / distance);
    }
  } else if (climbing_) {
    // Up and down the wall ahead, sideways along it; never below the ground. Pushing on towards
    // the wall also presses against it, so that once the body is above its top it steps over.
    const engine::Vector3 forward = Flat(t.Forward()).Normalized();
    // The forward direction turned a quarter on the ground: (0, 0, 1) gives (1, 0, 0).
    const engine::Vector3 right{forward.z, 0.0f, -forward.x};
    const float pace = std::max(climbSpeed, 0.0f) * factor_ * seconds;
    const float up = engine::Vector3::Dot(direction_, forward) * pace;
    const engine::Vector3 press = up > 0.0f ? forward * up : engine::Vector3::Zero();
    t.position = Walk(t.position, right * (engine::Vector3::Dot(direction_, right) * pace) + press);
    // Height is added after Walk, which therefore tests the ground from the height before this
    // step's climb.
    t.position.y += up;
    float height = 0.0f;
    if (physics.HasGround() && CanStand(t.position, height) && t.position.y < height) t.position.y = height;
    verticalSpeed_ = 0.0f;
  } else {
    const float pace = (water_ != nullptr ? swimSpeed : speed) * factor_ * seconds;
    t.position = Walk(t.position, direction_ * std::max(pace, 0.0f));
    if (water_ != nullptr) {
      verticalSpeed_ = 0.0f;  // afloat
    } else {
      // Without grounds the floor is where the body last stood.
      float floor = t.position.y;
      if (physics.HasGround()) {
        if (!CanStand(t.position, floor)) floor = t.position.y;
      } else if (!grounded_) {
        floor = floorY_;
      }
      // Runs before the grounded branch, so the rise begins in this same step: 5.5 less 18 * 0.02
      // leaves 5.14, which lifts the body about 0.1.
      if (jumpAsked_ && grounded_) {
        verticalSpeed_ = std::max(jumpSpeed, 0.0f);
        grounded_ = false;
        floorY_ = floor;
      }
      // More than a step above the floor is a fall; less is walking down a slope of steps.
      if (grounded_ && t.position.y - floor > std::max(stepHeight, 0.0f)) grounded_ = false;
      if (grounded_) {
        t.position.y = floor;
      } else {
        verticalSpeed_ -= std::max(gravity, 0.0f) * seconds;
        t.position.y += verticalSpeed_ * seconds;
        if (t.position.y <= floor) {
          t.position.y = floor;
          verticalSpeed_ = 0.0f;
          grounded_ = true;
        }
      }
    }
  }
  jumpAsked_ = false;
  velocity_ = (t.position - start) / seconds;
}

void CharacterMotor::CheckContent(std::vector<std::string>& problems) const {
  const std::pair<const char*, float> rates[] = {{"speed", speed},          {"turnSpeed", turnSpeed},
                                                 {"swimSpeed", swimSpeed},  {"climbSpeed", climbSpeed},
                                                 {"jumpSpeed", jumpSpeed},  {"gravity", gravity},
                                                 {"stepHeight", stepHeight}};
  for (const auto& [field, value] : rates) {
    // The negated comparison also reports NaN.
    if (!(value >= 0.0f)) problems.push_back(fmt::format("/fields/{}: {} cannot be negative", field, value));
  }
}

}  // namespace kit
