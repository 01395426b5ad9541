#include "game/menus/MenuClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/SenstivitySettings.h"
#include "game/menus/Settings.h"

namespace game {

void RegisterMenuClasses(engine::ClassRegistry& registry) {
  registry.Add<Settings, SenstivitySettings, InfoDialoge>();
}

}  // namespace game
