/*
 * Adds the ad service's settings asset and its manager component to the given registry.
 */
#include "game/ads/AdClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/ads/AdSettings.h"
#include "game/ads/AdsManager.h"

namespace game {

void RegisterAdClasses(engine::ClassRegistry& registry) { registry.Add<AdSettings, AdsManager>(); }

}  // namespace game
