/*
 * Switches a body's CharacterMotor to climbing on Begin and back on End, and publishes the
 * inherited onBegin and onEnd events to content as onClimbStart and onClimbEnd.
 */
#include "kit/character/ClimbZone.h"

#include "engine/reflect/ClassBuilder.h"
#include "kit/character/CharacterMotor.h"

namespace kit {

const engine::ClassInfo& ClimbZone::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<ClimbZone, MovementZone>("ClimbZone")
          .Event("onClimbStart", &ClimbZone::onBegin, engine::ValueKind::Object)
          .Event("onClimbEnd", &ClimbZone::onEnd, engine::ValueKind::Object);
  return info;
}

void ClimbZone::Begin(CharacterMotor& motor) { motor.BeginClimb(); }

void ClimbZone::End(CharacterMotor& motor) { motor.EndClimb(); }

}  // namespace kit
