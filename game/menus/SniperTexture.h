#pragma once
// A designer's tool: the Space key puts every skin record's textures on its renderers.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class GunSkin;

/// On the Space key, gives every material of each record's renderer j the texture `mat[j]`.
class SniperTexture : public engine::Component {
  ENGINE_CLASS(SniperTexture)

  std::vector<GunSkin*> attributes;  // the skin records

  /// Puts every record's textures on its renderers.
  void ChangeTexture();
  /// Does nothing.
  void ChangeMats(std::int32_t /*o*/) {}

 protected:
  void OnUpdate() override;
};

}  // namespace game
