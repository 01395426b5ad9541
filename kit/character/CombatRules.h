#pragma once
// The arithmetic of a blow: whether it lands, and how much of it a guard stops.

#include "engine/core/Vector3.h"

namespace kit {

/// True when a blow from an attacker at `attacker` facing `forward` reaches a body of radius
/// `targetRadius` at `target`: the body's edge is within `reach` on the ground, and its centre
/// within the arc of `arcDegrees` (the whole width) in front. A body the attacker stands inside
/// is always reached.
bool InStrike(engine::Vector3 attacker, engine::Vector3 forward, float reach, float arcDegrees,
              engine::Vector3 target, float targetRadius);

/// True when a blow from `source` comes at a character at `defender` facing `forward` from the
/// front: within 60 degrees either side of its facing.
bool FromFront(engine::Vector3 defender, engine::Vector3 forward, engine::Vector3 source);

/// The damage left of `damage` after a defence that stops the fraction `defense` (0 to 1, clamped;
/// never all of it, at most 95 percent) of a blow from the front; blows from elsewhere land whole.
float DamageTaken(float damage, bool fromFront, float defense);

}  // namespace kit
