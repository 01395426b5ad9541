/*
 * Plays a level the way a person with a phone would, one decision per frame. Act finds the live
 * level controller, lets Look read its screens into a phase, and hands that phase to Confirm or
 * Play, or lets go of the controls. Play picks a goal and passes it through Walk and SteerToward
 * to the virtual axes, while Attack and Block hold touch buttons. What is remembered of a play
 * belongs to one controller object and is reset when another appears. Act sets controls for a
 * frame but does not step the engine, so the caller has to do that between calls.
 */
#include "app/playtest/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/level/DoorOpen.h"
#include "game/level/GameStateManager.h"
#include "game/level/LevelManager.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/CharacterWorld.h"
#include "kit/character/ItemManager.h"
#include "kit/character/MeleeAttacker.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/Steering.h"
#include "kit/character/ThirdPersonCamera.h"
#include "kit/horse/HorseController.h"
#include "kit/horse/HorseStable.h"
#include "kit/touch/TouchControls.h"

namespace app {

namespace {

using engine::Vector3;

constexpr double kReadingSeconds = 1.0;   // a person reads the objective before confirming it
constexpr float kDoorGuardRange = 3.5f;   // on the way to a door, foes this close are fought first
constexpr double kHeadwayCheck = 1.0;     // seconds between checks that the warrior gets anywhere
constexpr float kHeadway = 0.5f;          // metres it must have covered by then
constexpr double kSidestepSeconds = 0.8;  // how long a stuck warrior steps aside
constexpr float kCameraSlack = 20.0f;     // degrees off the way ahead the camera may look

constexpr ButtonAction kConfirmObjective{"GameStateManager", "OkButton"};
constexpr ButtonAction kSkipCutScene{"GameStateManager", "SkipCutScene"};
// The weapon buttons, in the order a player reaches for them: the blades before the great sword,
// never the bow in a melee (nor the bare hands).
constexpr ButtonAction kWeapons[] = {{"PlayerUIManager", "EquipWeapon_Axe"},
                                     {"PlayerUIManager", "EquipWeapon_ShortKatana"},
                                     {"PlayerUIManager", "EquipWeapon_ShortSword"},
                                     {"PlayerUIManager", "EquipWeapon_GreatSword"}};

// Distances and directions are taken on the ground plane, so a height difference does not count as
// being far away.
Vector3 Flat(Vector3 v) { return {v.x, 0.0f, v.z}; }

bool Shown(const engine::SceneObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

}  // namespace

// Splits a world direction into stick axes by projecting it on the camera's forward and right,
// where right is forward given a quarter turn on the ground. A vector shorter than 1 keeps its
// length, which is how a slower pace reaches the stick.
Steer SteerToward(Vector3 toward, float cameraYaw) {
  Steer steer;
  toward = Flat(toward);
  const float length = toward.Magnitude();
  // Written as a negated comparison so that a NaN length also returns the centred stick.
  if (!(length > 1e-4f)) return steer;
  if (length > 1.0f) toward = toward * (1.0f / length);
  const Vector3 forward = kit::DirectionOf(cameraYaw);
  const Vector3 right{forward.z, 0.0f, -forward.x};
  steer.horizontal = Vector3::Dot(toward, right);
  steer.vertical = Vector3::Dot(toward, forward);
  const float off = kit::TurnTowards(0.0f, kit::YawOf(toward) - cameraYaw, 360.0f);
  // The turn grows with the angle: 45 degrees off gives 0.5, 90 or more gives the full 1, and 15
  // gives none, so the camera does not twitch over small corrections.
  if (std::abs(off) > kCameraSlack) steer.turn = std::clamp(off / 90.0f, -1.0f, 1.0f);
  return steer;
}

PlayerBot::PlayerBot(engine::Engine& engine) : engine_(engine), buttons_(engine) {}

double PlayerBot::PlaySeconds() const {
  return playStart_ < 0.0 ? 0.0 : engine_.GetTime().GameTime() - playStart_;
}

// hadCompanion_ outlives the object, so a companion whose object is gone reports false (dead) and
// not nullopt (never had one).
std::optional<bool> PlayerBot::CompanionAlive() const {
  if (!hadCompanion_) return std::nullopt;
  const engine::SceneObject* object = companion_.Get();
  const auto* companion = object != nullptr ? object->GetComponent<kit::Character>() : nullptr;
  return companion != nullptr && companion->IsAlive();
}

// The flags must fall together with the buttons: HoldOrLetGo skips a call that agrees with its
// flag, so a stale true would keep the next hold from being sent.
void PlayerBot::LetGo() {
  engine_.Axes().ReleaseAll();
  kit::TouchControls::Of(engine_).ReleaseAll();
  attacking_ = false;
  blocking_ = false;
}

LevelPhase PlayerBot::Act() {
  // The controller is looked up once per play: a search walks every object of the scene.
  game::GameStateManager* level = controller_.Get() != nullptr ? controllerComponent_ : nullptr;
  // The cached pointer is used only while the handle still resolves, because the component may not
  // outlive its object. A disabled controller also triggers a fresh search.
  if (level == nullptr || !level->IsActiveAndEnabled()) level = engine_.FindLive<game::GameStateManager>();
  if (level == nullptr) {
    LetGo();
    return LevelPhase::Waiting;
  }
  if (controller_.Get() != &level->Object()) {
    // A new play of the gameplay scene: everything the player knew of the last one is gone.
    LetGo();
    controller_ = &level->Object();
    controllerComponent_ = level;
    objective_.reset();
    objectiveSince_ = -1.0;
    playStart_ = -1.0;
    armed_ = false;
    door_ = {};
    companion_ = {};
    hadCompanion_ = false;
    sidestepUntil_ = -1.0;
    // Starts the headway clock now, so the first stuck check is a full interval away.
    headwayAt_ = engine_.GetTime().GameTime();
  }
  const LevelPhase phase = Look(*level);
  switch (phase) {
    case LevelPhase::Objective:
      Confirm(*level);
      break;
    case LevelPhase::Playing:
      Play(*level);
      break;
    default:
      LetGo();
      break;
  }
  return phase;
}

// The order of the tests matters. End screens come first because playStart_ stays set after the
// level has ended, and the objective screen comes last so that one still shown after the
// confirmation is not confirmed again.
LevelPhase PlayerBot::Look(game::GameStateManager& level) const {
  if (Shown(level.levelCompletedScreen)) return LevelPhase::Won;
  if (Shown(level.levelFailScreen)) {
    const bool timeOver = level.timesUpText != nullptr && level.timesUpText->Object().ActiveInHierarchy();
    return timeOver ? LevelPhase::TimedOut : LevelPhase::Lost;
  }
  if (playStart_ >= 0.0) return LevelPhase::Playing;
  if (Shown(level.gameObjectiveScreen)) return LevelPhase::Objective;
  return LevelPhase::Waiting;
}

// Runs each frame while the objective screen is up. It counts unscaled time, so the wait passes
// even if the game clock is stopped behind the screen.
void PlayerBot::Confirm(game::GameStateManager& level) {
  // Read once and kept for the report. While no active level is set, the next frame tries again.
  if (!objective_ && level.currentActiveLevel != nullptr) objective_ = level.currentActiveLevel->objective;
  const double now = engine_.GetTime().UnscaledTime();
  if (objectiveSince_ < 0.0) objectiveSince_ = now;
  if (now - objectiveSince_ < kReadingSeconds) return;
  buttons_.Tap(kSkipCutScene);
  // Only a tap that succeeds starts the play clock. Otherwise the phase stays Objective and the
  // tap is repeated next frame.
  if (buttons_.Tap(kConfirmObjective)) playStart_ = engine_.GetTime().GameTime();
}

// Decides one frame of play: find companion and door, arm or mount, choose a goal, then fight or
// walk. The controls are left set for the next engine step.
void PlayerBot::Play(game::GameStateManager& level) {
  const engine::SceneObject* object = level.player;
  auto* warrior = object != nullptr ? object->GetComponent<kit::Character>() : nullptr;
  if (warrior == nullptr || !warrior->IsAlive()) {
    LetGo();
    return;
  }
  // Repeated each frame until a companion turns up, so one that spawns late is still found. If
  // several match, the last in the list is kept.
  if (!hadCompanion_) {
    for (kit::Character* c : kit::CharacterWorld::Of(engine_).Characters()) {
      if (c != warrior && c->side == kit::CharacterSide::Warriors && c->Object().CompareTag("Companion")) {
        companion_ = &c->Object();
        hadCompanion_ = true;
      }
    }
  }
  // Searches while the handle is empty, so a door that becomes active later is still picked up.
  // The first match wins.
  if (!door_.Get() && objective_ == game::LevelGoal::ReachDoor && level.currentActiveLevel != nullptr) {
    engine_.ForEachObject([&](engine::SceneObject& candidate) {
      if (!door_.Get() && candidate.ActiveInHierarchy() && candidate.GetComponent<game::DoorOpen>() != nullptr)
        door_ = &candidate;
    });
  }
  const bool onHorseLevel = level.levelType == game::LevelType::WarriorWithHorse;
  if (!onHorseLevel) ArmIfUnarmed(level);
  // Fighting waits until the warrior is in the saddle. With no free horse, GoToHorse returns false
  // and the warrior goes on to fight on foot.
  if (onHorseLevel && !Mounted(*warrior)) {
    Attack(false);
    Block(false);
    if (GoToHorse(*warrior)) return;
  }

  const Vector3 here = warrior->Object().transform.position;
  kit::Character* foe = nullptr;
  Vector3 goal;
  // An objective that was never read takes the other branch and hunts the nearest foe.
  if (objective_ == game::LevelGoal::ReachDoor) {
    foe = NearestEnemy(here, kDoorGuardRange);
    // With no door to head for, foes at any distance become the goal, so the warrior does not
    // stand idle.
    if (foe == nullptr && door_.Get() == nullptr) foe = NearestEnemy(here, std::numeric_limits<float>::max());
    goal = foe != nullptr ? foe->Object().transform.position
                          : (door_.Get() != nullptr ? door_.Get()->transform.position : here);
  } else {
    foe = NearestEnemy(here, std::numeric_limits<float>::max());
    goal = foe != nullptr ? foe->Object().transform.position : here;
  }
  // In water or on a wall no swing is possible: on the way to a door a person carries on to it.
  if (foe == nullptr || (!CanSwing(*warrior) && door_.Get() != nullptr)) {
    // A foe can be set here only through the second half of the condition, which has already
    // checked that the door exists.
    if (foe != nullptr) goal = door_.Get()->transform.position;
    Attack(false);
    Block(false);
    // With neither foe nor door the goal is the warrior's own position, and the zero vector makes
    // Walk centre the stick.
    Walk(*warrior, goal - here, 1.0f);
    return;
  }
  // Close in to the weapon's reach, then stand and keep swinging.
  const auto* attacker = object->GetComponent<kit::MeleeAttacker>();
  const float reach = attacker != nullptr ? attacker->Weapon().reach : 1.0f;
  // With a reach of 2 and a foe radius of 0.5, strike is 2.4: swinging starts within 3.4, before
  // contact, and walking stops at 1.92, a little inside reach so a small step back by the foe does
  // not break it.
  const float strike = reach + foe->Radius() * 0.8f;
  const float distance = Flat(goal - here).Magnitude();
  // Between its own swings the warrior raises its guard against a blow on its way.
  const bool guard = (attacker == nullptr || attacker->CurrentPhase() != kit::MeleeAttacker::Phase::WindUp) &&
                     UnderAttack(*warrior);
  Block(guard);
  Attack(!guard && distance <= strike + 1.0f);
  // For a rider with strike 2.4, a foe 6.4 away gives full pace, 4.4 gives half, and anything
  // within 3.6 gives the floor of 0.3.
  if (Mounted(*warrior)) {
    // A rider slows down near the foe, so the horse does not gallop past it, but keeps it ahead:
    // the rider swings where the horse faces.
    Walk(*warrior, goal - here, std::clamp((distance - strike) / 4.0f, 0.3f, 1.0f));
  } else if (distance > strike * 0.8f || !CanSwing(*warrior)) {
    // Out of reach, or in water or on a wall where no swing is possible: a person keeps going.
    Walk(*warrior, goal - here, 1.0f);
  } else {
    Walk(*warrior, Vector3::Zero(), 0.0f);
  }
}

void PlayerBot::ArmIfUnarmed(const game::GameStateManager& level) {
  if (armed_) return;
  const auto* warrior = level.player;
  const auto* items = warrior != nullptr ? warrior->GetComponent<kit::ItemManager>() : nullptr;
  // Set before the checks, so the question is asked once per play even when no weapon button could
  // be tapped.
  armed_ = true;
  if (items == nullptr || items->EntryIn(0) >= 0) return;
  for (const ButtonAction& weapon : kWeapons) {
    if (buttons_.Tap(weapon)) return;
  }
}

// Returns null when no living enemy is in range. The limit is inclusive, and of two equally near
// foes the later one in the list wins.
kit::Character* PlayerBot::NearestEnemy(Vector3 from, float within) const {
  kit::Character* nearest = nullptr;
  float best = within;
  for (kit::Character* c : kit::CharacterWorld::Of(engine_).Characters()) {
    if (c->side != kit::CharacterSide::Enemies || !c->IsAlive()) continue;
    const float distance = Flat(c->Object().transform.position - from).Magnitude();
    if (distance <= best) {
      best = distance;
      nearest = c;
    }
  }
  return nearest;
}

bool PlayerBot::CanSwing(const kit::Character& warrior) {
  const auto* motor = warrior.Object().GetComponent<kit::CharacterMotor>();
  return motor == nullptr || !(motor->IsSwimming() || motor->IsClimbing() || motor->IsOnLadder());
}

bool PlayerBot::Mounted(const kit::Character& warrior) const {
  for (const kit::HorseController* horse : kit::HorseStable::Of(engine_).Horses()) {
    if (horse->Rider() == &warrior) return true;
  }
  return false;
}

bool PlayerBot::GoToHorse(const kit::Character& warrior) {
  const Vector3 here = warrior.Object().transform.position;
  kit::HorseController* horse =
      kit::HorseStable::Of(engine_).NearestFree(here, std::numeric_limits<float>::max());
  if (horse == nullptr) return false;
  const Vector3 toward = horse->Object().transform.position - here;
  // Stops at 80 percent of the mounting reach, for example 1.6 for a reach of 2, to be well inside
  // it. Mount is pressed each frame until the warrior is seated.
  if (Flat(toward).Magnitude() <= horse->mountReach * 0.8f) {
    Walk(warrior, Vector3::Zero(), 0.0f);
    kit::TouchControls::Of(engine_).Press(kit::TouchButton::Mount);
  } else {
    Walk(warrior, toward, 1.0f);
  }
  return true;
}

// Turns a world direction into axis values, with pace as the share of full stick. It also keeps
// the record that detects a stuck warrior, so standing still should go through here too.
void PlayerBot::Walk(const kit::Character& warrior, Vector3 toward, float pace) {
  engine::InputAxes& axes = engine_.Axes();
  toward = Flat(toward);
  const float length = toward.Magnitude();
  const double now = engine_.GetTime().GameTime();
  const Vector3 here = warrior.Object().transform.position;
  if (length < 1e-3f || pace <= 0.0f) {
    axes.Set("Horizontal", 0.0f);
    axes.Set("Vertical", 0.0f);
    axes.Set("Mouse X", 0.0f);
    // A deliberate stop restarts the headway record, so that it is not mistaken for being stuck
    // when walking resumes.
    lastHeadway_ = here;
    headwayAt_ = now;
    return;
  }
  Vector3 direction = toward * (pace / length);
  // A warrior held back by a wall or a body steps aside for a moment, and tries a jump.
  if (now - headwayAt_ >= kHeadwayCheck) {
    // The distance demanded shrinks with the pace: 0.5 metres per check at full pace, 0.15 at a
    // pace of 0.3. Otherwise a slow rider would count as stuck.
    if (Flat(here - lastHeadway_).Magnitude() < kHeadway * pace && now >= sidestepUntil_) {
      sidestepUntil_ = now + kSidestepSeconds;
      // Flipping on each attempt tries the other side if the last one did not help.
      sidestepSign_ = -sidestepSign_;
      kit::TouchControls::Of(engine_).Press(kit::TouchButton::Jump);
    }
    lastHeadway_ = here;
    headwayAt_ = now;
  }
  if (now < sidestepUntil_) {
    // A quarter turn of the direction. Heading (0, 0, 1) with sign -1 gives (-1, 0, 0), and the
    // 0.3 share of the old heading makes it (-1, 0, 0.3), so the warrior still presses forward
    // while it slides past.
    const Vector3 side{direction.z * sidestepSign_, 0.0f, -direction.x * sidestepSign_};
    direction = side + direction * 0.3f;
  }
  const kit::ThirdPersonCamera* camera = kit::CharacterWorld::Of(engine_).CameraFollowing(warrior.Object());
  const Steer steer = SteerToward(direction, camera != nullptr ? camera->yaw : 0.0f);
  axes.Set("Horizontal", steer.horizontal);
  axes.Set("Vertical", steer.vertical);
  axes.Set("Mouse X", steer.turn);
}

bool PlayerBot::UnderAttack(const kit::Character& warrior) const {
  const Vector3 here = warrior.Object().transform.position;
  for (kit::Character* c : kit::CharacterWorld::Of(engine_).Characters()) {
    if (c->side != kit::CharacterSide::Enemies || !c->IsAlive()) continue;
    const auto* swing = c->Object().GetComponent<kit::MeleeAttacker>();
    if (swing == nullptr || swing->CurrentPhase() != kit::MeleeAttacker::Phase::WindUp) continue;
    const float distance = Flat(c->Object().transform.position - here).Magnitude();
    // Reach plus both radii plus half a metre of margin: a reach of 2 and radii of 0.5 raise the
    // guard within 3.5. Which way the enemy faces is not considered.
    if (distance <= swing->Weapon().reach + c->Radius() + warrior.Radius() + 0.5f) return true;
  }
  return false;
}

void PlayerBot::Block(bool on) { HoldOrLetGo(kit::TouchButton::Block, on, blocking_); }

void PlayerBot::Attack(bool on) { HoldOrLetGo(kit::TouchButton::Attack, on, attacking_); }

void PlayerBot::HoldOrLetGo(kit::TouchButton button, bool on, bool& held) {
  if (on == held) return;
  kit::TouchControls& touch = kit::TouchControls::Of(engine_);
  if (on) {
    // The flag takes what Hold returns, so a hold that was refused is tried again on the next
    // call.
    held = touch.Hold(button, std::numeric_limits<double>::max());
  } else {
    touch.Release(button);
    held = false;
  }
}

}  // namespace app
