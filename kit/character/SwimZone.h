#pragma once
// Water deep enough to swim in.

#include "kit/character/MovementZone.h"

namespace kit {

/// Bodies inside swim: onSwimStart as one comes in, onSwimEnd as it goes out.
class SwimZone : public MovementZone {
  ENGINE_CLASS(SwimZone)

 protected:
  void Begin(CharacterMotor& motor) override;
  void End(CharacterMotor& motor) override;
};

}  // namespace kit
