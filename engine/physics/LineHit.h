#pragma once
// What a physics line cast hit.

#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class SceneObject;

/// The nearest collider on a line: its object, where the line enters it and how far from the start.
struct LineHit {
  SceneObject* object = nullptr;
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0.0f;
};

}  // namespace engine
