/*
 * Sums the time of each part of a frame, then folds finished frames into two totals, one for the
 * current period and one for the run. A Measure adds its time when it is destroyed, so it must be
 * gone before EndFrame, or its time lands in the next frame. Without a stream the clock readings,
 * sums and printing are all skipped.
 */
#include "app/desktop/world/FrameStats.h"

#include <fmt/format.h>

#include <ostream>

namespace app {

FrameStats::FrameStats(std::ostream* out, Clock::duration period)
    : out_(out), period_(period), periodStart_(Clock::now()), runStart_(periodStart_) {}

FrameStats::~FrameStats() {
  if (out_ == nullptr || run_.frames == 0) return;
  run_.seconds = std::chrono::duration<double>(Clock::now() - runStart_).count();
  Print(*out_, "stats, whole run", run_);
}

FrameStats::Measure::Measure(FrameStats& stats, FramePart part) : stats_(stats), part_(part) {
  if (stats_.out_ != nullptr) start_ = Clock::now();
}

FrameStats::Measure::~Measure() {
  if (stats_.out_ != nullptr) stats_.Add(part_, Clock::now() - start_);
}

void FrameStats::Add(FramePart part, Clock::duration time) {
  frame_[static_cast<std::size_t>(part)] += std::chrono::duration<double>(time).count();
}

void FrameStats::EndFrame(const WorldDrawStats& world) {
  if (out_ == nullptr) return;
  // The world's pass runs inside the interface's.
  frame_[static_cast<std::size_t>(FramePart::World)] += world.seconds;
  auto& interface = frame_[static_cast<std::size_t>(FramePart::Interface)];
  // An interface time of 5 ms with 2 ms of world inside leaves 3 ms; the clamp keeps a frame
  // without an interface measure from going negative.
  interface = std::max(0.0, interface - world.seconds);
  for (Totals* totals : {&periodTotals_, &run_}) {
    ++totals->frames;
    totals->drawCalls += world.drawCalls;
    totals->triangles += world.triangles;
    for (std::size_t i = 0; i < frame_.size(); ++i) totals->partSeconds[i] += frame_[i];
  }
  frame_ = {};
  const Clock::time_point now = Clock::now();
  // Tested only as a frame ends, so a period can overrun; the rate therefore uses the time that
  // really passed.
  if (now - periodStart_ < period_) return;
  periodTotals_.seconds = std::chrono::duration<double>(now - periodStart_).count();
  Print(*out_, "stats", periodTotals_);
  periodTotals_ = {};
  // Counting restarts from now, so a long stall gives one line, not a burst to catch up.
  periodStart_ = now;
}

void FrameStats::Print(std::ostream& out, const char* label, const Totals& totals) {
  if (totals.frames == 0) return;
  const double frames = static_cast<double>(totals.frames);
  const double rate = totals.seconds > 0.0 ? frames / totals.seconds : 0.0;
  out << fmt::format(
      "{}: {} frames ({:.1f} a second); per frame {:.0f} draw calls, {:.0f} triangles, "
      "engine {:.2f} ms, world {:.2f} ms, interface {:.2f} ms\n",
      label, totals.frames, rate, static_cast<double>(totals.drawCalls) / frames,
      static_cast<double>(totals.triangles) / frames, totals.partSeconds[0] * 1e3 / frames,
      totals.partSeconds[1] * 1e3 / frames, totals.partSeconds[2] * 1e3 / frames);
}

}  // namespace app
