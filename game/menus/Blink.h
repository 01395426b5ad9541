#pragma once
// A flicker: an image or text that blinks faster and faster for a moment when it is shown.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

/// Each time its object is shown, waits a random moment, then flickers its own image or text for
/// twice a random `interval` and leaves it visible.
class Blink : public engine::Component {
  ENGINE_CLASS(Blink)

  engine::Component* imageToToggle = nullptr;  // the flickering widget; its own image or text once enabled
  float interval = 1.0f;     // flicker phase length; drawn anew from [0.5, 1.2] when enabled
  bool defaultState = true;  // visibility given to the widget when enabled
  float BeforeStart = 0.0f;  // delay before flickering; drawn anew from [0, 0.5] when enabled
  std::string clip;          // sound played when the flicker starts; empty for none

  /// Waits `startDelay` scaled seconds, then flickers.
  engine::Routine Flicker(float startDelay);

 protected:
  void OnEnable() override;
};

/// Whether a flicker `t` seconds into its phase shows its widget at game clock `gameClock`: the
/// blink frequency climbs from 15 to 35 as `t` goes from 0 to 1.
bool BlinkShows(float t, double gameClock);

}  // namespace game
