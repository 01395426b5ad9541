#pragma once
// The level detail panel of the level selection.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class GameData;
class TextTyper;

/// Shows one level's name, typed objective, experience, reward and energy cost from the catalogue.
class LevelObjective : public engine::Component {
  ENGINE_CLASS(LevelObjective)

  engine::Text* missionCounterText = nullptr;  // the level's name
  TextTyper* objectiveText = nullptr;          // types the level's objective
  engine::Text* expText = nullptr;             // "Exp +" and the experience
  engine::Text* levelCashText = nullptr;       // "Reward " and the cash reward
  engine::Text* energyCost = nullptr;          // the energy cost, a bare number
  const GameData* gameData = nullptr;          // the level catalogue
  std::int32_t counter = 0;                    // the level last shown

  /// Fills the panel for level `index` (zero-based); an index the catalogue lacks leaves it as it is.
  void SetObjectiveIndex(std::int32_t index);
  /// Stops typing the objective.
  void StopTexting();
};

}  // namespace game
