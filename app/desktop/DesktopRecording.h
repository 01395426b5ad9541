#pragma once
// `warrior --record FILE`: the window's play written down as a script the headless runner replays.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/runner/PlayRecorder.h"
#include "app/start/SteppedClock.h"
#include "kit/touch/TouchButton.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace app {

/// While recording, the game runs in whole frames of one length (as many as the real time owes, up
/// to a few a window frame, or as a script in the window steps them), with the random source seeded
/// afresh and a local clock that moves with the frames: what a replay runs too, so it comes to the
/// same end.
class DesktopRecording {
 public:
  /// Opens `file` and writes the recording's start for `engine`, which is about to launch, in
  /// frames of `frameSeconds`; throws DesktopError when the file cannot be written.
  DesktopRecording(const std::filesystem::path& file, engine::Engine& engine, std::uint64_t seed,
                   double frameSeconds);

  /// Runs the frames that `realSeconds` more of real time owes, recording the input given first.
  void Step(engine::Engine& engine, double realSeconds);
  /// Where something else runs the frames (a script in the window): records the input given, and
  /// sets the clock, before a frame of the runner's default length.
  void BeforeFrame(engine::Engine& engine);
  /// And counts the frame after it ran.
  void AfterFrame();
  /// The player just worked `widget`.
  void Widget(const engine::Component& widget) { recorder_->Widget(widget); }
  /// A key or the mouse just held the touch `button` down (`down`) or let it go.
  void Touch(kit::TouchButton button, bool down);
  /// Ends the recording with what the profile and the analytics hold now.
  void Finish(engine::Engine& engine, const std::vector<kit::AnalyticsEvent>& analytics);

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  std::optional<PlayRecorder> recorder_;
  SteppedClock clock_;
  double frameSeconds_;
  double owed_ = 0.0;  // real seconds not yet run as frames
};

}  // namespace app
