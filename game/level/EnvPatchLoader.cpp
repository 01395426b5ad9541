/*
 * Shows one piece of scenery by walking the whole patch list and switching each entry on or off,
 * so no earlier choice has to be remembered.
 */
#include "game/level/EnvPatchLoader.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace game {

const engine::ClassInfo& EnvPatchLoader::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<EnvPatchLoader, engine::Component>("EnvPatchLoader")
          .Field("patches", &EnvPatchLoader::patches)
          .Operation("HideAllPatches", &EnvPatchLoader::HideAllPatches)
          .Operation("LoadPatch", &EnvPatchLoader::LoadPatch);
  return info;
}

void EnvPatchLoader::HideAllPatches() { LoadPatch(-1); }

void EnvPatchLoader::LoadPatch(std::int32_t index) {
  for (std::size_t i = 0; i < patches.size(); ++i) {
    // The sign is tested before the cast, because -1 would turn into a huge unsigned number. With
    // three patches, index 1 gives off, on, off.
    if (patches[i] != nullptr) patches[i]->SetActive(index >= 0 && static_cast<std::size_t>(index) == i);
  }
}

}  // namespace game
