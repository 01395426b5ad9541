#pragma once
// A frame-time overlay: the smoothed frame time and rate, across the top of the screen.

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Smooths the unscaled frame time every frame and draws it, with the frame rate, in each
/// immediate-mode pass.
class FPSDisplay : public engine::Component {
  ENGINE_CLASS(FPSDisplay)

  float deltaTime = 0.0f;  // the smoothed frame time in seconds

 protected:
  void OnUpdate() override;
  void OnDraw() override;
};

/// The smoothed frame time after a frame of `frameSeconds`: a tenth of the way from `smoothed`.
float SmoothFrameTime(float smoothed, float frameSeconds);
/// Writes the overlay's text for a smoothed frame time into `out`, "16.7 ms (60 fps)", reusing its
/// storage; before the first measured frame (a time of 0 or less) the rate reads 0.
void WriteFrameTimeText(float smoothedSeconds, std::string& out);

}  // namespace game
