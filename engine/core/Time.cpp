#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::SetTimeScale(float scale) { timeScale_ = (!std::isfinite(scale) || scale < 0.0f) ? 0.0f : scale; }

void Time::SetFixedDeltaTime(float seconds) {
  // Below a tenth of a millisecond the steps owed by one frame would be counted in millions.
  if (seconds >= 1e-4f && std::isfinite(seconds)) fixedDeltaTime_ = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0.0f && std::isfinite(seconds)) maximumDeltaTime_ = seconds;
}

void Time::BeginFrame(double realSeconds) {
  realSeconds = std::max(0.0, realSeconds);
  ++frameCount_;
  realTime_ += realSeconds;
  unscaledTime_ += realSeconds;
  unscaledDeltaTime_ = static_cast<float>(realSeconds);
  // A long stall (a debugger, a slow load) must not fast-forward the game by seconds at once.
  const double scaled = std::min(realSeconds, static_cast<double>(maximumDeltaTime_)) * timeScale_;
  deltaTime_ = static_cast<float>(scaled);
  gameTime_ += scaled;
  fixedAccumulator_ += scaled;
}

void Time::DropOwedFixedSteps() { fixedAccumulator_ = 0.0; }

bool Time::NextFixedStep() {
  // A tiny tolerance keeps a frame time that equals the fixed step from losing a step to rounding.
  if (fixedAccumulator_ + 1e-9 < fixedDeltaTime_) return false;
  fixedAccumulator_ -= fixedDeltaTime_;
  if (fixedAccumulator_ < 0.0) fixedAccumulator_ = 0.0;
  inFixedStep_ = true;
  return true;
}

}  // namespace engine
