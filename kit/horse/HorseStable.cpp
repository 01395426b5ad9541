/*
 * Keeps the enabled horses of an engine and picks the nearest one without a rider, measuring on
 * the ground and ignoring height.
 */
#include "kit/horse/HorseStable.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "kit/horse/HorseController.h"

namespace kit {

HorseStable& HorseStable::Of(engine::Engine& engine) { return engine.Context<HorseStable>(); }

void HorseStable::Remove(HorseController& horse) { std::erase(horses_, &horse); }

HorseController* HorseStable::NearestFree(engine::Vector3 place, float reach) const {
  HorseController* nearest = nullptr;
  float nearestDistance = reach;
  for (HorseController* horse : horses_) {
    if (horse->Rider() != nullptr) continue;
    const engine::Vector3 at = horse->Object().transform.position;
    const float distance = std::hypot(at.x - place.x, at.z - place.z);
    // A horse exactly at reach counts, and on equal distances the later one wins, so horses asking
    // about the same place and reach agree on one.
    if (distance <= nearestDistance) {
      nearest = horse;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace kit
