#pragma once
// The level catalogue: per-level texts and numbers, weapon prices, and the player's templates.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflect/DataAsset.h"

namespace engine {
class TemplateObject;
}

namespace game {

/// Read-only catalogue shared by the menus and the gameplay scene. The per-level arrays have one
/// entry per level of the story, in level order (checked when the content loads).
class GameData : public engine::DataAsset {
  ENGINE_CLASS(GameData)

  std::vector<std::string> levelObjectives;     // shown on the objective screen and the detail panel
  std::vector<std::string> levelHints;          // shown on the objective screen
  std::vector<std::string> levelName;           // shown on the detail panel
  std::vector<std::int32_t> levelCash;          // base reward in coins
  std::vector<std::int32_t> levelExperience;    // shown only
  std::vector<std::int32_t> energyCostOfLevel;  // shown only
  std::vector<std::int32_t> gunPrice;           // by weapon index
  const engine::TemplateObject* warriorWithHorse = nullptr;
  const engine::TemplateObject* warriorWithoutHorse = nullptr;
  const engine::TemplateObject* cameraWarriorWithHorse = nullptr;
  const engine::TemplateObject* cameraWarriorWithoutHorse = nullptr;
  std::vector<const engine::TemplateObject*> horseTemplates;  // one is picked per horse spawn point

  /// Number of levels the catalogue describes.
  std::int32_t LevelCount() const { return static_cast<std::int32_t>(levelObjectives.size()); }
  /// True when `index` addresses an entry of every per-level array.
  bool HasLevel(std::int32_t index) const { return index >= 0 && index < LevelCount(); }

  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace game
