/*
 * Converts between ground directions and yaw degrees, with Wrap bringing computed angles into
 * [-180, 180).
 */
#include "kit/character/Steering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

float Wrap(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  float wrapped = std::fmod(degrees + 180.0f, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  const float result = wrapped - 180.0f;
  // Adding 360 to a tiny negative remainder can round to 360, which would give the excluded 180.
  return result >= 180.0f ? -180.0f : result;
}

}  // namespace

float YawOf(engine::Vector3 direction) {
  if (std::abs(direction.x) < 1e-9f && std::abs(direction.z) < 1e-9f) return 0.0f;
  return Wrap(std::atan2(direction.x, direction.z) * kDegrees);
}

float TurnTowards(float current, float target, float maxStep) {
  // From 170 to -170 the raw -340 wraps to 20, so a maxStep of 5 gives 175.
  const float difference = Wrap(target - current);
  const float step = std::max(maxStep, 0.0f);
  return Wrap(current + std::clamp(difference, -step, step));
}

engine::Vector3 DirectionOf(float yawDegrees) {
  const float radians = yawDegrees / kDegrees;
  return {std::sin(radians), 0.0f, std::cos(radians)};
}

}  // namespace kit
