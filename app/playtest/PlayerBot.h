#pragma once
// The playtester's player: what a person holding the phone does in a level, one frame at a time.
//
// It looks at what the screen shows (the widgets shown, where the characters and the door stand,
// what the level controller shows on its screens) and acts only as a person can: the virtual axes
// ("Horizontal" and "Vertical" walk or ride, "Mouse X" turns the camera), the touch buttons
// (attack, mount, jump) and taps on the interface's buttons, found by what they are bound to. It
// never moves a body, calls a game operation or touches an enemy.

#include <cstdint>
#include <optional>

#include "app/playtest/InterfaceButtons.h"
#include "engine/core/Vector3.h"
#include "engine/scene/ObjectHandle.h"
#include "game/level/LevelGoal.h"
#include "kit/touch/TouchButton.h"

namespace engine {
class Engine;
}

namespace kit {
class Character;
}

namespace game {
class GameStateManager;
}

namespace app {

/// Where a level stands, as the screen shows it.
enum class LevelPhase {
  Waiting,    // no level controller yet, or nothing to do (a scene is loading)
  Objective,  // the objective screen: the player confirms it
  Playing,    // the level is being played
  Won,        // the level-complete screen
  Lost,       // the level-failed screen after a death
  TimedOut,   // the level-failed screen after the time ran out
};

/// The controls the player sets for a frame, from where the warrior stands and where it goes: the
/// stick (camera-relative), whether to swing, and the camera's turn. A pure decision, tested alone.
struct Steer {
  float horizontal = 0.0f;
  float vertical = 0.0f;
  float turn = 0.0f;  // "Mouse X"
};
/// The stick that walks along the world direction `toward` (its length caps the pace at 1) seen
/// from a camera whose yaw is `cameraYaw` degrees, and the camera turn that brings the view round
/// to face `toward` (none within 20 degrees).
Steer SteerToward(engine::Vector3 toward, float cameraYaw);

/// One player, acting on one engine.
class PlayerBot {
 public:
  explicit PlayerBot(engine::Engine& engine);

  /// Looks at the screen and sets the controls for the next frame; returns what it saw.
  LevelPhase Act();
  /// Lets go of every control (between levels).
  void LetGo();

  /// The level being played, as the level controller names it (nullopt before one is shown).
  std::optional<game::LevelGoal> Objective() const { return objective_; }
  /// Game seconds since the player confirmed the objective (0 before).
  double PlaySeconds() const;
  /// Whether the level's companion is alive; nullopt when the level has none.
  std::optional<bool> CompanionAlive() const;
  /// The interface's buttons, for the screens around the level.
  InterfaceButtons& Buttons() { return buttons_; }

 private:
  LevelPhase Look(game::GameStateManager& level) const;
  void Confirm(game::GameStateManager& level);
  void Play(game::GameStateManager& level);
  void ArmIfUnarmed(const game::GameStateManager& level);
  kit::Character* NearestEnemy(engine::Vector3 from, float within) const;
  bool Mounted(const kit::Character& warrior) const;
  /// Whether the warrior can swing where it is (not swimming, climbing or on a ladder).
  static bool CanSwing(const kit::Character& warrior);
  bool GoToHorse(const kit::Character& warrior);
  void Walk(const kit::Character& warrior, engine::Vector3 toward, float pace);
  void Attack(bool on);
  void Block(bool on);
  /// Holds `button` down or lets it go, as `on` says, unless `held` (what it holds now) agrees.
  void HoldOrLetGo(kit::TouchButton button, bool on, bool& held);
  bool UnderAttack(const kit::Character& warrior) const;

  engine::Engine& engine_;
  InterfaceButtons buttons_;
  engine::ObjectHandle controller_;  // the level controller's object the state below belongs to
  game::GameStateManager* controllerComponent_ = nullptr;  // valid while controller_ is
  std::optional<game::LevelGoal> objective_;
  double objectiveSince_ = -1.0;  // unscaled time the objective screen was first seen
  double playStart_ = -1.0;       // game time of the confirmation
  bool armed_ = false;            // the weapon question is settled for this play
  bool attacking_ = false;
  bool blocking_ = false;
  engine::ObjectHandle door_;
  engine::ObjectHandle companion_;
  bool hadCompanion_ = false;
  // Getting unstuck: where the warrior was when it last made headway, and a sidestep under way.
  engine::Vector3 lastHeadway_;
  double headwayAt_ = 0.0;
  double sidestepUntil_ = -1.0;
  float sidestepSign_ = 1.0f;
};

}  // namespace app
