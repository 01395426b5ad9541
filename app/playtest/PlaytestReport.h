#pragma once
// What the playtester found: one result per level, its report line and the summary.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelGoal.h"

namespace app {

/// How a level ended for the playtester.
enum class LevelOutcome {
  Won,
  Lost,      // the warrior or a companion died
  TimedOut,  // the level's time ran out, or no outcome came within the playtester's patience
};

/// One level played.
struct LevelResult {
  std::int32_t index = 0;                           // zero-based level index
  std::optional<game::LevelGoal> objective;    // nullopt when no objective screen came
  LevelOutcome outcome = LevelOutcome::TimedOut;
  double playSeconds = 0.0;                         // game seconds from the confirmation to the outcome
  std::int32_t coins = 0;                           // what the balance gained
  std::optional<bool> companionAlive;               // nullopt for a level without companion
};

/// "won", "lost", "timed out".
std::string_view OutcomeName(LevelOutcome outcome);
/// "defeat enemies", "reach door", "unknown".
std::string_view ObjectiveName(std::optional<game::LevelGoal> objective);
/// "level  7  reach door      won        83.4 s   340 coins  companion alive"
std::string LevelLine(const LevelResult& result);
/// "20 levels: 19 won, 1 lost, 0 timed out; 1534.2 game seconds, 11820 coins"
std::string Summary(const std::vector<LevelResult>& results);
/// True when every level was won.
bool AllWon(const std::vector<LevelResult>& results);

/// The level numbers (1-based, inclusive) of "A-B" or "N" within 1..count; nullopt when the text
/// is no such range.
struct LevelRange {
  std::int32_t first = 1;
  std::int32_t last = 1;
};
std::optional<LevelRange> ParseLevelRange(std::string_view text, std::int32_t count);

}  // namespace app
