/*
 * Walks the skin records on a Space press and puts each record's textures on its renderers,
 * pairing the two lists by position.
 */
#include "game/menus/SniperTexture.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/Renderer.h"
#include "engine/reflect/ClassBuilder.h"
#include "game/menus/GunSkin.h"

namespace game {

const engine::ClassInfo& SniperTexture::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<SniperTexture, engine::Component>("SniperTexture")
          .Field("attributes", &SniperTexture::attributes)
          .Operation("ChangeTexture", &SniperTexture::ChangeTexture)
          .Operation("ChangeMats", &SniperTexture::ChangeMats);
  return info;
}

void SniperTexture::OnUpdate() {
  if (GetEngine().GetDevice().KeyDown(engine::Key::Space)) ChangeTexture();
}

void SniperTexture::ChangeTexture() {
  for (const GunSkin* record : attributes) {
    if (record == nullptr) continue;
    // The lists may differ in length, and only complete pairs are used: with three renderers and
    // two textures, the third renderer keeps what it had.
    const std::size_t count = std::min(record->mesh.size(), record->mat.size());
    for (std::size_t j = 0; j < count; ++j) {
      engine::Renderer* renderer = record->mesh[j];
      // An empty slot is skipped without shifting the rest, so renderer j still gets texture j.
      if (renderer == nullptr) continue;
      // Every material of the renderer gets the same texture; m picks the material slot and j the
      // texture.
      for (std::size_t m = 0; m < renderer->materials.size(); ++m) {
        renderer->SetMainTexture(static_cast<int>(m), record->mat[j]);
      }
    }
  }
}

}  // namespace game
