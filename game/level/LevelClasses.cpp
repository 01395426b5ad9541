#include "game/level/LevelClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/level/CompanionIns.h"
#include "game/level/EnvPatchLoader.h"
#include "game/level/GameData.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelManager.h"

namespace game {

void RegisterLevelClasses(engine::ClassRegistry& registry) {
  registry.Add<GameData, LevelManager, LevelLoader, CompanionIns, EnvPatchLoader>();
}

}  // namespace game
