#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "game/ads/BackOff.h"

namespace game::testing {
namespace {

TEST(BackOffTest, DoublesFromTwoSecondsAndStopsGrowingAtSixtyFour) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  const struct {
    std::int32_t failures;
    float seconds;
  } cases[] = {
      // clang-format off
      {1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {8, 64}, {1000, 64}, {kMax, 64},
      {kMin, 64}, {-1, 64},  // the count wrapped past the largest int
      {0, 1},                // no failure counted: the formula's own start, which no failure reaches
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(BackOffSeconds(c.failures), c.seconds) << c.failures;
}

}  // namespace
}  // namespace game::testing
