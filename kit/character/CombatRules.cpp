/*
 * Works out on the ground plane, ignoring height, whether a blow lands and whether it comes from
 * the front, then how much damage is left. The functions keep no state.
 */
#include "kit/character/CombatRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

namespace {

constexpr float kFrontCosine = 0.5f;  // cos 60 degrees
constexpr float kMostStopped = 0.95f;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

bool InStrike(engine::Vector3 attacker, engine::Vector3 forward, float reach, float arcDegrees,
              engine::Vector3 target, float targetRadius) {
  const engine::Vector3 toTarget = Flat(target - attacker);
  const float distance = toTarget.Magnitude();
  if (distance <= std::max(targetRadius, 0.0f)) return true;
  // Measured to the body's edge: at distance 2.3 with radius 0.4 the gap is 1.9, within a reach of
  // 2.
  if (distance - std::max(targetRadius, 0.0f) > reach) return false;
  const engine::Vector3 facing = Flat(forward).Normalized();
  if (facing == engine::Vector3::Zero()) return false;
  // An arc of 90 degrees allows 45 either side, a cosine of at least about 0.707.
  const float halfArc = std::clamp(arcDegrees, 0.0f, 360.0f) * 0.5f * std::numbers::pi_v<float> / 180.0f;
  return engine::Vector3::Dot(facing, toTarget / distance) >= std::cos(halfArc);
}

bool FromFront(engine::Vector3 defender, engine::Vector3 forward, engine::Vector3 source) {
  const engine::Vector3 toSource = Flat(source - defender).Normalized();
  const engine::Vector3 facing = Flat(forward).Normalized();
  return engine::Vector3::Dot(facing, toSource) >= kFrontCosine;
}

float DamageTaken(float damage, bool fromFront, float defense) {
  if (!(damage > 0.0f)) return 0.0f;
  if (!fromFront || !(defense > 0.0f)) return damage;
  // A defense of 0.3 leaves 14 of 20; a defense of 1 is capped and leaves 1.
  return damage * (1.0f - std::min(defense, kMostStopped));
}

}  // namespace kit
