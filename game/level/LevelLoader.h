#pragma once
// Picks the level to play in the gameplay scene and brings its root to life.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameData;

/// Hides every level root when created; on its first frame activates the one the profile names
/// (or the test switch's) and reports the level start to analytics.
///
/// A stored level index that addresses no level root or catalogue entry (a profile from another
/// build, or edited by hand) plays the story's first level instead, with a line in the app's log.
class LevelLoader : public engine::Component {
  ENGINE_CLASS(LevelLoader)

  std::int32_t levelToLoad = 0;                      // the level index taken from the profile
  engine::SceneObject* environment = nullptr;        // the scene's scenery; nothing uses it here
  std::vector<engine::SceneObject*> levels;          // story one's level roots, element i = level index i
  bool testingGame = false;                          // play `levelNumber` instead of the profile's level
  std::int32_t levelNumber = 1;                      // 1-based level played under the test switch
  std::vector<engine::SceneObject*> storyTwoLevels;  // story two's level roots; none in this story's scene
  const GameData* gameData = nullptr;                // the catalogue whose entries the level must have

  /// Deactivates every level root.
  void HideAllLevels();

  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  bool Playable(const std::vector<engine::SceneObject*>& roots, std::int32_t index) const;
  void Activate(const std::vector<engine::SceneObject*>& roots, std::int32_t index);
};

}  // namespace game
