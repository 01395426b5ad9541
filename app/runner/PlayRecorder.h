#pragma once
// Recorded play: what a person does to the game, written down as a script that does it again.
//
//   seed 7                       # the run's random seed
//   clock 638714592000000000     # its local clock at the launch
//   pref Cash int 350            # the profile it started from
//   frames 212                   # the frames between one input and the next
//   tap Canvas/MainMenu/Play     # widgets by object path, keys, axes
//   key Escape
//   axis Horizontal 1
//   frames 48
//   expect pref Cash == 450      # and at the end, what the profile and analytics held
//
// `warrior run --memory --script FILE` replays it to the same end, frame for frame.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/InputChannel.h"
#include "kit/analytics/AnalyticsEvent.h"

namespace engine {
class Component;
class Engine;
class KeyValueStore;
}  // namespace engine

namespace app {

/// Writes the recording as play goes, so a recording cut short still replays as far as it got.
class PlayRecorder {
 public:
  /// Writes the header: the seed, the local clock at the launch and every key of `profile`, as
  /// lines that prepare the same start before the launch. The keys, axes and widget inputs are
  /// watched from the start. Frames last `frameSeconds`; a replay takes the same --dt.
  PlayRecorder(std::ostream& out, std::uint64_t seed, std::int64_t clockTicks, const engine::KeyValueStore& profile,
               double frameSeconds = 1.0 / 60.0);
  PlayRecorder(const PlayRecorder&) = delete;
  PlayRecorder& operator=(const PlayRecorder&) = delete;
  ~PlayRecorder();

  /// Reads another kind of input before each frame.
  void Watch(std::unique_ptr<InputChannel> channel);
  /// Records what the channels read now; call just before a frame runs.
  void BeforeFrame(engine::Engine& engine);
  /// A frame ran.
  void AfterFrame() { ++frames_; }
  /// Records what the player just did to a widget (after it was done): a tap of a button, a
  /// toggle's new state, a slider's new value, a text field's new text. Nothing for another class.
  void Widget(const engine::Component& widget);
  /// Records one line of words, the command first (quoted as needed).
  void Line(const std::vector<std::string>& words);
  /// Ends the recording: the frames since the last input, then expectations of every key of
  /// `profile` and of the analytics events sent, so the replay checks it came to the same end.
  void Finish(const engine::KeyValueStore& profile, const std::vector<kit::AnalyticsEvent>& analytics);

  /// The script line that repeats what the player just did to `widget` (from its widget kind's
  /// gesture and state), or nullopt for a component that is no widget a player works.
  static std::optional<std::vector<std::string>> WidgetLine(const engine::Component& widget);

 private:
  void FlushFrames();

  std::ostream& out_;
  std::vector<std::unique_ptr<InputChannel>> channels_;
  std::vector<std::vector<std::string>> pending_;
  std::uint64_t frames_ = 0;  // since the last line written
  bool finished_ = false;
};

}  // namespace app
