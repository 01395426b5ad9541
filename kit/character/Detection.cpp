/*
 * Tests distances on the ground first and the view angle last, so a target within the minimum
 * distance is seen even from behind.
 */
#include "kit/character/Detection.h"

#include <cmath>
#include <numbers>

namespace kit {

namespace {

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

bool Detects(const DetectionSettings& settings, engine::Vector3 eye, engine::Vector3 forward,
             engine::Vector3 target) {
  const engine::Vector3 toTarget = Flat(target - eye);
  const float distance = toTarget.Magnitude();
  if (distance <= settings.minDetectDistance) return true;
  if (distance > settings.maxDetectDistance) return false;
  const engine::Vector3 facing = Flat(forward).Normalized();
  if (facing == engine::Vector3::Zero() || distance < 1e-5f) return false;
  const float halfCone = settings.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f;
  // A fieldOfView of 95 allows 47.5 degrees either side.
  return engine::Vector3::Dot(facing, toTarget / distance) >= std::cos(halfCone);
}

// Uses its own limit: by default a target at 12 is too far to be noticed, yet is not lost.
bool LosesTarget(const DetectionSettings& settings, engine::Vector3 eye, engine::Vector3 target) {
  return Flat(target - eye).Magnitude() > settings.distanceToLostTarget;
}

}  // namespace kit
