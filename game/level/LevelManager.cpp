/*
 * Describes one level and hands it to the level controller. On the first frame it hides spawn
 * markers and passes itself to the live controller, which takes its settings from here; the end of
 * the cut scene switches off that scene's path and camera. The larger part checks content: single
 * fields first, then the time limit, then a walk over the level's own objects to see whether its
 * goal can be reached. The checks append to one shared list, so a single run can report several
 * problems.
 */
#include "game/level/LevelManager.h"

#include "game/level/GameStateManager.h"

#include <fmt/format.h>

#include <functional>

#include "engine/physics/TriggerVolume.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/controls/MiniMapActivator.h"
#include "game/level/CompanionIns.h"
#include "game/level/DoorOpen.h"
#include "kit/character/Character.h"

namespace game {

// The table is built on the first call and kept. Its strings are the names that the problem paths
// below repeat, as in "/fields/seconds", so a renamed field must change in both.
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
          .Field("objective", &LevelManager::objective)
          .Operation("CutSceneCompleted", &LevelManager::CutSceneCompleted);
  return info;
}

namespace {

// Visits `object` and everything below it, parents first.
void ForEachBelow(const engine::SceneObject& object, const std::function<void(const engine::SceneObject&)>& visit) {
  visit(object);
  for (const auto& child : object.Children()) ForEachBelow(*child, visit);
}

bool IsEnemy(const engine::SceneObject& object) {
  const auto* character = object.GetComponent<kit::Character>();
  return character != nullptr && character->side == kit::CharacterSide::Enemies;
}

bool HasEnemyMarker(const engine::SceneObject& object) {
  // Looks through the whole component list, so that a marker of another type ahead of the Enemy
  // one does not hide it.
  for (const auto& component : object.Components()) {
    const auto* marker = dynamic_cast<const MiniMapActivator*>(component.get());
    if (marker != nullptr && marker->npcType == NPCType::Enemy) return true;
  }
  return false;
}

// A door the warrior can walk into: a DoorOpen beside a trigger volume that notices the warrior.
bool IsWarriorDoor(const engine::SceneObject& object) {
  if (object.GetComponent<DoorOpen>() == nullptr) return false;
  const auto* volume = object.GetComponent<engine::TriggerVolume>();
  return volume != nullptr && volume->Accepts("Player");
}

}  // namespace

void LevelManager::OnFirstFrame() {
  // The markers vanish; their positions and rotations stay for the spawning.
  if (playerInsPosition != nullptr) playerInsPosition->SetActive(false);
  for (engine::SceneObject* marker : horseInsPositions) {
    if (marker != nullptr) marker->SetActive(false);
  }
  // Comes last because the controller may spawn the warrior during this call, when the level has
  // no cut scene. Without a live controller only the markers are hidden.
  if (GameStateManager* controller = GameStateManager::instance) controller->SetCurrentLevelObjective(this);
}

// Touches only the cut scene's own objects; the controller's operation of the same name is not
// called from here.
void LevelManager::CutSceneCompleted() {
  if (cutScenePath != nullptr) cutScenePath->SetActive(false);
  if (cutSceneCam != nullptr) cutSceneCam->SetActive(false);
}

void LevelManager::CheckContent(std::vector<std::string>& problems) const {
  // The enum is filled from content, so it can hold a number that matches neither enumerator.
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
    // An empty list gives the one problem above and skips this loop; otherwise each null entry is
    // reported under its own index.
    for (std::size_t i = 0; i < horseInsPositions.size(); ++i) {
      if (horseInsPositions[i] == nullptr)
        problems.push_back("/fields/horseInsPositions/" + std::to_string(i) + ": is null");
    }
  }
  CheckTime(problems);
  CheckContents(problems);
}

void LevelManager::CheckTime(std::vector<std::string>& problems) const {
  // The negated comparison also catches NaN, for which every ordered comparison is false; `seconds
  // < 0` would let it pass.
  if (!(seconds >= 0.0f)) problems.push_back(fmt::format("/fields/seconds: {} cannot be negative", seconds));
  if (!(minutes >= 0.0f)) problems.push_back(fmt::format("/fields/minutes: {} cannot be negative", minutes));
  // Either part is enough: 0 minutes and 30 seconds pass, 0 and 0 are reported.
  if (useTime && !(minutes > 0.0f || seconds > 0.0f)) {
    problems.push_back("/fields/useTime: a timed level needs a time; its minutes and seconds are both 0");
  }
}

void LevelManager::CheckContents(std::vector<std::string>& problems) const {
  const auto kind = static_cast<std::int32_t>(objective);
  // An unknown goal ends the check here, because the counts below have meaning only for a known
  // one.
  if (kind < 0 || kind > 1) {
    problems.push_back(fmt::format("/fields/objective: {} is no objective; 0 defeat the enemies, 1 reach a door", kind));
    return;
  }
  std::size_t enemies = 0;
  std::size_t doors = 0;
  // One walk, starting with the level root itself, gathers both counts and reports misplaced
  // objects on the way.
  ForEachBelow(Object(), [&](const engine::SceneObject& object) {
    if (IsEnemy(object)) {
      // Counted even when its marker is missing, so such an enemy yields the marker problem but
      // not also the "needs an enemy" one.
      ++enemies;
      if (!HasEnemyMarker(object)) {
        problems.push_back("/fields/objective: the enemy " + object.Path() +
                           " carries no MiniMapActivator of type Enemy, so the registry never counts it");
      }
    }
    if (IsWarriorDoor(object)) ++doors;
    // When the level names no companion point, this pointer is null and equals no object's
    // address, so each CompanionIns found is reported.
    if (object.GetComponent<CompanionIns>() != nullptr && &object != companionInsPosition) {
      problems.push_back("/fields/companionInsPosition: the companion spawn point " + object.Path() +
                         " is not the level's, so its companion never comes");
    }
  });
  // Only the chosen goal's count must be above 0; a door level may have enemies and an enemy level
  // may have doors.
  if (objective == LevelGoal::ReachDoor && doors == 0) {
    problems.push_back("/fields/objective: a door level needs a DoorOpen beside a trigger volume that notices the Player");
  }
  if (objective == LevelGoal::DefeatEnemies && enemies == 0) {
    problems.push_back("/fields/objective: a level won by defeating its enemies needs an enemy");
  }
}

}  // namespace game
