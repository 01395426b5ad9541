/*
 * Links a water area to the motor of a body in it: Begin hands the motor this object's trigger
 * volume, and End takes it out of the water.
 */
#include "kit/character/SwimZone.h"

#include "engine/physics/TriggerVolume.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/CharacterMotor.h"

namespace kit {

const engine::ClassInfo& SwimZone::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<SwimZone, MovementZone>("SwimZone")
          .Event("onSwimStart", &SwimZone::onBegin, engine::ValueKind::Object)
          .Event("onSwimEnd", &SwimZone::onEnd, engine::ValueKind::Object);
  return info;
}

void SwimZone::Begin(CharacterMotor& motor) {
  // Without a TriggerVolume on the same object, Begin does nothing.
  if (const auto* water = Object().GetComponent<engine::TriggerVolume>()) motor.EnterWater(*water);
}

void SwimZone::End(CharacterMotor& motor) { motor.LeaveWater(); }

}  // namespace kit
