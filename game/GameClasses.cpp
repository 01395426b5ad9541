#include "game/GameClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/GameSettings.h"
#include "game/ads/AdSettings.h"
#include "game/ads/AdsManager.h"
#include "game/level/CompanionIns.h"
#include "game/level/EnvPatchLoader.h"
#include "game/level/DoorHandle.h"
#include "game/level/DoorOpen.h"
#include "game/level/EnemyManager.h"
#include "game/level/GameStateManager.h"
#include "game/level/LeveFailWaitRadial.h"
#include "game/level/GameData.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelManager.h"
#include "game/menus/ApplyGunTexture.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/DragMouseOrbit.h"
#include "game/menus/GunSkin.h"
#include "game/menus/GunSkins.h"
#include "game/menus/LevelObjective.h"
#include "game/menus/LevelReseter.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/SniperTexture.h"
#include "game/menus/Blink.h"
#include "game/menus/CoinCounter.h"
#include "game/menus/FPSDisplay.h"
#include "game/menus/FontFix.h"
#include "game/menus/HideObject.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/MainMenu.h"
#include "game/menus/NameManager.h"
#include "game/menus/OnOffManager.h"
#include "game/menus/PrivacyPolicy.h"
#include "game/menus/RateUs.h"
#include "game/menus/SenstivitySettings.h"
#include "game/menus/Settings.h"
#include "game/menus/TextTyper.h"
#include "game/menus/Tips.h"
#include "game/menus/TopBarScript.h"
#include "game/menus/Tutorial.h"
#include "game/profile/EnergyBar.h"
#include "game/profile/PlayServices.h"
#include "game/profile/Splash.h"
#include "kit/KitClasses.h"

namespace game {

void RegisterGameClasses(engine::ClassRegistry& registry) {
  kit::RegisterKitClasses(registry);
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
           &GameStateManager::StaticClass(),
           &EnemyManager::StaticClass(),
           &DoorOpen::StaticClass(),
           &DoorHandle::StaticClass(),
           &LeveFailWaitRadial::StaticClass(),
           // menus/
           &Settings::StaticClass(),
           &SenstivitySettings::StaticClass(),
           &InfoDialoge::StaticClass(),
           &Tutorial::StaticClass(),
           &TextTyper::StaticClass(),
           &Blink::StaticClass(),
           &FPSDisplay::StaticClass(),
           &FontFix::StaticClass(),
           &HideObject::StaticClass(),
           &MainMenu::StaticClass(),
           &TopBarScript::StaticClass(),
           &NameManager::StaticClass(),
           &OnOffManager::StaticClass(),
           &RateUs::StaticClass(),
           &PrivacyPolicy::StaticClass(),
           &Tips::StaticClass(),
           &CoinCounter::StaticClass(),
           &LevelSelect::StaticClass(),
           &LevelObjective::StaticClass(),
           &LevelReseter::StaticClass(),
           &CharacterSelection::StaticClass(),
           &GunSkins::StaticClass(),
           &DragMouseOrbit::StaticClass(),
           &ApplyGunTexture::StaticClass(),
           &GunSkin::StaticClass(),
           &SniperTexture::StaticClass(),
       }) {
    registry.Add(*cls);
  }
}

}  // namespace game
