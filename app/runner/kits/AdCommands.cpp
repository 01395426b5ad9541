/*
 * Parses the `ads` script command into an action that changes the engine's AdSimulation. Checking
 * and running are separate: the Prepare functions test the words and pick the values at once, and
 * the returned lambda just writes them when it is called. PrepareAds chooses by the first word and
 * passes the longer forms to the other Prepare functions. The lambdas hold the simulation by
 * reference, so they must not outlive the engine.
 */
#include "app/runner/kits/AdCommands.h"

#include <string>
#include <utility>
#include <vector>

#include "app/runner/CommandTable.h"
#include "app/runner/ScriptArgs.h"
#include "app/runner/ScriptRunner.h"
#include "engine/Engine.h"
#include "kit/ads/AdSimulation.h"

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

// Argument `i` as the value paired with its word in `names`; any other word fails with the usage.
template <class E>
E Pick(const ScriptArgs& args, std::size_t i, const std::vector<std::pair<std::string, E>>& names) {
  std::vector<std::string> words;
  // The accepted words come from the same list as the values, so the two cannot drift apart.
  for (const auto& [word, value] : names) words.push_back(word);
  const std::string chosen = args.Choice(i, words);
  for (const auto& [word, value] : names) {
    if (word == chosen) return value;
  }
  // Choice lets through just the words listed, so the loop finds a match; this return is there to
  // complete the function. It needs `names` to hold at least one entry.
  return names.front().second;
}

// Argument 2 is on or off and argument 3 an optional format. `ads second fill off banner` has four
// arguments and turns off banners of the second network alone; without the last word the SetFill
// without a format is called.
Action PrepareFill(AdSimulation& sim, const ScriptArgs& args, kit::AdNetworkId network) {
  args.RequireCount(3, 4);
  const bool fills = Pick<bool>(args, 2, {{"on", true}, {"off", false}});
  if (args.Count() == 3) return [&sim, network, fills] { sim.SetFill(network, fills); };
  const kit::AdFormat format =
      Pick<kit::AdFormat>(args, 3,
                          {{"banner", kit::AdFormat::Banner},
                           {"interstitial", kit::AdFormat::Interstitial},
                           {"rewarded", kit::AdFormat::Rewarded},
                           {"rewardedinterstitial", kit::AdFormat::RewardedInterstitial}});
  return [&sim, network, format, fills] { sim.SetFill(network, format, fills); };
}

// Collects the whole list before anything changes, and the action then replaces the old list
// instead of adding to it. With no NAME=STATE words the new list is empty.
Action PrepareAdapters(AdSimulation& sim, const ScriptArgs& args) {
  std::vector<kit::AdapterStatus> adapters;
  for (std::size_t i = 2; i < args.Count(); ++i) {
    const std::string& word = args.Text(i);
    // Splitting at the last equals sign lets a name contain one: a=b=ready gives the name a=b. A
    // word without the sign gets an empty state, which the next test refuses.
    const std::size_t equals = word.rfind('=');
    const std::string state = equals == std::string::npos ? "" : word.substr(equals + 1);
    // An equals sign at position 0 would mean an adapter without a name.
    if (equals == 0 || (state != "ready" && state != "notready")) {
      args.Fail("an adapter is written NAME=ready or NAME=notready");
    }
    adapters.push_back(
        {word.substr(0, equals), state == "ready" ? kit::AdapterState::Ready : kit::AdapterState::NotReady});
  }
  return [&sim, adapters] { sim.primaryAdapters = adapters; };
}

Action PrepareInit(AdSimulation& sim, const ScriptArgs& args) {
  args.RequireCount(3, 3);
  const kit::InitializationReport report =
      Pick<kit::InitializationReport>(args, 2,
                                      {{"now", kit::InitializationReport::Now},
                                       {"never", kit::InitializationReport::Never},
                                       {"later", kit::InitializationReport::AfterDelay}});
  return [&sim, report] { sim.primaryInitialization = report; };
}

Action PrepareAds(ScriptRunner& runner, const ScriptArgs& args) {
  // The settings of the engine the script drives; they live as long as it does.
  AdSimulation& sim = runner.GetEngine().Context<AdSimulation>();
  // Two is the least any form needs, so argument 1 can be read below; the branches then narrow the
  // count. The adapters form has no further limit and so takes up to 62 entries.
  args.RequireCount(2, 64);
  const std::string subject = args.Choice(0, {"primary", "second", "user", "thread", "latency"});
  if (subject == "user") {
    args.RequireCount(2, 2);
    const kit::ViewerAction viewer = Pick<kit::ViewerAction>(args, 1,
                                                             {{"watch", kit::ViewerAction::Watch},
                                                              {"close", kit::ViewerAction::Close},
                                                              {"fail", kit::ViewerAction::FailToShow}});
    return [&sim, viewer] { sim.viewer = viewer; };
  }
  if (subject == "thread") {
    args.RequireCount(2, 2);
    const kit::CallbackThread thread = Pick<kit::CallbackThread>(
        args, 1, {{"main", kit::CallbackThread::Main}, {"worker", kit::CallbackThread::Worker}});
    return [&sim, thread] { sim.primaryCallbacks = thread; };
  }
  if (subject == "latency") {
    args.RequireCount(2, 2);
    const float seconds = args.Float(1);
    // Zero is accepted.
    if (seconds < 0.0f) args.Fail("a latency cannot be negative");
    return [&sim, seconds] { sim.loadSeconds = seconds; };
  }
  if (subject == "second") {
    // Called for its check alone: the second network has no init or adapters form.
    args.Choice(1, {"fill"});
    return PrepareFill(sim, args, kit::AdNetworkId::Second);
  }
  const std::string what = args.Choice(1, {"init", "adapters", "fill"});
  if (what == "init") return PrepareInit(sim, args);
  if (what == "adapters") return PrepareAdapters(sim, args);
  return PrepareFill(sim, args, kit::AdNetworkId::Primary);
}

}  // namespace

// All forms share this one entry, so a new subject needs a branch in PrepareAds and a line in
// kUsage.
void AddAdCommands(CommandTable& table) { table.Add("ads", {kUsage, false, PrepareAds}); }

}  // namespace app
