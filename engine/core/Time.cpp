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

}  // namespace engine
