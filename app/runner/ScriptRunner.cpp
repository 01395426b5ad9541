/*
 * Plays a script in two passes: each line is first turned into an action through the command
 * table, then the actions run in script order against the engine. An action that needs game time
 * calls back into Frame or RunUntil, which step the engine by one fixed frame time per frame. A
 * log sink gathers the engine's lines meanwhile, and a failed launch takes its message from them.
 * Failures rise as exceptions to Run, which turns them into an error text and an exit status.
 */
#include "app/runner/ScriptRunner.h"

#include <cmath>
#include <exception>
#include <limits>
#include <ostream>

#include "app/runner/Script.h"
#include "app/runner/ScriptArgs.h"
#include "app/runner/ScriptError.h"
#include "app/runner/ScriptText.h"
#include "app/runner/StandardCommands.h"
#include "app/runner/StandardConditions.h"
#include "engine/Engine.h"

namespace app {

namespace {

// Sums of fixed frame times drift by rounding; this keeps `wait 1` at 60 frames of 1/60 s.
constexpr double kTimeSlack = 1e-9;

}  // namespace

ScriptRunner::ScriptRunner(engine::Engine& engine, const engine::ClassRegistry& classes, std::ostream& out,
                           Options options)
    : engine_(engine),
      classes_(classes),
      out_(out),
      options_(std::move(options)),
      launched_(engine.Scenes().Active().BuildIndex() >= 0) {
  // The engine cuts long frames short on the game clock, for stalls; a headless frame of a chosen
  // length is none, and cut short it would leave the game behind what `wait` and the ad networks count.
  engine::Time& time = engine_.GetTime();
  if (options_.frameSeconds > time.MaximumDeltaTime()) {
    float longest = static_cast<float>(options_.frameSeconds);
    // The nearest float can lie below the wanted double: 0.7 becomes about 0.69999999, so the next
    // float up is taken to let the whole frame through.
    if (longest < options_.frameSeconds)
      longest = std::nextafter(longest, std::numeric_limits<float>::infinity());
    time.SetMaximumDeltaTime(longest);
  }
  AddStandardCommands(commands_);
  AddStandardConditions(conditions_);
  // The lines logged so far are copied before the sink is added, so the list holds the earlier
  // lines first and the later ones after them.
  logLines_ = engine_.GetLog().Lines();
  logSink_ = engine_.GetLog().AddSink([this](std::string_view line) { logLines_.emplace_back(line); });
}

// The sink captures `this`, so it must go before the runner does; the engine has to outlive the
// runner.
ScriptRunner::~ScriptRunner() { engine_.GetLog().RemoveSink(logSink_); }

int ScriptRunner::Run(const Script& script, std::ostream& err) {
  struct Prepared {
    int line;
    bool runsFrames;
    ScriptCommand::Action action;
  };
  std::vector<Prepared> prepared;
  // The line being prepared or run, for errors that carry no number of their own; 0 stands for no
  // line.
  int current = 0;
  try {
    for (const ScriptLine& line : script.Lines()) {
      current = line.number;
      const std::string& name = line.words.front().text;
      if (line.words.front().quoted)
        throw ScriptError(ScriptError::Kind::Malformed, "a command is never quoted");
      const ScriptCommand* command = commands_.Find(name);
      if (command == nullptr) {
        std::string names;
        for (const auto& [known, unused] : commands_.All()) names += (names.empty() ? "" : ", ") + known;
        throw ScriptError(ScriptError::Kind::Malformed,
                          "unknown command " + ScriptText::Mention(name) + "; commands are: " + names);
      }
      prepared.push_back(
          {line.number, command->runsFrames, command->prepare(*this, ScriptArgs(line, command->usage))});
    }
    for (const Prepared& step : prepared) {
      current = step.line;
      if (step.runsFrames) EnsureLaunched();
      step.action();
    }
    // A launch after the last line belongs to no line, so its error is reported without a number.
    current = 0;
    EnsureLaunched();
  } catch (ScriptError& e) {
    // ScriptError is itself a std::exception, so its handler has to come first. A line number it
    // already carries is kept.
    if (e.Line() == 0) e.SetLine(current);
    err << e.Report() << '\n';
    return e.Exit();
  } catch (const std::exception& e) {
    // The game itself threw: the scenario cannot go on, and the line says where it stopped.
    err << (current > 0 ? "line " + std::to_string(current) + ": " : std::string())
        << "the game failed: " << e.what() << '\n';
    return kExitFailed;
  }
  return kExitOk;
}

void ScriptRunner::EnsureLaunched() {
  if (launched_) return;
  // Set before the attempt, so a launch that failed is not tried again.
  launched_ = true;
  const std::size_t before = logLines_.size();
  if (engine_.Launch()) return;
  std::string why;
  // Only what the launch itself logged explains the failure: with 5 lines before it, the message
  // starts at index 5.
  for (std::size_t i = before; i < logLines_.size(); ++i) why += (why.empty() ? "" : "\n") + logLines_[i];
  if (why.empty()) why = "the start-up scene could not be opened";
  throw ScriptError(ScriptError::Kind::Content, why);
}

void ScriptRunner::StartClock(std::int64_t ticks) {
  clock_.emplace(ticks, options_.frameSeconds);
  engine_.GetDevice().SetLocalNowTicks(clock_->Ticks());
}

bool ScriptRunner::Frame() {
  if (engine_.QuitRequested()) return false;
  // Comparing counts before and after the step keeps a failure of an earlier frame from being
  // reported again.
  const std::uint64_t buildFailures = engine_.Scenes().BuildFailureCount();
  if (options_.beforeFrame) options_.beforeFrame();
  // The step sees the time before the advance: after StartClock(T) the first frame runs at T and
  // the second one frame time later.
  if (clock_) engine_.GetDevice().SetLocalNowTicks(clock_->Ticks());
  engine_.Step(options_.frameSeconds);
  if (clock_) clock_->Advance();
  // A scene the game loads by itself that cannot be built is a content error, whichever line waits.
  if (engine_.Scenes().BuildFailureCount() != buildFailures) {
    throw ScriptError(ScriptError::Kind::Content, engine_.Scenes().LastFailure());
  }
  if (options_.afterFrame) options_.afterFrame();
  return true;
}

bool ScriptRunner::RunUntil(const std::function<bool()>& done, double seconds) {
  const double deadline = engine_.GetTime().UnscaledTime() + seconds;
  while (true) {
    // Tested again after the last frame and before the deadline, so a condition that comes true in
    // that frame still counts. With 0 seconds it is tested once and no frame runs.
    if (done()) return true;
    if (engine_.GetTime().UnscaledTime() + kTimeSlack >= deadline || !Frame()) return false;
  }
}

std::vector<std::string> ScriptRunner::TakeUnreadLog() {
  std::vector<std::string> unread(logLines_.begin() + static_cast<std::ptrdiff_t>(logShown_),
                                  logLines_.end());
  logShown_ = logLines_.size();
  return unread;
}

std::vector<kit::AnalyticsEvent> ScriptRunner::AnalyticsEvents() const {
  return options_.analytics ? options_.analytics() : std::vector<kit::AnalyticsEvent>{};
}

}  // namespace app
