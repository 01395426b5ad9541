/*
 * Turns the words of an `ads` script line into an action that changes the shared AdSimulation.
 * PrepareAds chooses a branch or helper by the first word, and by the second for a network. The
 * words are checked and converted while the action is prepared, so the returned lambda holds plain
 * values and has no text left to parse. AdSimulation::Get() is called inside the lambdas, so
 * preparing a line changes nothing; the simulation changes when the action runs.
 */
#include "app/AdCommands.h"

#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "app/ScriptArgs.h"
#include "kit/AdSimulation.h"

namespace app {

namespace {

using Action = ScriptCommand::Action;
using kit::AdSimulation;

// One form a line, as `run --help` lists the commands.
constexpr const char* kUsage =
    "ads primary init now|never|later\n"
    "  ads primary adapters [NAME=ready|notready ...]\n"
    "  ads primary|second fill on|off [banner|interstitial|rewarded|rewardedinterstitial]\n"
    "  ads user watch|close|fail\n"
    "  ads thread main|worker\n"
    "  ads latency SECONDS";

// Has no failure path: a name that matches none of the three tests becomes RewardedInterstitial,
// so the caller must first limit the word with Choice.
kit::AdFormat FormatNamed(const std::string& name) {
  if (name == "banner") return kit::AdFormat::Banner;
  if (name == "interstitial") return kit::AdFormat::Interstitial;
  if (name == "rewarded") return kit::AdFormat::Rewarded;
  return kit::AdFormat::RewardedInterstitial;
}

// Serves both networks. With three words, as in `primary fill on`, the setting goes to the network
// as a whole; with a fourth, as in `second fill off banner`, it goes to that one format.
Action PrepareFill(const ScriptArgs& args, kit::AdNetworkId network) {
  args.RequireCount(3, 4);
  const bool fills = args.Choice(2, {"on", "off"}) == "on";
  if (args.Count() == 3) return [network, fills] { AdSimulation::Get().SetFill(network, fills); };
  const kit::AdFormat format =
      FormatNamed(args.Choice(3, {"banner", "interstitial", "rewarded", "rewardedinterstitial"}));
  return [network, format, fills] { AdSimulation::Get().SetFill(network, format, fills); };
}

Action PrepareAdapters(const ScriptArgs& args) {
  std::vector<kit::AdapterStatus> adapters;
  // With no words after `adapters` the loop does not run, and the action then installs an empty
  // list.
  for (std::size_t i = 2; i < args.Count(); ++i) {
    const std::string& word = args.Text(i);
    // The last '=' divides the word, so a name may hold one itself: `a=b=ready` gives the name
    // `a=b` and the state `ready`.
    const std::size_t equals = word.rfind('=');
    const std::string state = equals == std::string::npos ? "" : word.substr(equals + 1);
    // A word without '=' has an empty state and fails like a misspelt one; `=ready` fails for its
    // empty name.
    if (equals == 0 || (state != "ready" && state != "notready")) {
      args.Fail("an adapter is written NAME=ready or NAME=notready");
    }
    adapters.push_back(
        {word.substr(0, equals), state == "ready" ? kit::AdapterState::Ready : kit::AdapterState::NotReady});
  }
  // Replaces the whole list, so adapters set by an earlier line do not carry over.
  return [adapters] { AdSimulation::Get().primaryAdapters = adapters; };
}

Action PrepareInit(const ScriptArgs& args) {
  args.RequireCount(3, 3);
  const std::string when = args.Choice(2, {"now", "never", "later"});
  const kit::InitializationReport report = when == "now"     ? kit::InitializationReport::Now
                                           : when == "never" ? kit::InitializationReport::Never
                                                             : kit::InitializationReport::AfterDelay;
  return [report] { AdSimulation::Get().primaryInitialization = report; };
}

Action PrepareAds(ScriptRunner&, const ScriptArgs& args) {
  // The bounds cover the longest form, `primary adapters` with up to 62 adapters; the fixed forms
  // narrow them below.
  args.RequireCount(2, 64);
  const std::string subject = args.Choice(0, {"primary", "second", "user", "thread", "latency"});
  if (subject == "user") {
    args.RequireCount(2, 2);
    const std::string action = args.Choice(1, {"watch", "close", "fail"});
    const kit::ViewerAction viewer = action == "watch"   ? kit::ViewerAction::Watch
                                     : action == "close" ? kit::ViewerAction::Close
                                                         : kit::ViewerAction::FailToShow;
    return [viewer] { AdSimulation::Get().viewer = viewer; };
  }
  if (subject == "thread") {
    args.RequireCount(2, 2);
    const kit::CallbackThread thread = args.Choice(1, {"main", "worker"}) == "main"
                                           ? kit::CallbackThread::Main
                                           : kit::CallbackThread::Worker;
    return [thread] { AdSimulation::Get().primaryCallbacks = thread; };
  }
  if (subject == "latency") {
    args.RequireCount(2, 2);
    const float seconds = args.Float(1);
    if (seconds < 0.0f) args.Fail("a latency cannot be negative");
    return [seconds] { AdSimulation::Get().loadSeconds = seconds; };
  }
  if (subject == "second") {
    // Called for its check alone: `fill` is the one word the second network takes.
    args.Choice(1, {"fill"});
    return PrepareFill(args, kit::AdNetworkId::Second);
  }
  const std::string what = args.Choice(1, {"init", "adapters", "fill"});
  if (what == "init") return PrepareInit(args);
  if (what == "adapters") return PrepareAdapters(args);
  return PrepareFill(args, kit::AdNetworkId::Primary);
}

}  // namespace

void AddAdCommands(CommandTable& table) { table.Add("ads", {kUsage, false, PrepareAds}); }

}  // namespace app
