/*
 * Adds this folder's component classes to the caller's registry; a new profile component belongs
 * in the same list.
 */
#include "game/profile/ProfileClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/profile/EnergyBar.h"
#include "game/profile/PlayServices.h"
#include "game/profile/Splash.h"

namespace game {

void RegisterProfileClasses(engine::ClassRegistry& registry) {
  registry.Add<Splash, PlayServices, EnergyBar>();
}

}  // namespace game
