/*
 * Hands the level classes to the registry in a single call, which lets content refer to them by
 * name.
 */
#include "game/level/LevelClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/level/CompanionIns.h"
#include "game/level/DoorHandle.h"
#include "game/level/DoorOpen.h"
#include "game/level/EnemyManager.h"
#include "game/level/EnvPatchLoader.h"
#include "game/level/GameData.h"
#include "game/level/GameStateManager.h"
#include "game/level/LeveFailWaitRadial.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelManager.h"
#include "game/level/vActiveEnemyFromStealth.h"

namespace game {

void RegisterLevelClasses(engine::ClassRegistry& registry) {
  // Each class listed needs its header included above; a new level class must be added in both
  // places.
  registry.Add<GameData, LevelManager, LevelLoader, CompanionIns, EnvPatchLoader, GameStateManager, EnemyManager,
               DoorOpen, DoorHandle, LeveFailWaitRadial, vActiveEnemyFromStealth>();
}

}  // namespace game
