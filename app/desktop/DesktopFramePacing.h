#pragma once
// How fast the desktop window runs frames.

#include <chrono>

namespace app {

class DesktopWindow;

/// Paces frames at the engine's target frame rate by sleeping; without one, by the display's refresh
/// (vsync); and where the driver has no vsync, or the window is minimised, by sleeping at 60 per second.
class DesktopFramePacing {
 public:
  explicit DesktopFramePacing(DesktopWindow& window) : window_(window) {}

  /// Waits until the next frame is due; `targetFrameRate` is the engine's (-1: as fast as allowed).
  void Wait(int targetFrameRate);

  /// The rate used without a target and without vsync: a window must not redraw as fast as the CPU can.
  static constexpr double kFallbackFrameRate = 60.0;

 private:
  using Clock = std::chrono::steady_clock;

  void Apply(int targetFrameRate);

  DesktopWindow& window_;
  bool applied_ = false;
  int target_ = 0;
  double period_ = 0.0;  // seconds between frames; 0 when vsync paces them
  Clock::time_point deadline_ = Clock::now();
};

}  // namespace app
