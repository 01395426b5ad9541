#pragma once
// How a body moves: walking on the level's ground, swimming, climbing, jumping, being carried.

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

namespace engine {
class Collider;
class TriggerVolume;
}  // namespace engine

namespace kit {

class Character;

/// Moves its object each fixed step towards the direction it is given, at `speed` metres a second
/// times the given factor, turning at `turnSpeed` degrees a second to face where it is told (or
/// where it goes). Its Collider slides along the level's colliders; where the scene has grounds it
/// stands on them and cannot walk off them, steps up at most `stepHeight`, and falls under
/// `gravity`. In water it swims at `swimSpeed` and needs no ground; on a climbing wall it climbs at
/// `climbSpeed` (pushing towards the wall goes up). A carried body (a rider) does not move by
/// itself; a dead character does not move at all.
class CharacterMotor : public engine::Component {
  ENGINE_CLASS(CharacterMotor)

  float speed = 4.0f;
  float turnSpeed = 720.0f;
  float swimSpeed = 2.0f;
  float climbSpeed = 1.5f;
  float jumpSpeed = 5.5f;
  float gravity = 18.0f;
  float stepHeight = 0.5f;

  /// Walks along the horizontal `direction` (its length up to 1 is the pace) at `factor` of the speed.
  void Move(engine::Vector3 direction, float factor = 1.0f);
  /// Turns to face the horizontal `direction`; zero faces the way it walks.
  void Face(engine::Vector3 direction);
  /// Stands still (and stops turning).
  void Stop();
  /// Jumps, when standing on something.
  void Jump();

  /// Carried bodies are placed by their carrier.
  void SetCarried(bool carried);
  bool IsCarried() const { return carried_; }

  /// Swimming inside `water` (the trigger volume of a swim zone) until LeaveWater.
  void EnterWater(const engine::TriggerVolume& water);
  void LeaveWater();
  bool IsSwimming() const { return water_ != nullptr; }
  /// Climbing the wall of a free-climb zone until EndClimb.
  void BeginClimb();
  void EndClimb();
  bool IsClimbing() const { return climbing_; }
  /// Climbs a ladder straight to `top`, then walks on.
  void ClimbLadder(engine::Vector3 top);
  bool IsOnLadder() const { return onLadder_; }

  /// True while it stands on the ground (or the scene has none and it is not jumping).
  bool IsGrounded() const { return grounded_; }
  /// How far it moved in the last fixed step, per second.
  engine::Vector3 Velocity() const { return velocity_; }

  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnCreate() override;
  void OnFixedUpdate() override;

 private:
  void Turn(float seconds);
  engine::Vector3 Walk(engine::Vector3 from, engine::Vector3 step);
  bool CanStand(engine::Vector3 at, float& height) const;

  Character* character_ = nullptr;
  engine::Collider* collider_ = nullptr;
  engine::Vector3 direction_;
  engine::Vector3 facing_;
  float factor_ = 1.0f;
  float verticalSpeed_ = 0.0f;
  bool grounded_ = true;
  bool carried_ = false;
  bool climbing_ = false;
  bool onLadder_ = false;
  bool jumpAsked_ = false;
  engine::Vector3 ladderTop_;
  float floorY_ = 0.0f;  // where a jump without grounds started
  const engine::TriggerVolume* water_ = nullptr;
  engine::ObjectHandle waterObject_;  // the water's object: a destroyed zone ends the swim
  engine::Vector3 velocity_;
};

}  // namespace kit
