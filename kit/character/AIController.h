#pragma once
// The behaviour of enemies and companions.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"
#include "kit/character/CharacterSide.h"
#include "kit/character/Detection.h"

namespace kit {

class Character;
class CharacterMotor;
class MeleeAttacker;
class Shooter;

/// How an AI fights.
enum class AIKind : std::int32_t {
  Melee = 0,   // closes in and swings
  Archer = 1,  // keeps its distance and shoots
};

/// What an AI is doing.
enum class AIState : std::int32_t { Idle, Patrol, Follow, Chase, Attack, Return };

/// Drives its character's motor, swings and shots. Without a target it stands guard (going back to
/// where it started), patrols around that place when `patrolRadius` is above 0, or, with a
/// `followTag`, follows the living character so tagged (a companion follows the warrior). Every
/// `thinkInterval` seconds it looks for a living character of `targetSide`: one within the
/// minimum detection distance from any side, or within the maximum distance inside its field of
/// view; a companion only takes enemies within `guardRadius` of the one it follows. A character
/// that hurts it becomes its target too. It chases and fights its target until the target dies or
/// is further than the distance to lose it. Random choices (patrol spots, pauses) come from the
/// engine's seeded source.
class AIController : public engine::Component {
  ENGINE_CLASS(AIController)

  AIKind kind = AIKind::Melee;
  CharacterSide targetSide = CharacterSide::None;
  float fieldOfView = 95.0f;
  float maxDetectDistance = 10.0f;
  float minDetectDistance = 3.0f;
  float distanceToLostTarget = 15.0f;
  float thinkInterval = 0.25f;
  float attackInterval = 1.0f;  // pause between attacks, give or take a fifth
  float preferredRange = 9.0f;  // archers shoot from about this far
  float patrolRadius = 0.0f;
  float patrolPause = 2.0f;
  std::string followTag;  // "Player" for companions; empty for none
  float followDistance = 2.5f;
  float guardRadius = 10.0f;

  /// The detection settings as one value.
  DetectionSettings Detection() const;
  /// Gives it new detection settings (a stealth trigger wakes an enemy up this way).
  void SetDetection(const DetectionSettings& settings);

  AIState State() const { return state_; }
  /// The character it is after, or null.
  Character* Target() const;
  /// The character it follows, or null.
  Character* Leader() const;

  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnCreate() override;
  void OnFixedUpdate() override;

 private:
  void Perceive();
  void Fight(Character& target);
  void Wander(float seconds);
  bool Wanted(const Character& other, const Character* leader) const;
  void SetTarget(Character* target);
  float Jitter(float seconds) const;

  Character* character_ = nullptr;
  CharacterMotor* motor_ = nullptr;
  MeleeAttacker* attacker_ = nullptr;
  Shooter* shooter_ = nullptr;
  AIState state_ = AIState::Idle;
  engine::ObjectHandle target_;
  Character* targetCharacter_ = nullptr;  // valid while target_ is
  engine::ObjectHandle leader_;
  Character* leaderCharacter_ = nullptr;  // valid while leader_ is
  engine::Vector3 home_;
  engine::Vector3 waypoint_;
  bool hasWaypoint_ = false;
  float pauseLeft_ = 0.0f;
  float thinkLeft_ = 0.0f;
  float attackLeft_ = 0.0f;
  float stuckFor_ = 0.0f;
};

}  // namespace kit
