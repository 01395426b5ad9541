#pragma once
// Where a window frame's time goes, and what drawing the world cost: printed once a second.

#include <array>
#include <chrono>
#include <cstddef>
#include <iosfwd>

#include "app/desktop/world/WorldRenderer.h"

namespace app {

/// The three parts of a frame's time.
enum class FramePart { Engine, World, Interface };

/// Adds up each part's time and the world's draw calls and triangles; every `period` of real time
/// writes one line of averages per frame, and on destruction one for the whole run. Off (it measures
/// nothing) without a stream. The world is drawn inside the interface's pass and times itself: its
/// time is taken out of the interface's.
class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameStats(std::ostream* out, Clock::duration period = std::chrono::seconds(1));
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;
  ~FrameStats();

  /// Measures one part from now until the returned object goes.
  class Measure {
   public:
    Measure(FrameStats& stats, FramePart part);
    Measure(const Measure&) = delete;
    Measure& operator=(const Measure&) = delete;
    ~Measure();

   private:
    FrameStats& stats_;
    FramePart part_;
    Clock::time_point start_;
  };

  /// Closes a frame that drew `world` (whose time counts as the world's part).
  void EndFrame(const WorldDrawStats& world);

  /// One summary line: frames, their rate, then per frame draw calls, triangles and milliseconds.
  struct Totals {
    std::size_t frames = 0;
    double seconds = 0.0;
    std::size_t drawCalls = 0;
    std::size_t triangles = 0;
    std::array<double, 3> partSeconds{};
  };
  static void Print(std::ostream& out, const char* label, const Totals& totals);

 private:
  void Add(FramePart part, Clock::duration time);

  std::ostream* out_;
  Clock::duration period_;
  Clock::time_point periodStart_;
  Clock::time_point runStart_;
  Totals periodTotals_;
  Totals run_;
  std::array<double, 3> frame_{};
};

}  // namespace app
