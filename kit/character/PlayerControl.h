#pragma once
// The warrior's control: the touch controls turned into moves, swings, shots and actions.

#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

namespace kit {

class ActionTrigger;
class Character;
class CharacterMotor;
class MeleeAttacker;
class Shooter;

/// Reads the touch controls every frame: the axes "Horizontal" and "Vertical" walk (relative to
/// the camera that follows the warrior, else to the world's axes); attack swings (held, it swings
/// again and again) and turns the warrior to the nearest foe within reach, those ahead first; block raises
/// the guard while held; shoot draws the bow; jump jumps; action uses the action trigger the
/// warrior stands in. Aiming and blocking slow the walk.
class PlayerControl : public engine::Component {
  ENGINE_CLASS(PlayerControl)

  float blockSpeedFactor = 0.5f;  // pace while blocking
  float attackAssist = 1.5f;      // metres beyond the weapon's reach in which a swing turns to a foe

  /// The action trigger the warrior stands in now, or null.
  ActionTrigger* CurrentAction() const;
  /// Called by action triggers as the warrior comes in and goes out.
  void EnterAction(ActionTrigger& trigger);
  void LeaveAction(const ActionTrigger& trigger);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void TurnToFoe();

  Character* character_ = nullptr;
  CharacterMotor* motor_ = nullptr;
  MeleeAttacker* attacker_ = nullptr;
  Shooter* shooter_ = nullptr;
  engine::ObjectHandle assist_;  // the foe the swing under way turned to
  Character* assistCharacter_ = nullptr;
  engine::ObjectHandle actionObject_;
  ActionTrigger* action_ = nullptr;  // valid while actionObject_ is
};

}  // namespace kit
