#pragma once
// The headless runner: plays a script against the running game, frame by frame, without a window.
//
// Every line is prepared before anything runs, so a malformed script changes nothing (not even
// the profile). Lines before the first command that runs frames act before the launch; the
// launch opens the start-up scene as the program's own start would. Frames advance by a fixed
// frame time, so a run is reproducible; a frame is never a stall, so the game clock takes the whole
// of it however long it is.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/CommandTable.h"
#include "app/runner/ConditionTable.h"
#include "app/start/SteppedClock.h"
#include "kit/analytics/AnalyticsEvent.h"

namespace engine {
class ClassRegistry;
class Engine;
class TemplateObject;
}  // namespace engine

namespace app {

class Script;

/// Runs scripts against one engine that has its scenes; the first line that runs frames launches it
/// unless a scene of the build order is open already.
class ScriptRunner {
 public:
  /// The longest frame a run takes: beyond it the fixed steps that one frame owes near the engine's
  /// cap on them, and no phone shows such frames anyway.
  static constexpr double kLongestFrameSeconds = 1.0;

  struct Options {
    /// Seconds each frame lasts, above 0 and at most kLongestFrameSeconds. Every clock counts
    /// them: wait and until, the game clock (times the time scale), sounds and the ad networks.
    double frameSeconds = 1.0 / 60.0;
    /// The analytics events sent so far; without it no event counts as sent.
    std::function<std::vector<kit::AnalyticsEvent>()> analytics;
    /// Runs after every frame: the desktop window draws it.
    std::function<void()> afterFrame = {};
    /// The content's template of a name, or null; without it no template is known.
    std::function<const engine::TemplateObject*(std::string_view)> findTemplate{};
    /// Runs before every frame: a recording of the window's play reads its input.
    std::function<void()> beforeFrame = {};
  };

  /// `out` takes what print, dump, prefs and log write.
  ScriptRunner(engine::Engine& engine, const engine::ClassRegistry& classes, std::ostream& out,
               Options options);
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;
  ~ScriptRunner();

  /// Prepares and runs every line, launching the game if no line did; writes a failure as
  /// "line N: ..." to `err` and returns the exit status (ExitCode). Leaves the engine running.
  int Run(const Script& script, std::ostream& err);

  /// The tables every line is prepared from; a kit with script hooks adds its commands here.
  CommandTable& Commands() { return commands_; }
  ConditionTable& Conditions() { return conditions_; }

  // --- For commands and conditions

  engine::Engine& GetEngine() { return engine_; }
  const engine::ClassRegistry& Classes() const { return classes_; }
  std::ostream& Out() { return out_; }
  /// The seconds each frame lasts (Options::frameSeconds).
  double FrameSeconds() const { return options_.frameSeconds; }
  /// The template named `name`, or null.
  const engine::TemplateObject* FindTemplate(std::string_view name) const {
    return options_.findTemplate ? options_.findTemplate(name) : nullptr;
  }

  /// From now on the device's local clock reads `ticks` and moves on by the frame time with each
  /// frame (a recorded run's clock, so its dates come out the same).
  void StartClock(std::int64_t ticks);

  /// Opens the start-up scene unless the game runs already; throws ScriptError (Content).
  void EnsureLaunched();
  /// Runs one frame; false, running none, once the game has asked to quit.
  bool Frame();
  /// Runs frames until `done` returns true or `seconds` of unscaled time have passed (checking
  /// before each frame); returns what `done` last said.
  bool RunUntil(const std::function<bool()>& done, double seconds);

  /// Every log line written since the run started.
  const std::vector<std::string>& LogLines() const { return logLines_; }
  /// The log lines that `log` has not shown yet; they count as shown from now on.
  std::vector<std::string> TakeUnreadLog();
  /// The analytics events sent since the run started.
  std::vector<kit::AnalyticsEvent> AnalyticsEvents() const;

  /// Reads a condition from `words[at]` on; throws ScriptError (Malformed).
  Condition ParseCondition(const ConditionTable::Words& words, std::size_t& at) {
    return conditions_.Parse(*this, words, at);
  }

 private:
  engine::Engine& engine_;
  const engine::ClassRegistry& classes_;
  std::ostream& out_;
  Options options_;
  CommandTable commands_;
  ConditionTable conditions_;
  std::vector<std::string> logLines_;
  std::size_t logShown_ = 0;
  int logSink_ = 0;
  bool launched_;  // a scene of the build order is open
  std::optional<SteppedClock> clock_;
};

}  // namespace app
