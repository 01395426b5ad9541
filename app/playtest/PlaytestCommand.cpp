/*
 * Runs a range of story levels in a headless game and turns the results into text and an exit
 * code. It opens the game, checks the range against the level count in the game data, then has one
 * Playtester play the levels in order. Results go to `out`, while progress and errors go to `err`,
 * so the report can be piped on its own.
 */
#include "app/playtest/PlaytestCommand.h"

#include <exception>
#include <ostream>

#include "app/playtest/Playtester.h"
#include "app/start/ExitCode.h"
#include "app/start/GameApp.h"
#include "engine/Engine.h"
#include "game/level/GameData.h"

namespace app {

int RunPlaytest(StartOptions start, const std::optional<std::string>& levels, std::ostream& out,
                std::ostream& err) {
  start.memory = true;
  start.profile.reset();
  int status = kExitOk;
  const std::unique_ptr<GameApp> game = GameApp::Open(start, nullptr, err, status);
  if (!game) return status;
  const auto* catalogue = game->Content().Asset<game::GameData>("GameData");
  const std::int32_t count = catalogue != nullptr ? catalogue->LevelCount() : 0;
  LevelRange range{1, count};
  if (levels) {
    // Checked before the playtester starts, so a bad range costs no playing time.
    const std::optional<LevelRange> parsed = ParseLevelRange(*levels, count);
    if (!parsed) {
      err << "--levels: expected A-B or N within 1-" << count << ", got " << *levels << '\n';
      return kExitBadScript;
    }
    range = *parsed;
  }
  std::vector<LevelResult> results;
  try {
    Playtester playtester(game->GetEngine(), {});
    playtester.Start();
    for (std::int32_t number = range.first; number <= range.last; ++number) {
      err << "playing level " << number << " (" << number - range.first + 1 << " of "
          << range.last - range.first + 1 << ")\n";
      // Levels are numbered from 1 for people and from 0 for the playtester.
      results.push_back(playtester.PlayLevel(number - 1));
      out << LevelLine(results.back()) << '\n';
      // Flushed per level, so finished results are already out if a later level throws.
      out.flush();
    }
  } catch (const std::exception& e) {
    err << "warrior playtest: " << e.what() << '\n';
    game->Shutdown();
    return kExitContent;
  }
  out << Summary(results) << '\n';
  game->Shutdown();
  return AllWon(results) ? kExitOk : kExitFailed;
}

}  // namespace app
