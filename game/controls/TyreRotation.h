#pragma once
// A spinning wheel.

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// Every frame, turns its object by `speed` x `rotationVector` degrees about its own axes: a step a
/// frame, whatever the frame time or the time scale, so a wheel turns on under the pause screen.
class TyreRotation : public engine::Component {
  ENGINE_CLASS(TyreRotation)

  engine::Vector3 rotationVector{1.0f, 0.0f, 0.0f};  // axis and step, degrees about the own axes
  float speed = 0.0f;                                 // multiplier of the step

 protected:
  void OnUpdate() override;
};

}  // namespace game
