#pragma once
// A wall that can be climbed freely.

#include "kit/character/MovementZone.h"

namespace kit {

/// Bodies inside climb: onClimbStart as one comes in, onClimbEnd as it goes out (over the top,
/// down to the ground, or off to a side).
class ClimbZone : public MovementZone {
  ENGINE_CLASS(ClimbZone)

 protected:
  void Begin(CharacterMotor& motor) override;
  void End(CharacterMotor& motor) override;
};

}  // namespace kit
