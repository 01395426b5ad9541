/*
 * Checks the conversion between calendar fields and ticks, which count ten-millionths of a second
 * from the start of year 1 to the end of year 9999. Fixed dates anchor the scale, and a walk over
 * the whole calendar compares both directions with separately computed dates. The remaining tests
 * cover leap years, clamping and the current local time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/device/LocalTime.h"

namespace engine {

// Has to be in the namespace of CivilTime for the test framework to find it, hence its place
// outside the unnamed namespace.
void PrintTo(const CivilTime& time, std::ostream* out) {
  *out << time.year << "-" << time.month << "-" << time.day << " " << time.hour << ":" << time.minute << ":"
       << time.second << "+" << time.subsecondTicks;
}

namespace {

TEST(LocalTimeTest, KnownDatesConvertBothWays) {
  struct Case {
    CivilTime civil;
    std::int64_t ticks;
  };
  const std::vector<Case> cases{
      {{1, 1, 1, 0, 0, 0, 0}, 0},
      {{1970, 1, 1, 0, 0, 0, 0}, 621'355'968'000'000'000},
      {{2000, 1, 1, 0, 0, 0, 0}, 630'822'816'000'000'000},
      {{2024, 2, 29, 12, 34, 56, 0}, 638'448'068'960'000'000},  // Unix time 1709210096.
      {{9999, 12, 31, 23, 59, 59, 9'999'999}, 3'155'378'975'999'999'999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TicksFromCivil(c.civil), c.ticks);
    EXPECT_EQ(CivilFromTicks(c.ticks), c.civil);
  }
  // The constants are compared with the 1970 row and the last row, so the order of the table
  // matters.
  EXPECT_EQ(kUnixEpochTicks, cases[1].ticks);
  EXPECT_EQ(kMaxTicks, cases.back().ticks);
}

// Walks every day of the calendar with its own month arithmetic, at a different time of day each
// day, so any slip at a month, year or century boundary shows up.
TEST(LocalTimeTest, EveryDayRoundTrips) {
  CivilTime expected{1, 1, 1, 0, 0, 0, 0};
  std::int64_t day = 0;
  for (;; ++day) {
    // The multiplier shares no factor with 86,400, so the time of day takes a new value on each of
    // 86,400 successive days before repeating. Day 1 gets 7919 seconds, which is 02:11:59.
    const std::int64_t secondOfDay = day * 7919 % 86'400;
    expected.hour = static_cast<int>(secondOfDay / 3600);
    expected.minute = static_cast<int>(secondOfDay / 60 % 60);
    expected.second = static_cast<int>(secondOfDay % 60);
    // There are fewer days than ticks in a second, so this is simply the day number and differs
    // for each day.
    expected.subsecondTicks = day % kTicksPerSecond;
    const std::int64_t ticks = day * kTicksPerDay + secondOfDay * kTicksPerSecond + expected.subsecondTicks;
    const CivilTime civil = CivilFromTicks(ticks);
    // Stops at the first mismatch, since one slip could otherwise repeat for millions of days.
    ASSERT_EQ(civil, expected) << "day " << day;
    ASSERT_EQ(TicksFromCivil(civil), ticks) << "day " << day;

    // Leaves before the day counter moves on, so it ends as the zero-based index of the last day
    // and the total is one more.
    if (expected.year == 9999 && expected.month == 12 && expected.day == 31) {
      break;
    }
    const int year = expected.year;
    const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    const int monthLength[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (++expected.day > monthLength[expected.month - 1]) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
  EXPECT_EQ(day + 1, 3'652'059);
}

TEST(LocalTimeTest, LeapYearsFollowTheGregorianRule) {
  struct Case {
    int year;
    bool leap;
  };
  const std::vector<Case> cases{{1900, false}, {2000, true},  {2004, true},
                                {2023, false}, {2100, false}, {2400, true}};
  for (const Case& c : cases) {
    // The distance between two New Years gives the length of the year without asking for the leap
    // rule directly.
    const std::int64_t length =
        TicksFromCivil({c.year + 1, 1, 1, 0, 0, 0, 0}) - TicksFromCivil({c.year, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(length, (c.leap ? 366 : 365) * kTicksPerDay) << c.year;
    const CivilTime afterFebruary28 =
        CivilFromTicks(TicksFromCivil({c.year, 2, 28, 0, 0, 0, 0}) + kTicksPerDay);
    EXPECT_EQ(afterFebruary28.month, c.leap ? 2 : 3) << c.year;
  }
}

TEST(LocalTimeTest, OutOfRangeInputIsClamped) {
  struct Case {
    CivilTime input;
    CivilTime clamped;
  };
  // Each field is clamped on its own and nothing carries over: month 13 becomes December of the
  // same year. The day is limited by the length of the month, so 30 February 2023 becomes the
  // 28th.
  const std::vector<Case> cases{
      {{2023, 2, 30, 0, 0, 0, 0}, {2023, 2, 28, 0, 0, 0, 0}},
      {{2024, 13, 0, 24, 60, 60, kTicksPerSecond}, {2024, 12, 1, 23, 59, 59, kTicksPerSecond - 1}},
      {{0, -5, 1, -1, -1, -1, -1}, {1, 1, 1, 0, 0, 0, 0}},
      {{10'000, 1, 1, 0, 0, 0, 0}, {9999, 1, 1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TicksFromCivil(c.input), TicksFromCivil(c.clamped));
  }
  // Ticks outside the range go to the nearest end of it.
  EXPECT_EQ(CivilFromTicks(-1), CivilFromTicks(0));
  EXPECT_EQ(CivilFromTicks(std::numeric_limits<std::int64_t>::max()), CivilFromTicks(kMaxTicks));
}

TEST(LocalTimeTest, NowIsWithinAZoneOffsetOfUtc) {
  const auto utcTicks =
      kUnixEpochTicks +
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
          std::chrono::system_clock::now().time_since_epoch())
          .count();
  // Zone offsets run from -12:00 to +14:00.
  const std::int64_t hour = 3600 * kTicksPerSecond;
  // Read after the UTC time. The extra hour allowed on either side easily covers the moment
  // between the two readings.
  const std::int64_t local = LocalNowTicks();
  EXPECT_GT(local, utcTicks - 13 * hour);
  EXPECT_LT(local, utcTicks + 15 * hour);
}

}  // namespace
}  // namespace engine
