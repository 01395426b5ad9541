/*
 * Runs a character's decisions in two rhythms: a slower look around that picks, keeps or drops a
 * target, and a movement and attack step on every fixed update. With a living target the step goes
 * to fighting, otherwise to following, patrolling or going home. The two halves share the target
 * and leader, each held as an object handle beside a raw pointer that is used only while the
 * handle resolves. Timers count down in seconds, and distances that steer the character are taken
 * on the ground plane.
 */
#include "kit/character/AIController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/BowItem.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/CharacterWorld.h"
#include "kit/character/ItemManager.h"
#include "kit/character/MeleeAttacker.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/Shooter.h"
#include "kit/character/Steering.h"

namespace kit {

namespace {

// Turned this close to its target, it may strike or shoot.
constexpr float kMeleeFacing = 0.87f;  // cos 30 degrees
constexpr float kAimFacing = 0.97f;    // cos 14 degrees
// Melee fighters stop a little inside their reach, archers back off when pressed closer than this.
constexpr float kCloseIn = 0.8f;
// A fraction of preferredRange: at the default 9 metres an archer backs away once the gap is under
// 3.6.
constexpr float kTooClose = 0.4f;
// A patrol that has not got anywhere for this long picks another spot.
constexpr float kStuckSeconds = 1.5f;
// Metres on the ground that count as being there. Patrolling and going home test this before
// dividing by the distance, which keeps a zero length out of the division.
constexpr float kArrived = 0.3f;

// Drops the height, so a target up a slope is neither further away nor a reason to steer upwards.
engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

const engine::ClassInfo& AIController::StaticClass() {
  // The names are the ones CheckContent puts in its problem paths; a renamed field has to change
  // in both places.
  static const engine::ClassInfo info =
      engine::ClassBuilder<AIController, engine::Component>("AIController")
          .Field("kind", &AIController::kind)
          .Field("targetSide", &AIController::targetSide)
          .Field("fieldOfView", &AIController::fieldOfView)
          .Field("maxDetectDistance", &AIController::maxDetectDistance)
          .Field("minDetectDistance", &AIController::minDetectDistance)
          .Field("distanceToLostTarget", &AIController::distanceToLostTarget)
          .Field("thinkInterval", &AIController::thinkInterval)
          .Field("attackInterval", &AIController::attackInterval)
          .Field("preferredRange", &AIController::preferredRange)
          .Field("patrolRadius", &AIController::patrolRadius)
          .Field("patrolPause", &AIController::patrolPause)
          .Field("followTag", &AIController::followTag)
          .Field("followDistance", &AIController::followDistance)
          .Field("guardRadius", &AIController::guardRadius);
  return info;
}

DetectionSettings AIController::Detection() const {
  return {fieldOfView, maxDetectDistance, minDetectDistance, distanceToLostTarget};
}

// Only the fields change, and a target already held stays. The new values count from the next
// Perceive, which reads them afresh through Detection().
void AIController::SetDetection(const DetectionSettings& settings) {
  fieldOfView = settings.fieldOfView;
  maxDetectDistance = settings.maxDetectDistance;
  minDetectDistance = settings.minDetectDistance;
  distanceToLostTarget = settings.distanceToLostTarget;
}

// Missing siblings stay null: without a character or motor OnFixedUpdate does nothing, while a
// missing attacker or shooter only rules out that way of attacking. The place it stands at now
// becomes the centre of its patrol and the spot it returns to.
void AIController::OnCreate() {
  character_ = Object().GetComponent<Character>();
  motor_ = Object().GetComponent<CharacterMotor>();
  attacker_ = Object().GetComponent<MeleeAttacker>();
  shooter_ = Object().GetComponent<Shooter>();
  home_ = Object().transform.position;
  // AIs made together do not all think in the same step.
  thinkLeft_ = GetEngine().GetRandom().Range(0.0f, std::max(thinkInterval, 0.0f));
}

// Null once the target's object is gone, so the raw pointer is not followed after that. A body
// waiting for removal still resolves, which is why callers test IsAlive() as well.
Character* AIController::Target() const { return target_.Get() != nullptr ? targetCharacter_ : nullptr; }

Character* AIController::Leader() const { return leader_.Get() != nullptr ? leaderCharacter_ : nullptr; }

// Sets the handle and the pointer together; changing one alone would let Target() return the wrong
// character.
void AIController::SetTarget(Character* target) {
  target_ = target != nullptr ? &target->Object() : nullptr;
  targetCharacter_ = target;
}

// Spreads a pause by a fifth either way: 2 seconds become 1.6 to 2.4. A negative pause counts as
// 0.
float AIController::Jitter(float seconds) const {
  return std::max(seconds, 0.0f) * GetEngine().GetRandom().Range(0.8f, 1.2f);
}

// The test shared by those it sees and those that hurt it. A targetSide of None matches nobody,
// not even characters whose own side is None, and with no leader the guard radius does not apply.
bool AIController::Wanted(const Character& other, const Character* leader) const {
  if (&other == character_ || !other.IsAlive() || other.side != targetSide ||
      targetSide == CharacterSide::None) {
    return false;
  }
  if (leader == nullptr) return true;
  const engine::Vector3 fromLeader =
      Flat(other.Object().transform.position - leader->Object().transform.position);
  return fromLeader.Magnitude() <= guardRadius;
}

void AIController::OnFixedUpdate() {
  if (character_ == nullptr || motor_ == nullptr || !character_->IsAlive()) return;
  const float seconds = GetEngine().GetTime().DeltaTime();
  thinkLeft_ -= seconds;
  if (thinkLeft_ <= 0.0f) {
    Perceive();
    // Adding to the remainder keeps the average rhythm: a timer at -0.01 with an interval of 0.25
    // restarts at 0.24. An interval shorter than the step is raised to the step, so the debt
    // cannot grow.
    thinkLeft_ += std::max(thinkInterval, seconds);
  }
  // Stops at 0, so time spent without attacking does not save up several attacks.
  attackLeft_ = std::max(attackLeft_ - seconds, 0.0f);
  Character* target = Target();
  // Checked on each step because a target may die between two looks; the character then wanders
  // until Perceive clears it.
  if (target != nullptr && target->IsAlive()) {
    Fight(*target);
  } else {
    Wander(seconds);
  }
}

void AIController::Perceive() {
  const engine::Transform& self = Object().transform;
  const DetectionSettings detection = Detection();
  if (!followTag.empty()) {
    Character* leader = Leader();
    // A search runs only when there is no living leader, and is repeated at each look until one is
    // found. Until then the AI behaves like one without a followTag.
    if (leader == nullptr || !leader->IsAlive()) {
      leader = CharacterWorld::Of(GetEngine()).FindTagged(followTag);
      leader_ = leader != nullptr ? &leader->Object() : nullptr;
      leaderCharacter_ = leader;
    }
  }
  const Character* leader = Leader();

  if (Character* target = Target()) {
    const bool lost =
        !target->IsAlive() || LosesTarget(detection, self.position, target->Object().transform.position);
    // A companion does not chase an enemy far from the one it guards.
    const bool strayed =
        leader != nullptr &&
        Flat(target->Object().transform.position - leader->Object().transform.position).Magnitude() >
            guardRadius + followDistance;
    // The limit for keeping a target is wider than the one for taking it: by default 10 + 2.5 =
    // 12.5 metres from the leader against 10 in Wanted. Without that margin an enemy at the edge
    // would be dropped and retaken over and over.
    if (lost || strayed) SetTarget(nullptr);
  }
  // A target still held is not exchanged for a nearer one. One dropped just above can be replaced
  // in this same look.
  if (Target() != nullptr) return;

  Character* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  // The minimum distance may be set above the maximum, so the search covers the larger and Detects
  // decides on each candidate.
  const float look = std::max(detection.maxDetectDistance, detection.minDetectDistance);
  CharacterWorld::Of(GetEngine()).ForEachNear(self.position, look, [&](Character& other) {
    if (!Wanted(other, leader)) return;
    const engine::Vector3 at = other.Object().transform.position;
    if (!Detects(detection, self.position, self.Forward(), at)) return;
    const float distance = Flat(at - self.position).Magnitude();
    if (distance < bestDistance) {
      best = &other;
      bestDistance = distance;
    }
  });
  if (best == nullptr) {
    // Whoever hurt it gives itself away.
    Character* attacker = character_->LastAttacker();
    // Being hurt replaces seeing, but only when nobody was detected. The distance test refuses an
    // attacker that the next look would drop again at once.
    if (attacker != nullptr && Wanted(*attacker, leader) &&
        !LosesTarget(detection, self.position, attacker->Object().transform.position)) {
      best = attacker;
    }
  }
  if (best != nullptr) {
    SetTarget(best);
    // Forgets the patrol spot, so that after the fight a new one is picked instead of resuming an
    // old walk.
    hasWaypoint_ = false;
  }
}

void AIController::Fight(Character& target) {
  const engine::Transform& self = Object().transform;
  const engine::Vector3 offset = Flat(target.Object().transform.position - self.position);
  const float centres = offset.Magnitude();
  // Two characters on the same spot have no direction between them; its own forward then stands in
  // and avoids dividing by 0.
  const engine::Vector3 toward = centres > 1e-4f ? offset / centres : self.Forward();
  // Measured as blows are: from its own middle to the target's edge.
  const float gap = centres - target.Radius();
  // The cosine of the angle to the target: 1 is straight ahead, 0 is side on. It is compared with
  // the facing limits before an attack.
  const float facing = engine::Vector3::Dot(Flat(self.Forward()).Normalized(), toward);
  motor_->Face(toward);

  // An archer with no shooter, or whose bow is not enabled, falls through to the melee part below.
  if (kind == AIKind::Archer && shooter_ != nullptr && shooter_->IsBowEnabled()) {
    shooter_->AimAt(target.Center());
    if (gap > preferredRange) {
      state_ = AIState::Chase;
      motor_->Move(toward);
    } else if (gap < preferredRange * kTooClose) {
      state_ = AIState::Attack;
      motor_->Move(-toward, 0.6f);
    } else {
      state_ = AIState::Attack;
      motor_->Move(engine::Vector3::Zero());
    }
    const ItemManager* items = character_->Items();
    // The bow's own range decides whether to shoot, not the preferred range. With the defaults, 35
    // against 9, an archer may shoot at a gap of 20 while still walking closer.
    const float range = items != nullptr && items->Bow() != nullptr ? items->Bow()->range : preferredRange;
    if (gap <= range && attackLeft_ <= 0.0f && facing >= kAimFacing && !shooter_->IsDrawing()) {
      shooter_->Shoot();
      attackLeft_ = Jitter(attackInterval);
    }
    return;
  }

  const float reach = attacker_ != nullptr ? attacker_->Weapon().reach : 1.0f;
  // Stopping at four fifths of the reach leaves room for the target to shift: a reach of 2 means
  // walking until the gap is 1.6. Without an attacker the reach counts as 1, so it still closes in
  // but never swings.
  if (gap > reach * kCloseIn) {
    state_ = AIState::Chase;
    motor_->Move(toward);
    return;
  }
  state_ = AIState::Attack;
  motor_->Move(engine::Vector3::Zero());
  if (attacker_ != nullptr && attackLeft_ <= 0.0f && facing >= kMeleeFacing && !attacker_->IsSwinging()) {
    attacker_->Attack();
    attackLeft_ = Jitter(attackInterval);
  }
}

// Tries in order a living leader, a patrol and the way home; the first that applies decides the
// whole step, so a companion does not patrol while its leader lives.
void AIController::Wander(float seconds) {
  if (shooter_ != nullptr) shooter_->ClearAim();
  const engine::Vector3 at = Object().transform.position;
  if (const Character* leader = Leader(); leader != nullptr && leader->IsAlive()) {
    const engine::Vector3 offset = Flat(leader->Object().transform.position - at);
    const float distance = offset.Magnitude();
    if (distance > followDistance) {
      state_ = AIState::Follow;
      motor_->Face(engine::Vector3::Zero());
      // Full speed beyond three times the follow distance, 7.5 metres by default, and 0.7 nearer.
      // The distance is above followDistance here, so with a setting of 0 or more the division is
      // sound.
      motor_->Move(offset / distance, distance > followDistance * 3.0f ? 1.0f : 0.7f);
    } else {
      state_ = AIState::Idle;
      motor_->Stop();
    }
    return;
  }
  if (patrolRadius > 0.0f) {
    state_ = AIState::Patrol;
    if (pauseLeft_ > 0.0f) {
      pauseLeft_ -= seconds;
      motor_->Stop();
      return;
    }
    engine::Random& random = GetEngine().GetRandom();
    if (!hasWaypoint_) {
      // The square root spreads the spots evenly over the disc: a random 0.25 gives half the
      // radius, which encloses a quarter of the area. Without it they would crowd around home.
      const float distance = patrolRadius * std::sqrt(random.Value());
      waypoint_ = home_ + DirectionOf(random.Range(-180.0f, 180.0f)) * distance;
      hasWaypoint_ = true;
      stuckFor_ = 0.0f;
    }
    const engine::Vector3 offset = Flat(waypoint_ - at);
    const float distance = offset.Magnitude();
    // Adds up only unbroken time at a near standstill; one step of real movement sets it back to
    // 0.
    stuckFor_ = motor_->Velocity().Magnitude() < 0.05f ? stuckFor_ + seconds : 0.0f;
    // Giving up on a blocked spot is treated like arriving: pause first, then pick another.
    if (distance < kArrived || stuckFor_ > kStuckSeconds) {
      hasWaypoint_ = false;
      pauseLeft_ = Jitter(patrolPause);
      motor_->Stop();
      return;
    }
    motor_->Face(engine::Vector3::Zero());
    motor_->Move(offset / distance, 0.5f);
    return;
  }
  const engine::Vector3 offset = Flat(home_ - at);
  const float distance = offset.Magnitude();
  if (distance > kArrived) {
    state_ = AIState::Return;
    motor_->Face(engine::Vector3::Zero());
    motor_->Move(offset / distance, 0.6f);
  } else {
    state_ = AIState::Idle;
    motor_->Stop();
  }
}

void AIController::CheckContent(std::vector<std::string>& problems) const {
  if (targetSide != CharacterSide::Warriors && targetSide != CharacterSide::Enemies) {
    problems.push_back(fmt::format(
        "/fields/targetSide: {} gives the AI no one to fight; 1 fights the warriors, 2 the enemies",
        static_cast<std::int32_t>(targetSide)));
  }
  if (kind != AIKind::Melee && kind != AIKind::Archer) {
    problems.push_back(
        fmt::format("/fields/kind: {} is no kind; 0 melee, 1 archer", static_cast<std::int32_t>(kind)));
  }
  if (!(fieldOfView >= 0.0f && fieldOfView <= 360.0f)) {
    problems.push_back(fmt::format("/fields/fieldOfView: {} is not an angle from 0 to 360", fieldOfView));
  }
  const std::pair<const char*, float> distances[] = {{"maxDetectDistance", maxDetectDistance},
                                                     {"minDetectDistance", minDetectDistance},
                                                     {"distanceToLostTarget", distanceToLostTarget},
                                                     {"attackInterval", attackInterval},
                                                     {"preferredRange", preferredRange},
                                                     {"patrolRadius", patrolRadius},
                                                     {"patrolPause", patrolPause},
                                                     {"followDistance", followDistance},
                                                     {"guardRadius", guardRadius}};
  for (const auto& [field, value] : distances) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is reported
    // too.
    if (!(value >= 0.0f)) problems.push_back(fmt::format("/fields/{}: {} cannot be negative", field, value));
  }
  if (!(thinkInterval > 0.0f))
    problems.push_back("/fields/thinkInterval: an AI must think now and then (above 0)");
}

}  // namespace kit
