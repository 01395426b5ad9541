#pragma once
// Gives a weapon model the material of the stored skin.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Each time its object is shown, gives the renderer beside it the material of the skin stored
/// under "CurrentlySelectedSkin".
class ApplyGunTexture : public engine::Component {
  ENGINE_CLASS(ApplyGunTexture)

  std::vector<std::string> mats;  // materials by skin number

 protected:
  void OnEnable() override;
};

}  // namespace game
