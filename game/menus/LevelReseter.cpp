/*
 * Compares the story number on opening with the one saved at the last closing and refreshes the
 * page when they differ. With the saved value still 0, a first opening on story 1 refreshes.
 */
#include "game/menus/LevelReseter.h"

#include "engine/reflect/ClassBuilder.h"
#include "game/menus/LevelSelect.h"
#include "game/profile/PrefsManager.h"

namespace game {

std::int32_t LevelReseter::mapCheckerStatic = 0;

const engine::ClassInfo& LevelReseter::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<LevelReseter, engine::Component>("LevelReseter")
          .Field("levelSel", &LevelReseter::levelSel);
  return info;
}

void LevelReseter::OnEnable() {
  if (PrefsManager::GetMap() != mapCheckerStatic && levelSel != nullptr) levelSel->InitializeLevelsPage();
}

void LevelReseter::OnDisable() { mapCheckerStatic = PrefsManager::GetMap(); }

}  // namespace game
