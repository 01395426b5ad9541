#pragma once
// When an AI sees a character, and when it loses one it is after.

#include "engine/core/Vector3.h"

namespace kit {

/// The detection settings of an AI controller.
struct DetectionSettings {
  float fieldOfView = 95.0f;           // degrees, the whole width of the view cone
  float maxDetectDistance = 10.0f;     // seen inside the cone up to this far
  float minDetectDistance = 3.0f;      // seen from any side up to this far
  float distanceToLostTarget = 15.0f;  // a target further away than this is lost
};

/// True when an AI at `eye` facing `forward` sees a character at `target`: within the minimum
/// distance from any side, or within the maximum distance inside the view cone. Heights do not
/// count: the cone is measured on the ground.
bool Detects(const DetectionSettings& settings, engine::Vector3 eye, engine::Vector3 forward,
             engine::Vector3 target);

/// True when a target at `target` has gone too far from an AI at `eye` to be followed.
bool LosesTarget(const DetectionSettings& settings, engine::Vector3 eye, engine::Vector3 target);

}  // namespace kit
