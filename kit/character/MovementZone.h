#pragma once
// A region that changes how the bodies inside it move: water, a climbing wall.

#include <vector>

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

namespace kit {

class CharacterMotor;

/// Sits beside a TriggerVolume (whose accepted tags choose who it affects). A body with a
/// CharacterMotor that comes in begins the zone's way of moving and `onBegin` is raised; when it
/// goes out, or the zone is switched off while it is inside, it ends and `onEnd` is raised.
/// Payloads: the body's object. Subclasses name the events and say what beginning and ending do.
class MovementZone : public engine::Component {
  ENGINE_CLASS(MovementZone)

  engine::BoundEvent onBegin;  // content names it as the subclass does (onSwimStart, onClimbStart)
  engine::BoundEvent onEnd;    // (onSwimEnd, onClimbEnd)

  /// Bodies inside now.
  std::size_t Occupants() const;

 protected:
  virtual void Begin(CharacterMotor& motor) = 0;
  virtual void End(CharacterMotor& motor) = 0;

  void OnTriggerEnter(engine::SceneObject& other) override;
  void OnTriggerExit(engine::SceneObject& other) override;
  void OnDisable() override;

 private:
  std::vector<engine::ObjectHandle> inside_;
};

}  // namespace kit
