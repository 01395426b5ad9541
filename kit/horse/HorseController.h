#pragma once
// A horse the warrior can ride.

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

namespace kit {

class Character;
class CharacterMotor;

/// Sits beside a CharacterMotor (its speed is the horse's gallop). When the mount button comes and
/// a player-controlled character stands within `mountReach`, and this is the nearest free horse
/// to it, the character mounts: it is carried in the saddle, `saddleHeight` above the horse's
/// feet, facing as the horse faces, and onMounted is raised. Ridden, the horse goes where the
/// virtual stick points (seen from the camera that follows the rider). The dismount button, or
/// the rider's death, sets the rider down `dismountOffset` to the horse's left and raises
/// onDismounted. Payloads: the rider's object. The saddle must lift the rider's body clear of the
/// horse's, or the two colliders hold each other back.
class HorseController : public engine::Component {
  ENGINE_CLASS(HorseController)

  float mountReach = 2.5f;
  float saddleHeight = 1.2f;
  float dismountOffset = 1.2f;
  engine::BoundEvent onMounted;
  engine::BoundEvent onDismounted;

  /// The rider, or null.
  Character* Rider() const;
  /// Mounts `rider` (a character) at once, wherever it stands; false when it cannot ride now.
  bool Mount(engine::SceneObject* rider);
  /// Sets the rider down.
  void Dismount();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  void Carry();
  Character* NearestWarrior(float& distance) const;

  CharacterMotor* motor_ = nullptr;
  engine::ObjectHandle riderObject_;
  Character* rider_ = nullptr;  // valid while riderObject_ is
};

}  // namespace kit
