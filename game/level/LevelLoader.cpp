/*
 * Chooses the one level root that runs. Creation switches off the roots of both stories, then the
 * first frame switches one on, picked by the test switch or by the profile's map and stored index,
 * and reports the start. That order matters, since hiding after the choice would switch the chosen
 * level off again. The content check looks for the same mismatches between roots, catalogue and
 * test number ahead of play.
 */
#include "game/level/LevelLoader.h"

#include <string>

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/core/Wrapping.h"
#include "game/level/GameData.h"
#include "game/level/LevelManager.h"
#include "game/profile/PrefsManager.h"
#include "kit/analytics/AnalyticsService.h"

namespace game {

const engine::ClassInfo& LevelLoader::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<LevelLoader, engine::Component>("LevelLoader")
          .Field("levelToLoad", &LevelLoader::levelToLoad)
          .Field("environment", &LevelLoader::environment)
          .Field("levels", &LevelLoader::levels)
          .Field("testingGame", &LevelLoader::testingGame)
          .Field("levelNumber", &LevelLoader::levelNumber)
          .Field("storyTwoLevels", &LevelLoader::storyTwoLevels)
          .Field("gameData", &LevelLoader::gameData)
          .Operation("HideAllLevels", &LevelLoader::HideAllLevels);
  return info;
}

void LevelLoader::OnCreate() { HideAllLevels(); }

void LevelLoader::HideAllLevels() {
  for (engine::SceneObject* level : levels) {
    if (level != nullptr) level->SetActive(false);
  }
  for (engine::SceneObject* level : storyTwoLevels) {
    if (level != nullptr) level->SetActive(false);
  }
}

bool LevelLoader::Playable(const std::vector<engine::SceneObject*>& roots, std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= roots.size() ||
      roots[static_cast<std::size_t>(index)] == nullptr) {
    return false;
  }
  // Compares the lists' addresses, not their contents: only story one's indices are also looked up
  // in the catalogue. A story two index, or a scene without a catalogue, needs just a root that is
  // not null.
  return &roots != &levels || gameData == nullptr || gameData->HasLevel(index);
}

void LevelLoader::Activate(const std::vector<engine::SceneObject*>& roots, std::int32_t index) {
  if (!Playable(roots, index)) {
    GetEngine().GetLog().Write("Level index " + std::to_string(index) +
                               " addresses no level of this scene; playing the first level");
    // The fallback comes from story one's list whichever list was asked for; if that root cannot
    // be played either, no level is activated.
    if (!Playable(levels, 0)) return;
    levels.front()->SetActive(true);
    return;
  }
  roots[static_cast<std::size_t>(index)]->SetActive(true);
}

void LevelLoader::OnFirstFrame() {
  if (testingGame) {
    // The test number counts from 1, so 1 picks index 0. A number of 0 gives -1, which Playable
    // refuses.
    Activate(levels, engine::WrappingSub(levelNumber, 1));
  } else if (PrefsManager::GetMap() == 1) {
    levelToLoad = PrefsManager::GetCurrentLevelOfStoryOne();
    Activate(levels, levelToLoad);
  } else if (PrefsManager::GetMap() == 2) {
    levelToLoad = PrefsManager::GetCurrentLevelOfStoryTwo();
    Activate(storyTwoLevels, levelToLoad);
  }
  if (kit::AnalyticsService* analytics = kit::AnalyticsService::instance) {
    // The stored index counts from 0 and the event from 1: index 4 is sent as "5".
    const std::int32_t reported = engine::WrappingAdd(PrefsManager::GetCurrentLevelOfStoryOne(), 1);
    analytics->SendEvent("level_start", {{"level_index", std::to_string(reported)}});
  }
}

void LevelLoader::CheckContent(std::vector<std::string>& problems) const {
  if (levels.empty()) problems.push_back("/fields/levels: the scene needs at least one level root");
  bool anyHorseLevel = false;
  // Both lists share this check, so a horse level in either one sets the flag read at the end.
  const auto checkRoots = [&](const char* field, const std::vector<engine::SceneObject*>& roots) {
    for (std::size_t i = 0; i < roots.size(); ++i) {
      const LevelManager* level = roots[i] != nullptr ? roots[i]->GetComponent<LevelManager>() : nullptr;
      if (level == nullptr) {
        problems.push_back(std::string("/fields/") + field + "/" + std::to_string(i) +
                           ": is not a level root with a LevelManager");
      } else if (level->levelType == LevelType::WarriorWithHorse) {
        anyHorseLevel = true;
      }
    }
  };
  checkRoots("levels", levels);
  checkRoots("storyTwoLevels", storyTwoLevels);
  // The lower bound is tested first, so a negative number never reaches the cast, where it would
  // become a huge size.
  if (testingGame && (levelNumber < 1 || static_cast<std::size_t>(levelNumber) > levels.size())) {
    problems.push_back("/fields/levelNumber: must lie between 1 and the number of level roots");
  }
  // The remaining checks compare with the catalogue, which is optional.
  if (gameData == nullptr) return;
  if (static_cast<std::size_t>(gameData->LevelCount()) != levels.size()) {
    problems.push_back("/fields/gameData: the catalogue describes " + std::to_string(gameData->LevelCount()) +
                       " levels but the scene has " + std::to_string(levels.size()) + " level roots");
  }
  if (anyHorseLevel && gameData->horseTemplates.empty()) {
    problems.push_back("/fields/gameData: a horse level needs at least one horse template in the catalogue");
  }
}

}  // namespace game
