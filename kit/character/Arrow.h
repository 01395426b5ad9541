#pragma once
// An arrow in flight.

#include "engine/core/Vector3.h"
#include "engine/scene/ObjectHandle.h"
#include "kit/character/CharacterSide.h"

namespace kit {

/// Flies straight at `velocity` until it has gone `rangeLeft` metres or the engine's line cast
/// meets a solid collider on its way: a character of another side than `side` takes `damage`,
/// anything else just stops it.
struct Arrow {
  engine::Vector3 position;
  engine::Vector3 velocity;
  float damage = 0.0f;
  float rangeLeft = 0.0f;
  CharacterSide side = CharacterSide::None;
  engine::ObjectHandle shooter;  // who loosed it, for the character it hits
};

}  // namespace kit
