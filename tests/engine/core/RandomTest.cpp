/*
 * Checks a seeded generator for repeatability, bounds, even spread and degenerate ranges. Every
 * draw advances the state of its Random object, so the expected values depend on the order of the
 * calls. Integer ranges leave out the upper bound, while the float checks accept it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(RandomTest, SeedDeterminesTheSequence) {
  Random first(123);
  Random second(123);
  Random other(124);
  int differences = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t value = first.Range(0, 1'000'000);
    EXPECT_EQ(value, second.Range(0, 1'000'000));
    // This draws from other on every pass, so the three generators stay in step for their integer
    // draws.
    differences += value != other.Range(0, 1'000'000) ? 1 : 0;
    EXPECT_EQ(first.Value(), second.Value());
    EXPECT_EQ(first.Range(-5.0f, 5.0f), second.Range(-5.0f, 5.0f));
  }
  // Two unrelated draws out of a million rarely agree, so a few chance matches are tolerated.
  EXPECT_GT(differences, 990);

  // Seed restarts the sequence rather than mixing into the current state.
  Random fresh(7);
  // Braced initializers are evaluated left to right, so expected[0] is the first draw after
  // seeding.
  const std::array<std::int32_t, 3> expected{fresh.Range(0, 100), fresh.Range(0, 100), fresh.Range(0, 100)};
  first.Seed(7);
  EXPECT_EQ(first.Range(0, 100), expected[0]);
  EXPECT_EQ(first.Range(0, 100), expected[1]);
  EXPECT_EQ(first.Range(0, 100), expected[2]);
}

// Pinned so that a change of generator or mapping, which would break every recorded seed,
// cannot slip through; these are the same on every compiler and standard library.
TEST(RandomTest, SequenceIsPinned) {
  Random random(42);
  std::vector<std::int32_t> small;
  for (int i = 0; i < 8; ++i) {
    small.push_back(random.Range(0, 1000));
  }
  EXPECT_EQ(small, (std::vector<std::int32_t>{83, 378, 680, 924, 991, 769, 719, 850}));
  // These draws continue from the eight above, so adding or removing a draw before them changes
  // both values.
  EXPECT_EQ(random.Range(kMin, kMax), 1122594417);
  EXPECT_EQ(random.Range(kMin, kMax), 357982558);
}

TEST(RandomTest, StaysWithinBounds) {
  Random random(1);
  // {-10, -9} can give only -10. The width of {kMin, kMax} is 2^32 - 1, which does not fit in 32
  // signed bits.
  const std::vector<std::array<std::int32_t, 2>> intRanges{{0, 5},           {-3, 3},          {-10, -9},
                                                           {kMax - 2, kMax}, {kMin, kMin + 2}, {kMin, kMax}};
  for (const auto& [low, high] : intRanges) {
    for (int i = 0; i < 10'000; ++i) {
      const std::int32_t value = random.Range(low, high);
      // ASSERT ends the test at the first bad value instead of reporting thousands.
      ASSERT_GE(value, low);
      ASSERT_LT(value, high);
    }
  }
  // Bounds may come in reverse order. In the last pair, high - low overflows a float to infinity,
  // yet results must stay finite and in range.
  const std::vector<std::array<float, 2>> floatRanges{
      {-2.5f, 7.25f},
      {7.25f, -2.5f},
      {1e-8f, 1.0f},
      {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};
  for (const auto& [first, second] : floatRanges) {
    const float low = std::min(first, second);
    const float high = std::max(first, second);
    for (int i = 0; i < 10'000; ++i) {
      const float value = random.Range(first, second);
      ASSERT_GE(value, low);
      ASSERT_LE(value, high);
    }
  }
  for (int i = 0; i < 10'000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
  }
}

TEST(RandomTest, SpreadsEvenlyOverBuckets) {
  constexpr int kDraws = 10'000;
  struct Case {
    const char* what;
    std::int32_t low;
    std::int32_t high;
    std::int32_t bucketWidth;
  };
  // The last span is 3 * 2^30: mapping by modulo would put half the draws in the first bucket.
  const std::vector<Case> cases{
      {"Range(0, 5)", 0, 5, 1},
      {"Range(-7, 3)", -7, 3, 2},
      {"Range(INT32_MIN, 2^30)", kMin, 1 << 30, 1 << 30},
  };
  Random random(99);
  for (const Case& c : cases) {
    std::array<int, 5> buckets{};
    // Widening comes before the subtraction because 2^30 - kMin is 3 * 2^30, too large for int32.
    // The counts are 5, 5 and 3, so five buckets are enough for every case.
    const int count = static_cast<int>((std::int64_t{c.high} - c.low) / c.bucketWidth);
    for (int i = 0; i < kDraws; ++i) {
      // Subtracting low first keeps the index from going negative: for Range(-7, 3), a draw of -4
      // gives 3 / 2, which is bucket 1.
      ++buckets[static_cast<std::size_t>((std::int64_t{random.Range(c.low, c.high)} - c.low) /
                                         c.bucketWidth)];
    }
    for (int b = 0; b < count; ++b) {
      // The tolerance is a tenth of the expected hits: 2000 give or take 200 for five buckets,
      // 3333 give or take 333 for three.
      EXPECT_NEAR(buckets[static_cast<std::size_t>(b)], kDraws / count, kDraws / count / 10)
          << c.what << " bucket " << b;
    }
  }

  std::array<int, 5> buckets{};
  for (int i = 0; i < kDraws; ++i) {
    // Value may return exactly 1, which would give index 5, so the index is capped at 4.
    ++buckets[std::min<std::size_t>(static_cast<std::size_t>(random.Value() * 5), 4)];
  }
  for (int hits : buckets) {
    EXPECT_NEAR(hits, kDraws / 5, kDraws / 50);
  }
}

TEST(RandomTest, DegenerateRangesReturnTheMinimum) {
  Random random(5);
  // Equal and reversed bounds both yield low. {7, 8} is a normal range that holds a single value.
  const std::vector<std::array<std::int32_t, 2>> cases{{5, 5}, {5, 3}, {kMax, kMin}, {7, 8}, {-1, -1}};
  for (const auto& [low, high] : cases) {
    for (int i = 0; i < 100; ++i) {
      ASSERT_EQ(random.Range(low, high), low) << "Range(" << low << ", " << high << ")";
    }
  }
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace engine
