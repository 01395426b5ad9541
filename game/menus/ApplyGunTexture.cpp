/*
 * Uses the stored skin number as an index into a list of materials.
 */
#include "game/menus/ApplyGunTexture.h"

#include "engine/anim/Renderer.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& ApplyGunTexture::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<ApplyGunTexture, engine::Component>("ApplyGunTexture")
          .Field("mats", &ApplyGunTexture::mats);
  return info;
}

void ApplyGunTexture::OnEnable() {
  const std::int32_t skin = PrefsManager::GetCurrentlySelectedSkinPref();
  // The sign is tested before the cast, because -1 as an unsigned size would be huge. With 3
  // materials, skin 3 leaves the renderer as it was.
  if (skin < 0 || static_cast<std::size_t>(skin) >= mats.size()) return;
  if (auto* renderer = Object().GetComponent<engine::Renderer>()) renderer->SetMaterial(mats[static_cast<std::size_t>(skin)]);
}

}  // namespace game
