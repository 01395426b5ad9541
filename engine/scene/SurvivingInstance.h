#pragma once
// The one live instance of a component class that lives across scene loads: every static
// `instance` pointer is claimed and released through these two helpers.

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Call from OnCreate: makes `self` the live `instance` and keeps its root object alive across scene
/// loads, or, when another instance already lives, destroys `self`'s object. True when `self` is
/// the instance.
template <class T>
bool ClaimSurvivingInstance(T*& instance, T& self) {
  if (instance != nullptr && instance != &self) {
    self.GetEngine().Destroy(self.Object());
    return false;
  }
  instance = &self;
  if (self.Object().Parent() == nullptr) self.Object().MarkToSurviveLoads();
  return true;
}

/// Call from OnDestroy: forgets `self` if it is the live instance.
template <class T>
void ReleaseSurvivingInstance(T*& instance, T& self) {
  if (instance == &self) instance = nullptr;
}

}  // namespace engine
