#include "game/GameClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/GameSettings.h"
#include "game/ads/AdClasses.h"
#include "game/controls/ControlClasses.h"
#include "game/level/LevelClasses.h"
#include "game/menus/MenuClasses.h"
#include "game/profile/ProfileClasses.h"
#include "kit/KitClasses.h"

namespace game {

// One line per subsystem; each lists its own classes in its folder.
void RegisterGameClasses(engine::ClassRegistry& registry) {
  kit::RegisterKitClasses(registry);
  registry.Add<GameSettings>();
  RegisterProfileClasses(registry);
  RegisterAdClasses(registry);
  RegisterLevelClasses(registry);
  RegisterMenuClasses(registry);
  RegisterControlClasses(registry);
}

}  // namespace game
