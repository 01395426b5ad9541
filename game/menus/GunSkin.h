#pragma once
// One skin of a weapon, for the texture tool: renderers and the texture each of them takes.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

/// A skin record: texture `mat[j]` belongs to renderer `mesh[j]`. Held by a SniperTexture.
class GunSkin : public engine::Component {
  ENGINE_CLASS(GunSkin)

  std::vector<engine::Renderer*> mesh;  // the renderers of the skin
  std::vector<std::string> mat;         // their textures, one per renderer
};

}  // namespace game
