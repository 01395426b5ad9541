#pragma once
// The level descriptor on each level root of the gameplay scene.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/level/LevelGoal.h"
#include "game/level/LevelType.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Describes one level: its time limit, cut scene, minimap, type and spawn points. On its first
/// frame (once its level root is active) it hides its spawn markers and hands itself to the level
/// controller. Its content check asks of the level what its settings promise: a time for a timed
/// level, a DoorOpen for a door level, an enemy for a fight, the companion spawn point for the level's
/// CompanionIns, and a marker of type Enemy on every enemy (else the registry never hears of it).
class LevelManager : public engine::Component {
  ENGINE_CLASS(LevelManager)

  bool useTime = true;                          // the level has a time limit
  float seconds = 59.0f;                        // seconds part of the limit
  float minutes = 0.0f;                         // minutes part of the limit
  bool haveCutScene = false;                    // the level opens with a cut scene
  bool mustWatchCutScene = false;               // the cut scene cannot be skipped
  engine::SceneObject* cutScenePath = nullptr;  // the cut scene's animated objects
  engine::SceneObject* cutSceneCam = nullptr;   // the cut scene's camera
  std::int32_t skipTime = 4;                    // seconds before a skippable cut scene may be skipped
  bool useMinimap = false;                      // the level shows the minimap
  LevelType levelType = LevelType::WarriorWithoutHorse;
  engine::SceneObject* playerInsPosition = nullptr;     // the warrior's spawn point
  engine::SceneObject* companionInsPosition = nullptr;  // carries a CompanionIns; null without companion
  std::vector<engine::SceneObject*> horseInsPositions;  // one per horse, horse levels only
  LevelGoal objective = LevelGoal::DefeatEnemies;  // how the level is won, for its content checks

  /// Hides the cut scene's objects and camera.
  void CutSceneCompleted();

  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnFirstFrame() override;

 private:
  void CheckTime(std::vector<std::string>& problems) const;
  void CheckContents(std::vector<std::string>& problems) const;
};

}  // namespace game
