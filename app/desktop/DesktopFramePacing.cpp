#include "app/desktop/DesktopFramePacing.h"

#include <thread>

#include "app/desktop/DesktopWindow.h"

namespace app {

void DesktopFramePacing::Wait(int targetFrameRate) {
  if (!applied_ || targetFrameRate != target_) Apply(targetFrameRate);
  // A minimised window is not refreshed, so vsync stops pacing it.
  const double period = period_ == 0.0 && window_.Minimised() ? 1.0 / kFallbackFrameRate : period_;
  if (period == 0.0) return;
  const Clock::time_point now = Clock::now();
  const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
  // A frame that ran late starts the schedule again instead of hurrying the ones after it.
  deadline_ = deadline_ + step < now ? now : deadline_ + step;
  std::this_thread::sleep_until(deadline_);
}

void DesktopFramePacing::Apply(int targetFrameRate) {
  applied_ = true;
  target_ = targetFrameRate;
  if (targetFrameRate > 0) {
    window_.SetVsync(false);
    period_ = 1.0 / targetFrameRate;
  } else {
    period_ = window_.SetVsync(true) ? 0.0 : 1.0 / kFallbackFrameRate;
  }
}

}  // namespace app
