// The campaign benchmark: the whole story played by the playtester, as simulated game seconds per
// wall-clock second on one core. The goal is 10,000 times real time.
//
// It plays the campaign through the menus when the content offers the way (level selection, next
// level); otherwise every level in turn through the playtester's level choice, so it measures the
// levels' fights either way. WARRIOR_CONTENT names another content folder.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>

#include "app/playtest/Campaign.h"
#include "app/playtest/Playtester.h"
#include "app/start/GameApp.h"
#include "engine/Engine.h"
#include "game/level/GameData.h"

namespace {

int Won(const std::vector<app::LevelResult>& results) {
  int won = 0;
  for (const app::LevelResult& r : results) won += r.outcome == app::LevelOutcome::Won ? 1 : 0;
  return won;
}

// Plays the story once; returns the game seconds it took and says how it was played.
double PlayStory(bool& throughMenus, int& won, int& levels) {
  app::StartOptions options;
  options.memory = true;
  std::vector<app::LevelResult> results;
  double seconds = 0.0;
  {
    app::GameApp game(options);
    try {
      results = app::Campaign(game).Run().levels;
      throughMenus = true;
    } catch (const std::runtime_error&) {
      throughMenus = false;
    }
    seconds = game.GetEngine().GetTime().GameTime();
    game.Shutdown();
  }
  if (!throughMenus) {
    app::GameApp game(options);
    const auto* catalogue = game.Content().Asset<game::GameData>("GameData");
    app::Playtester playtester(game.GetEngine(), {});
    playtester.Start();
    results.clear();
    for (std::int32_t i = 0; i < catalogue->LevelCount(); ++i) results.push_back(playtester.PlayLevel(i));
    seconds = game.GetEngine().GetTime().GameTime();
    game.Shutdown();
  }
  won = Won(results);
  levels = static_cast<int>(results.size());
  return seconds;
}

void BM_Campaign(benchmark::State& state) {
  double gameSeconds = 0.0;
  bool throughMenus = false;
  int won = 0;
  int levels = 0;
  for (auto _ : state) gameSeconds += PlayStory(throughMenus, won, levels);
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["levels_won"] = won;
  state.counters["levels"] = levels;
  state.SetLabel(throughMenus ? "through the menus" : "each level chosen by the playtester");
}
BENCHMARK(BM_Campaign)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
