#pragma once
// A tutorial: slides shown one after the other each time its object is shown.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/menus/WhichTutorial.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Shows its slides in order, `waitForNextTut` scaled seconds each, then stores `type` + 1 under
/// "SwipeTut" and hides its own object. Replays from the first slide whenever its object is shown
/// again. Without slides it stores `type` at once and stays shown.
class Tutorial : public engine::Component {
  ENGINE_CLASS(Tutorial)

  std::vector<engine::SceneObject*> tutorials;  // the slides, in showing order
  float waitForNextTut = 2.0f;                  // seconds each slide stays
  WhichTutorial type = WhichTutorial::MainMenu;  // the screen this sequence belongs to

  /// Hides every slide, then shows slide `index` (none when out of range).
  void ShowTutorial(std::int32_t index);
  /// Walks through the slides after the first; started when the object is shown.
  engine::Routine StartTutorial();

 protected:
  void OnEnable() override;
};

}  // namespace game
