#pragma once
// The skins of one weapon model on the weapon screen.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Shows one skin object of its weapon at a time, skin 0 each time the model is shown, and stores
/// the skin shown under "CurrentlySelectedSkin" (one value for all weapons).
class GunSkins : public engine::Component {
  ENGINE_CLASS(GunSkins)

  std::vector<engine::SceneObject*> guns;  // one object per skin, skin 0 first
  std::int32_t counter = 0;                // reset when shown; read by nothing

  /// Hides every skin, stores `index` and shows skin `index` (none when out of range).
  void ActiveGun(std::int32_t index);
  /// Hides every skin.
  void HideAll();

 protected:
  void OnEnable() override;
};

}  // namespace game
