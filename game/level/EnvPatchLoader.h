#pragma once
// Switches between alternative pieces of scenery so that one of them is shown.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Shows at most one of its patches; scene bindings call its operations.
class EnvPatchLoader : public engine::Component {
  ENGINE_CLASS(EnvPatchLoader)

  std::vector<engine::SceneObject*> patches;  // the alternative pieces of scenery

  /// Hides every patch.
  void HideAllPatches();
  /// Shows patch `index` and hides the others; an index outside the list hides them all.
  void LoadPatch(std::int32_t index);
};

}  // namespace game
