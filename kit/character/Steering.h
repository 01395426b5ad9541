#pragma once
// Headings on the ground: which way a direction points, and turning towards one at a rate.

#include "engine/core/Vector3.h"

namespace kit {

/// The yaw in degrees, in [-180, 180), of a horizontal direction: 0 along +z, 90 along +x. A zero
/// direction has yaw 0.
float YawOf(engine::Vector3 direction);

/// `current` turned towards `target` (both in degrees) by at most `maxStep` degrees, the short way
/// round; the result is in [-180, 180).
float TurnTowards(float current, float target, float maxStep);

/// The unit horizontal direction of a yaw in degrees.
engine::Vector3 DirectionOf(float yawDegrees);

}  // namespace kit
