#include "engine/device/LocalTime.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <ratio>

namespace engine {
namespace {

constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;
constexpr std::int64_t kDaysPerYear = 365;

// Days in the year before each month starts, for a common year.
constexpr std::array<int, 12> kDaysBeforeMonth{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

constexpr bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// Days in the year before the first of `month`.
constexpr int DayOfYearStart(int month, bool leapYear) {
  return kDaysBeforeMonth[static_cast<std::size_t>(month - 1)] + (leapYear && month > 2 ? 1 : 0);
}

// Days from 0001-01-01 to the first of `month` in `year`.
constexpr std::int64_t DaysBeforeMonth(int year, int month) {
  const std::int64_t pastYears = year - 1;
  const std::int64_t yearStart = pastYears * kDaysPerYear + pastYears / 4 - pastYears / 100 + pastYears / 400;
  return yearStart + DayOfYearStart(month, IsLeapYear(year));
}

}  // namespace

std::int64_t TicksFromCivil(const CivilTime& time) {
  const int year = std::clamp(time.year, 1, 9999);
  const int month = std::clamp(time.month, 1, 12);
  const int day = std::clamp(time.day, 1, DaysInMonth(year, month));
  const std::int64_t days = DaysBeforeMonth(year, month) + day - 1;
  const std::int64_t seconds = std::int64_t{std::clamp(time.hour, 0, 23)} * 3600 +
                               std::clamp(time.minute, 0, 59) * 60 + std::clamp(time.second, 0, 59);
  const std::int64_t subsecond = std::clamp<std::int64_t>(time.subsecondTicks, 0, kTicksPerSecond - 1);
  return days * kTicksPerDay + seconds * kTicksPerSecond + subsecond;
}

CivilTime CivilFromTicks(std::int64_t ticks) {
  ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  std::int64_t days = ticks / kTicksPerDay;
  const std::int64_t timeOfDay = ticks % kTicksPerDay;

  // Peel off whole 400-, 100-, 4- and 1-year blocks. Only the last block of each kind ends in a
  // leap day, so a count of 4 (or 4 centuries) means the final day of the longer block.
  const std::int64_t cycles = days / kDaysPer400Years;
  days %= kDaysPer400Years;
  const std::int64_t centuries = std::min<std::int64_t>(days / kDaysPer100Years, 3);
  days -= centuries * kDaysPer100Years;
  const std::int64_t quads = days / kDaysPer4Years;
  days %= kDaysPer4Years;
  const std::int64_t years = std::min<std::int64_t>(days / kDaysPerYear, 3);
  days -= years * kDaysPerYear;

  CivilTime time;
  time.year = static_cast<int>(cycles * 400 + centuries * 100 + quads * 4 + years + 1);
  const int dayOfYear = static_cast<int>(days);
  const bool leapYear = IsLeapYear(time.year);
  time.month = 12;
  while (dayOfYear < DayOfYearStart(time.month, leapYear)) {
    --time.month;
  }
  time.day = dayOfYear - DayOfYearStart(time.month, leapYear) + 1;

  const std::int64_t seconds = timeOfDay / kTicksPerSecond;
  time.hour = static_cast<int>(seconds / 3600);
  time.minute = static_cast<int>(seconds / 60 % 60);
  time.second = static_cast<int>(seconds % 60);
  time.subsecondTicks = timeOfDay % kTicksPerSecond;
  return time;
}

std::int64_t LocalNowTicks() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
  // floor, not duration_cast, so a clock set before 1970 still splits into second + fraction.
  const Ticks sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
  const auto unixSeconds = static_cast<std::time_t>(wholeSeconds.count());

  std::tm local{};
  if (localtime_r(&unixSeconds, &local) == nullptr) {
    // No usable time zone: UTC is the best guess left.
    return std::clamp<std::int64_t>(kUnixEpochTicks + sinceEpoch.count(), 0, kMaxTicks);
  }
  // A leap second (tm_sec 60) clamps to 59 instead of spilling into the next minute.
  return TicksFromCivil({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec, (sinceEpoch - wholeSeconds).count()});
}

}  // namespace engine
