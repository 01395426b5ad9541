#pragma once
// Re-shows the level selection's page when the chosen story changed since it was last open.

#include <cstdint>

#include "engine/scene/Component.h"

namespace game {

class LevelSelect;

/// When shown, re-shows `levelSel`'s page if "Map" differs from the story remembered when a reseter
/// was last hidden.
class LevelReseter : public engine::Component {
  ENGINE_CLASS(LevelReseter)

  LevelSelect* levelSel = nullptr;  // the level selection whose page it re-shows

  /// The story number remembered when a reseter was last hidden; 0 at start. A static of the
  /// process: it outlives scene loads, as the screens that compare with it expect.
  static std::int32_t mapCheckerStatic;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
