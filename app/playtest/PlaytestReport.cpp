/*
 * Turns level results into report text and parses the level range given on the command line. The
 * functions keep no state: LevelLine formats one result using the two name functions, Summary and
 * AllWon fold over the whole list, and ParseLevelRange checks text against the number of levels.
 */
#include "app/playtest/PlaytestReport.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/Wrapping.h"

namespace app {

std::string_view OutcomeName(LevelOutcome outcome) {
  switch (outcome) {
    case LevelOutcome::Won:
      return "won";
    case LevelOutcome::Lost:
      return "lost";
    case LevelOutcome::TimedOut:
      break;
  }
  return "timed out";
}

std::string_view ObjectiveName(std::optional<game::LevelGoal> objective) {
  if (!objective) return "unknown";
  switch (*objective) {
    case game::LevelGoal::DefeatEnemies:
      return "defeat enemies";
    case game::LevelGoal::ReachDoor:
      return "reach door";
  }
  return "unknown";
}

// Fixed column widths keep the lines of a run aligned. The index is shown from 1, so index 6
// prints as level 7.
std::string LevelLine(const LevelResult& r) {
  const std::string companion =
      !r.companionAlive ? "no companion" : (*r.companionAlive ? "companion alive" : "companion dead");
  return fmt::format("level {:>2}  {:<14}  {:<9}  {:>7.1f} s  {:>5} coins  {}", r.index + 1,
                     ObjectiveName(r.objective), OutcomeName(r.outcome), r.playSeconds, r.coins, companion);
}

std::string Summary(const std::vector<LevelResult>& results) {
  int won = 0;
  int lost = 0;
  int timedOut = 0;
  double seconds = 0.0;
  std::int32_t coins = 0;
  for (const LevelResult& r : results) {
    won += r.outcome == LevelOutcome::Won ? 1 : 0;
    lost += r.outcome == LevelOutcome::Lost ? 1 : 0;
    timedOut += r.outcome == LevelOutcome::TimedOut ? 1 : 0;
    seconds += r.playSeconds;
    // Wrapping addition keeps an extreme total from being a signed overflow, which is undefined in
    // C++.
    coins = engine::WrappingAdd(coins, r.coins);
  }
  return fmt::format("{} level{}: {} won, {} lost, {} timed out; {:.1f} game seconds, {} coins", results.size(),
                     results.size() == 1 ? "" : "s", won, lost, timedOut, seconds, coins);
}

// An empty list counts as all won, since no result speaks against it.
bool AllWon(const std::vector<LevelResult>& results) {
  for (const LevelResult& r : results) {
    if (r.outcome != LevelOutcome::Won) return false;
  }
  return true;
}

namespace {

// Accepts a number only if it uses up the whole text, so "7x", "" and values too large for 32 bits
// give nullopt.
std::optional<std::int32_t> Number(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// "3-7" gives 3 to 7 and "5" gives 5 to 5. "7-3", "0-2", "-3" and a last level above count are
// refused.
std::optional<LevelRange> ParseLevelRange(std::string_view text, std::int32_t count) {
  const std::size_t dash = text.find('-');
  const std::optional<std::int32_t> first = Number(text.substr(0, dash));
  const std::optional<std::int32_t> last = dash == std::string_view::npos ? first : Number(text.substr(dash + 1));
  if (!first || !last || *first < 1 || *last < *first || *last > count) return std::nullopt;
  return LevelRange{*first, *last};
}

}  // namespace app
