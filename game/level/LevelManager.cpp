#include "game/level/LevelManager.h"

#include "game/level/GameStateManager.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/level/CompanionIns.h"

namespace game {

const engine::ClassInfo& LevelManager::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<LevelManager, engine::Component>("LevelManager")
          .Field("useTime", &LevelManager::useTime)
          .Field("seconds", &LevelManager::seconds)
          .Field("minutes", &LevelManager::minutes)
          .Field("haveCutScene", &LevelManager::haveCutScene)
          .Field("mustWatchCutScene", &LevelManager::mustWatchCutScene)
          .Field("cutScenePath", &LevelManager::cutScenePath)
          .Field("cutSceneCam", &LevelManager::cutSceneCam)
          .Field("skipTime", &LevelManager::skipTime)
          .Field("useMinimap", &LevelManager::useMinimap)
          .Field("levelType", &LevelManager::levelType)
          .Field("playerInsPosition", &LevelManager::playerInsPosition)
          .Field("companionInsPosition", &LevelManager::companionInsPosition)
          .Field("horseInsPositions", &LevelManager::horseInsPositions)
          .Operation("CutSceneCompleted", &LevelManager::CutSceneCompleted);
  return info;
}

void LevelManager::OnFirstFrame() {
  // The markers vanish; their positions and rotations stay for the spawning.
  if (playerInsPosition != nullptr) playerInsPosition->SetActive(false);
  for (engine::SceneObject* marker : horseInsPositions) {
    if (marker != nullptr) marker->SetActive(false);
  }
  if (GameStateManager* controller = GameStateManager::instance) controller->SetCurrentLevelObjective(this);
}

void LevelManager::CutSceneCompleted() {
  if (cutScenePath != nullptr) cutScenePath->SetActive(false);
  if (cutSceneCam != nullptr) cutSceneCam->SetActive(false);
}

void LevelManager::CheckContent(std::vector<std::string>& problems) const {
  if (levelType != LevelType::WarriorWithoutHorse && levelType != LevelType::WarriorWithHorse) {
    problems.push_back("/fields/levelType: must be 0 (on foot) or 1 (on horseback)");
  }
  if (playerInsPosition == nullptr)
    problems.push_back("/fields/playerInsPosition: a level needs the warrior's spawn point");
  if (companionInsPosition != nullptr && companionInsPosition->GetComponent<CompanionIns>() == nullptr) {
    problems.push_back("/fields/companionInsPosition: the companion spawn point carries no CompanionIns");
  }
  if (haveCutScene && (cutScenePath == nullptr || cutSceneCam == nullptr)) {
    problems.push_back("/fields/haveCutScene: a level with a cut scene needs cutScenePath and cutSceneCam");
  }
  if (levelType == LevelType::WarriorWithHorse) {
    if (horseInsPositions.empty())
      problems.push_back("/fields/horseInsPositions: a horse level needs a horse spawn point");
    for (std::size_t i = 0; i < horseInsPositions.size(); ++i) {
      if (horseInsPositions[i] == nullptr)
        problems.push_back("/fields/horseInsPositions/" + std::to_string(i) + ": is null");
    }
  }
}

}  // namespace game
