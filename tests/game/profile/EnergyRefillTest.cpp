/*
 * Checks the two energy rules as plain functions, with no engine or clock, at their limits. The
 * first turns whole hours into a new energy value, or into nothing when there is no change to
 * store; the second says whether the wait for one point is over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/device/LocalTime.h"
#include "game/profile/EnergyRefill.h"

namespace game::testing {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(EnergyRefillTest, WholeHoursAddPointsUntilElevenFillTheBar) {
  // The largest hour count must be compared in 64 bits: cut to 32 bits it would be -1 and change
  // nothing.
  const struct {
    std::int32_t energy;
    std::int64_t hours;
    std::optional<std::int32_t> expected;
  } cases[] = {
      {4, 0, std::nullopt},
      {4, -3, std::nullopt},  // a clock set back changes nothing
      {4, 1, 5},
      {4, 10, 14},  // past full: energy gates nothing
      {4, 11, 10},
      {25, 11, 10},
      {4, std::numeric_limits<std::int64_t>::max(), 10},
      {kMax, 1, std::numeric_limits<std::int32_t>::min()},  // wraps, as every counter does
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnergyAfterHours(c.energy, c.hours), c.expected)
        << c.energy << " after " << c.hours << " hours";
  }
}

TEST(EnergyRefillTest, APointIsDueOnlyOnceMoreThanTheWaitHasPassed) {
  constexpr std::int64_t kSecond = engine::kTicksPerSecond;
  // The comparison is strict, so exactly five seconds are not enough and one more tick is. The
  // last case needs the wait turned into ticks in 64 bits.
  const struct {
    std::int64_t elapsed;
    std::int32_t wait;
    bool due;
  } cases[] = {
      {5 * kSecond, 5, false},
      {5 * kSecond + 1, 5, true},
      {-kSecond, 5, false},
      {0, 0, false},
      {1, 0, true},
      {0, -1, true},
      {std::numeric_limits<std::int64_t>::max(), kMax, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EnergyPointDue(c.elapsed, c.wait), c.due) << c.elapsed << " " << c.wait;
}

}  // namespace
}  // namespace game::testing
