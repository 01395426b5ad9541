/*
 * Hands the menus' component classes to a class registry in a single call, with the classes given
 * as template arguments. The matching header only forward-declares the registry, so callers do not
 * pull in the menu headers included here.
 */
#include "game/menus/MenuClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/menus/ApplyGunTexture.h"
#include "game/menus/Blink.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/CoinCounter.h"
#include "game/menus/DragMouseOrbit.h"
#include "game/menus/FPSDisplay.h"
#include "game/menus/FontFix.h"
#include "game/menus/GunSkin.h"
#include "game/menus/GunSkins.h"
#include "game/menus/HideObject.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/LevelObjective.h"
#include "game/menus/LevelReseter.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/MainMenu.h"
#include "game/menus/NameManager.h"
#include "game/menus/OnOffManager.h"
#include "game/menus/PrivacyPolicy.h"
#include "game/menus/RateUs.h"
#include "game/menus/SenstivitySettings.h"
#include "game/menus/Settings.h"
#include "game/menus/SniperTexture.h"
#include "game/menus/TextTyper.h"
#include "game/menus/Tips.h"
#include "game/menus/TopBarScript.h"
#include "game/menus/Tutorial.h"

namespace game {

// A new menu component needs its header included above and its name in this list; a class left out
// is not registered by this function. Helpers that are not components, such as the sound switch
// functions, do not belong here.
void RegisterMenuClasses(engine::ClassRegistry& registry) {
  registry.Add<Settings, SenstivitySettings, InfoDialoge, Tutorial,
                TextTyper, Blink, FPSDisplay, FontFix,
                HideObject, MainMenu, TopBarScript, NameManager,
                OnOffManager, RateUs, PrivacyPolicy, Tips,
                LevelSelect, LevelObjective, LevelReseter, CharacterSelection,
                GunSkins, DragMouseOrbit, ApplyGunTexture, GunSkin,
                SniperTexture, CoinCounter>();
}

}  // namespace game
