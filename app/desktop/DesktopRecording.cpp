#include "app/desktop/DesktopRecording.h"

#include <algorithm>
#include <string>

#include "app/desktop/DesktopError.h"
#include "engine/Engine.h"

namespace app {

namespace {

// A slow window frame runs at most this many frames; past that the game slows down instead.
constexpr int kMostFramesAtOnce = 6;

// A button held in the window stays down until let go; the replay holds it longer than any play.
constexpr const char* kHeldSeconds = "86400";

}  // namespace

DesktopRecording::DesktopRecording(const std::filesystem::path& file, engine::Engine& engine, std::uint64_t seed,
                                   double frameSeconds)
    : file_(file),
      out_(file, std::ios::binary | std::ios::trunc),
      clock_(engine.GetDevice().LocalNowTicks(), frameSeconds),
      frameSeconds_(frameSeconds) {
  if (!out_) throw DesktopError("cannot record to " + file.string() + ": the file cannot be written");
  engine.GetRandom().Seed(seed);
  engine.GetDevice().SetLocalNowTicks(clock_.Ticks());
  recorder_.emplace(out_, seed, clock_.Ticks(), engine.Store(), frameSeconds);
}

void DesktopRecording::Step(engine::Engine& engine, double realSeconds) {
  owed_ = std::min(owed_ + std::max(realSeconds, 0.0), frameSeconds_ * kMostFramesAtOnce);
  for (int i = 0; owed_ >= frameSeconds_ && !engine.QuitRequested(); ++i) {
    BeforeFrame(engine);
    engine.Step(frameSeconds_);
    AfterFrame();
    owed_ -= frameSeconds_;
  }
}

void DesktopRecording::BeforeFrame(engine::Engine& engine) {
  recorder_->BeforeFrame(engine);
  engine.GetDevice().SetLocalNowTicks(clock_.Ticks());
}

void DesktopRecording::AfterFrame() {
  clock_.Advance();
  recorder_->AfterFrame();
}

void DesktopRecording::Touch(kit::TouchButton button, bool down) {
  const std::string name(kit::TouchButtonName(button));
  recorder_->Line(down ? std::vector<std::string>{"hold", name, kHeldSeconds} : std::vector<std::string>{"release", name});
}

void DesktopRecording::Finish(engine::Engine& engine, const std::vector<kit::AnalyticsEvent>& analytics) {
  recorder_->Finish(engine.Store(), analytics);
  if (!out_) throw DesktopError("cannot record to " + file_.string() + ": writing failed");
}

}  // namespace app
