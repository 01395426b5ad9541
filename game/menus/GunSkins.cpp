/*
 * Switches a weapon model between skins by turning every skin object off and then at most one on.
 * Enabling the component takes the same path as a later choice, so opening a model also overwrites
 * the stored skin with 0.
 */
#include "game/menus/GunSkins.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& GunSkins::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<GunSkins, engine::Component>("GunSkins")
                                            .Field("guns", &GunSkins::guns)
                                            .Field("counter", &GunSkins::counter)
                                            .Operation("ActiveGun", &GunSkins::ActiveGun)
                                            .Operation("HideAll", &GunSkins::HideAll);
  return info;
}

void GunSkins::OnEnable() {
  counter = 0;
  ActiveGun(0);
}

void GunSkins::ActiveGun(std::int32_t index) {
  HideAll();
  // Stored ahead of the range check: with three skins, index 3 is still written although no skin
  // is shown.
  PrefsManager::SetCurrentlySelectedSkinPref(index);
  if (index < 0 || static_cast<std::size_t>(index) >= guns.size()) return;
  if (engine::SceneObject* skin = guns[static_cast<std::size_t>(index)]) skin->SetActive(true);
}

void GunSkins::HideAll() {
  for (engine::SceneObject* skin : guns) {
    if (skin != nullptr) skin->SetActive(false);
  }
}

}  // namespace game
