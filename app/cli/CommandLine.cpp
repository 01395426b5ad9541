/*
 * Declares the program's commands and options with CLI11, parses the arguments and hands control
 * to the chosen command, or to the window entry when there is none. CLI11 writes the parsed values
 * into locals of Run, and StartFlags turns those shared by several commands into StartOptions.
 * Checks that CLI11 does not make itself are thrown as its own errors, so they are reported in the
 * same way. Failures end as exit statuses: parse errors in one try block, store errors and other
 * exceptions from the commands in a second.
 */
#include "app/cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <exception>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

#include "app/cli/ProfileTool.h"
#include "app/playtest/PlaytestCommand.h"
#include "app/runner/CommandTable.h"
#include "app/runner/ConditionTable.h"
#include "app/runner/Script.h"
#include "app/runner/ScriptError.h"
#include "app/runner/ScriptRunner.h"
#include "app/runner/StandardCommands.h"
#include "app/runner/StandardConditions.h"
#include "app/start/DesktopOptions.h"
#include "app/start/ExitCode.h"
#include "app/start/GameApp.h"
#include "app/start/StartOptions.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/store/StoreError.h"

namespace app {

namespace {

// The start-up options of one (sub)command, as CLI11 fills them in.
struct StartFlags {
  // CLI11 is bound to these fields by reference and writes them during the parse, so the object
  // must stay in place until the parse is over.
  std::string content;
  std::string profile;
  bool memory = false;
  std::uint64_t seed = 0;
  CLI::Option* contentOption = nullptr;  // null when the command has no such option
  CLI::Option* profileOption = nullptr;

  // Call after the parse. Content and profile are copied only if their option was given, so an
  // absent option leaves the StartOptions default while an explicitly empty value is still passed
  // on.
  StartOptions Options() const {
    StartOptions options;
    if (contentOption != nullptr && contentOption->count() > 0) options.content = content;
    if (profileOption != nullptr && profileOption->count() > 0) options.profile = profile;
    options.memory = memory;
    options.seed = seed;
    return options;
  }
};

void AddContentOption(CLI::App& command, StartFlags& flags) {
  flags.contentOption = command.add_option(
      "--content", flags.content, "Content folder (default: $WARRIOR_CONTENT, else the built-in one)");
}

void AddProfileOption(CLI::App& command, StartFlags& flags) {
  flags.profileOption =
      command.add_option("--profile", flags.profile, "Profile file (default: the user's profile)");
}

void AddGameOptions(CLI::App& command, StartFlags& flags) {
  AddContentOption(command, flags);
  AddProfileOption(command, flags);
  CLI::Option* memory =
      command.add_flag("--memory", flags.memory, "Start with an empty profile that is never saved");
  // Needs the profileOption that AddProfileOption has just set. Giving both --profile and --memory
  // is then a parse error.
  flags.profileOption->excludes(memory);
  command.add_option("--seed", flags.seed, "Seed of the random source");
}

// Reports faults on `out`, since they are the result asked for. The library is loaded only when
// the first check finds nothing, because the counts come from a loaded library.
int Validate(const StartOptions& start, std::ostream& out) {
  const std::filesystem::path folder = GameApp::ContentFolder(start);
  std::vector<std::string> messages = engine::ContentLibrary::Validate(folder, GameApp::Classes());
  if (messages.empty()) {
    try {
      const engine::ContentLibrary library = engine::ContentLibrary::Load(folder, GameApp::Classes());
      out << "content OK: " << library.BuildOrder().size() << " scenes, " << library.TemplateCount()
          << " templates, " << library.AssetCount() << " assets\n";
      return kExitOk;
    } catch (const engine::ContentError& e) {
      // Loading can still fail after a check without messages; its messages then take the place of
      // the empty list and are printed by the same loop.
      messages = e.Messages();
    }
  }
  for (const std::string& message : messages) out << message << '\n';
  return kExitFailed;
}

// The script language and the exit statuses, for `warrior run --help`.
std::string RunFooter() {
  // The help text is built from the tables that the Add functions fill, so a command or condition
  // registered there is listed with its own usage text.
  CommandTable commands;
  AddStandardCommands(commands);
  std::string text = "Script commands, one a line (# starts a comment; quote words with spaces):\n";
  for (const auto& [name, command] : commands.All()) text += "  " + command.usage + "\n";
  ConditionTable conditions;
  AddStandardConditions(conditions);
  text += "Conditions of expect and until:\n";
  for (const ConditionTable::Form& form : conditions.Forms()) text += "  " + form.usage + "\n";
  text +=
      "Time: each frame lasts --dt seconds on every clock. wait and until count them (in whole frames),\n"
      "the game clock takes them times the time scale, and sounds and the simulated ad networks run on\n"
      "them.\n";
  text +=
      "Exit status: 0 the script ran to its end, 1 an expectation failed or what a line names was not there\n"
      "when it ran, 2 a malformed line or an unknown name (found before anything runs), 3 a content error,\n"
      "4 the profile cannot be opened or saved.";
  return text;
}

int RunScript(const StartOptions& start, const std::string& file, double frameSeconds, std::ostream& out,
              std::ostream& err) {
  Script script;
  try {
    // The script is loaded before the game is opened, so a script that cannot be loaded ends here
    // without the profile being touched.
    script = Script::Load(file);
  } catch (const ScriptError& e) {
    err << e.Report() << '\n';
    return e.Exit();
  }
  int status = kExitOk;
  // Without a game, the status handed to Open is the exit status.
  const std::unique_ptr<GameApp> game = GameApp::Open(start, nullptr, err, status);
  if (!game) return status;
  {
    // The lambdas refer to `game`, so the runner must not outlive it. The block also ends the
    // runner before the final flush of `out`.
    ScriptRunner runner(game->GetEngine(), GameApp::Classes(), out,
                        {frameSeconds, [&game] { return game->SentAnalytics(); }, {},
                         [&game](std::string_view name) { return game->Content().FindTemplate(name); }});
    status = runner.Run(script, err);
    // Shut down while the runner still hears the log: destruction callbacks may write to it.
    if (const std::string failed = game->Shutdown(); !failed.empty()) {
      err << "the profile could not be saved: " << failed << '\n';
      // A failed save is printed in either case, but it sets the status only if the script
      // succeeded: a run that ended with 1 still returns 1.
      if (status == kExitOk) status = kExitStore;
    }
  }
  out.flush();
  return status;
}

}  // namespace

// The option variables are declared beside the parser because CLI11 holds references to them until
// parse has filled them in. Their values mean nothing before that call.
int CommandLine::Run(int argc, const char* const* argv) {
  CLI::App cli{
      "warrior: a third-person action game, its desktop window and its headless runner.\n"
      "Without a command, starts the game in a desktop window."};
  cli.set_version_flag("--version", std::string("warrior ") + WARRIOR_VERSION);
  cli.require_subcommand(0, 1);
  // Each command has its own StartFlags. In `run --seed 5` the seed lands in runFlags, while a
  // --seed written before `run` belongs to the desktop flags, which `run` does not read.
  StartFlags desktopFlags;
  AddGameOptions(cli, desktopFlags);
  DesktopOptions desktop;
  double quitAfter = 0.0;
  std::string screenshot;
  std::string worldScreenshot;
  std::string recordFile;
  std::string windowSize;
  CLI::Option* quitAfterOption =
      cli.add_option("--quit-after", quitAfter, "Close the window after SECONDS of real time");
  CLI::Option* screenshotOption =
      cli.add_option("--screenshot", screenshot, "Write a PNG of the window to FILE just before it closes");
  CLI::Option* worldScreenshotOption = cli.add_option(
      "--screenshot-world", worldScreenshot, "The same of the world alone, without the interface over it");
  cli.add_option("--window", windowSize, "Window size WIDTHxHEIGHT (default 1280x720)")
      ->check(CLI::Validator(
          [](std::string& text) {
            // A CLI11 validator returns an empty string for a good value and the error text
            // otherwise. The probe is thrown away, so testing the text leaves `desktop` unchanged.
            DesktopOptions probe;
            return probe.ParseWindowSize(text)
                       ? std::string()
                       : "expected WIDTHxHEIGHT, each " + std::to_string(DesktopOptions::kMinimumSize) +
                             " to " + std::to_string(DesktopOptions::kMaximumSize);
          },
          "WIDTHxHEIGHT"));
  cli.add_flag("--log", desktop.log, "Print the game's log to standard error");
  std::string windowScript;
  double windowFrameSeconds = 1.0 / 60.0;
  CLI::Option* windowScriptOption = cli.add_option(
      "--script", windowScript,
      "Drive the window with a script, as `run` does, in frames of a fixed length; beside run's commands it "
      "takes `screenshot FILE.png` and `click PATH` or `click X Y`");
  cli.add_option("--dt", windowFrameSeconds, "With --script: real seconds each frame takes (default 1/60)");
  CLI::Option* recordOption = cli.add_option(
      "--record", recordFile, "Write the play to FILE as a script that `warrior run --memory --script FILE` replays");
  cli.add_flag("--stats", desktop.stats,
               "Print the world's draw calls and triangles and where frame time goes, once a second");

  CLI::App* run = cli.add_subcommand("run", "Run the game without a window, driven by a script");
  StartFlags runFlags;
  std::string scriptFile;
  double frameSeconds = 1.0 / 60.0;
  run->add_option("--script", scriptFile, "Script to run (- for standard input)")->required();
  run->add_option("--dt", frameSeconds,
                  "Seconds each frame lasts, above 0 and at most 1 (default 1/60); see Time below");
  run->footer(RunFooter());
  AddGameOptions(*run, runFlags);

  CLI::App* playtest =
      cli.add_subcommand("playtest", "Play the story's levels headlessly as a player would; exit 1 when one cannot be won");
  StartFlags playtestFlags;
  std::string playtestLevels;
  CLI::Option* levelsOption =
      playtest->add_option("--levels", playtestLevels, "Levels to play, A-B or N (default: every level)");
  AddContentOption(*playtest, playtestFlags);
  playtest->add_option("--seed", playtestFlags.seed, "Seed of the random source");

  CLI::App* validate = cli.add_subcommand("validate", "Check every content file and print every fault");
  StartFlags validateFlags;
  AddContentOption(*validate, validateFlags);

  CLI::App* profile = cli.add_subcommand("profile", "Show or erase the stored profile");
  // Makes `profile` alone a parse error, which is why the dispatch below tests only `show` and
  // `reset`.
  profile->require_subcommand(1);
  CLI::App* show = profile->add_subcommand("show", "Print every stored key: KEY TYPE VALUE");
  StartFlags showFlags;
  AddProfileOption(*show, showFlags);
  CLI::App* reset = profile->add_subcommand("reset", "Erase every stored key, after asking");
  StartFlags resetFlags;
  bool yes = false;
  AddProfileOption(*reset, resetFlags);
  reset->add_flag("--yes", yes, "Do not ask");

  try {
    cli.parse(argc, argv);
    // An App converts to true when its subcommand was given. isfinite rejects `nan` and `inf`, and
    // throwing inside this try sends the error through the same handler as CLI11's own.
    if (*run && !(std::isfinite(frameSeconds) && frameSeconds > 0.0 &&
                  frameSeconds <= ScriptRunner::kLongestFrameSeconds)) {
      throw CLI::ValidationError("--dt", "the frame time must be above 0 and at most 1 second");
    }
    // Tested whether or not --dt was given, as the default 1/60 passes. Unlike the check for
    // `run`, it sets no upper limit.
    if (!(std::isfinite(windowFrameSeconds) && windowFrameSeconds > 0.0)) {
      throw CLI::ValidationError("--dt", "the frame time must be a positive number of seconds");
    }
    // Zero is accepted here, unlike for a frame time.
    if (quitAfterOption->count() > 0 && !(std::isfinite(quitAfter) && quitAfter >= 0.0)) {
      throw CLI::ValidationError("--quit-after", "the time must be a number of seconds, 0 or more");
    }
  } catch (const CLI::ParseError& e) {
    // --help and --version also arrive as ParseError; exit prints them to `out_` and returns 0.
    // CLI11 has various nonzero codes for errors, and all of them become kExitBadScript.
    const int status = cli.exit(e, out_, err_);
    return status == 0 ? kExitOk : kExitBadScript;
  }

  try {
    // At most one top-level command can have been given, so the order of these tests does not
    // matter. Passing them all means there was no command and the window is wanted.
    if (*run) return RunScript(runFlags.Options(), scriptFile, frameSeconds, out_, err_);
    if (*playtest) {
      // An absent --levels is passed as nullopt, which keeps it apart from an empty text.
      return RunPlaytest(playtestFlags.Options(),
                         levelsOption->count() > 0 ? std::optional<std::string>(playtestLevels) : std::nullopt,
                         out_, err_);
    }
    if (*validate) return Validate(validateFlags.Options(), out_);
    if (*show) return ProfileTool::Show(GameApp::ProfilePath(showFlags.Options()), out_, err_);
    if (*reset) return ProfileTool::Reset(GameApp::ProfilePath(resetFlags.Options()), yes, in_, out_, err_);
    // From here on the options are copied into `desktop` only if they were given, so the others
    // keep the defaults of DesktopOptions.
    if (quitAfterOption->count() > 0) desktop.quitAfter = quitAfter;
    if (screenshotOption->count() > 0) desktop.screenshot = screenshot;
    if (worldScreenshotOption->count() > 0) desktop.worldScreenshot = worldScreenshot;
    if (recordOption->count() > 0) desktop.record = recordFile;
    // The result can be ignored, because the validator has already accepted this text with the
    // same function.
    if (!windowSize.empty()) desktop.ParseWindowSize(windowSize);
    if (windowScriptOption->count() > 0) desktop.script = windowScript;
    desktop.frameSeconds = windowFrameSeconds;
    // The window entry gets the untouched `argv` beside the parsed options, so it can pass the
    // command line on to another program.
    return window_(argv, desktopFlags.Options(), desktop, out_, err_);
  } catch (const engine::StoreError& e) {
    // Store errors have an exit status of their own, so their handler stands before the general
    // one.
    err_ << e.what() << '\n';
    return kExitStore;
  } catch (const std::exception& e) {
    err_ << "warrior: " << e.what() << '\n';
    return kExitFailed;
  }
}

}  // namespace app
