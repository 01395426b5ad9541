/*
 * Fills the given registry in one call, the kit's classes first and then the game's own from one
 * list of class descriptions.
 */
#include "game/GameClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/GameSettings.h"
#include "game/ads/AdSettings.h"
#include "game/ads/AdsManager.h"
#include "game/level/CompanionIns.h"
#include "game/level/EnvPatchLoader.h"
#include "game/level/GameData.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelManager.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/OnOffManager.h"
#include "game/menus/SenstivitySettings.h"
#include "game/menus/Settings.h"
#include "game/profile/EnergyBar.h"
#include "game/profile/PlayServices.h"
#include "game/profile/Splash.h"
#include "kit/KitClasses.h"

namespace game {

// AdSettings and AdsManager are also what RegisterAdClasses adds, so a registry handed to both
// functions is given them twice.
void RegisterGameClasses(engine::ClassRegistry& registry) {
  kit::RegisterKitClasses(registry);
  // Holds addresses because an initializer list cannot hold references. For GameSettings,
  // AdSettings and AdsManager, StaticClass builds the description on its first call and keeps it
  // for the rest of the run.
  for (const engine::ClassInfo* cls : {
           &GameSettings::StaticClass(),
           // profile/
           &Splash::StaticClass(),
           &PlayServices::StaticClass(),
           &EnergyBar::StaticClass(),
           // ads/
           &AdSettings::StaticClass(),
           &AdsManager::StaticClass(),
           // level/
           &GameData::StaticClass(),
           &LevelManager::StaticClass(),
           &LevelLoader::StaticClass(),
           &CompanionIns::StaticClass(),
           &EnvPatchLoader::StaticClass(),
           // menus/
           &Settings::StaticClass(),
           &SenstivitySettings::StaticClass(),
           &InfoDialoge::StaticClass(),
           &OnOffManager::StaticClass(),
       }) {
    registry.Add(*cls);
  }
}

}  // namespace game
