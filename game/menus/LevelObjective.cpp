/*
 * Copies one level's entries from the catalogue into the widgets of a detail panel, handing the
 * objective to a typing effect instead of setting it at once. Each widget is optional: a null one
 * is skipped and the others are still filled. The catalogue's lists are parallel, and the same
 * zero-based index reads all five.
 */
#include "game/menus/LevelObjective.h"

#include <string>

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Text.h"
#include "game/level/GameData.h"
#include "game/menus/TextTyper.h"

namespace game {

const engine::ClassInfo& LevelObjective::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<LevelObjective, engine::Component>("LevelObjective")
          .Field("missionCounterText", &LevelObjective::missionCounterText)
          .Field("objectiveText", &LevelObjective::objectiveText)
          .Field("expText", &LevelObjective::expText)
          .Field("levelCashText", &LevelObjective::levelCashText)
          .Field("energyCost", &LevelObjective::energyCost)
          .Field("gameData", &LevelObjective::gameData)
          .Field("counter", &LevelObjective::counter)
          .Operation("SetObjectiveIndex", &LevelObjective::SetObjectiveIndex)
          .Operation("StopTexting", &LevelObjective::StopTexting);
  return info;
}

void LevelObjective::SetObjectiveIndex(std::int32_t index) {
  // After the last level is won the selection asks for one level past the catalogue.
  if (gameData == nullptr || !gameData->HasLevel(index)) return;
  // The cast relies on HasLevel having turned away negative indices; that single check also
  // vouches for every list read below, so each needs an entry for every level.
  const auto i = static_cast<std::size_t>(index);
  // Set after the check, so a refused index leaves the counter naming the level whose details are
  // still displayed.
  counter = index;
  if (missionCounterText != nullptr) missionCounterText->text = gameData->levelName[i];
  if (objectiveText != nullptr) objectiveText->StartTexting(gameData->levelObjectives[i], 0.1f);
  if (expText != nullptr) expText->text = "Exp +" + std::to_string(gameData->levelExperience[i]);
  if (levelCashText != nullptr) levelCashText->text = "Reward " + std::to_string(gameData->levelCash[i]);
  if (energyCost != nullptr) energyCost->text = std::to_string(gameData->energyCostOfLevel[i]);
}

void LevelObjective::StopTexting() {
  if (objectiveText != nullptr) objectiveText->Stop();
}

}  // namespace game
