#pragma once
// A local clock that moves with the frames, so a recorded run and its replay read the same dates.

#include <cmath>
#include <cstdint>

#include "engine/device/LocalTime.h"

namespace app {

/// Starts at a local date and time and moves on by a whole frame's time with each frame: the same
/// ticks for the same frame on every run, whatever the wall clock says.
class SteppedClock {
 public:
  SteppedClock(std::int64_t startTicks, double frameSeconds) : start_(startTicks), frameSeconds_(frameSeconds) {}

  /// The ticks of the frame about to run.
  std::int64_t Ticks() const {
    return start_ + std::llround(static_cast<double>(frames_) * frameSeconds_ * static_cast<double>(engine::kTicksPerSecond));
  }
  /// A frame ran.
  void Advance() { ++frames_; }

 private:
  std::int64_t start_;
  double frameSeconds_;
  std::uint64_t frames_ = 0;
};

}  // namespace app
