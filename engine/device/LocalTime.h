#pragma once

#include <cstdint>

// Wall-clock dates as a single count of 100-nanosecond ticks since 0001-01-01 00:00 in the
// proleptic Gregorian calendar. No time zone is attached: a value is what a local clock read.
namespace engine {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
/// 1970-01-01 00:00, where Unix time starts.
inline constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
/// 9999-12-31 23:59:59.9999999, the last representable instant.
inline constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

/// A broken-down date and time; month and day count from 1.
struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t subsecondTicks = 0;

  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

/// Ticks for `time`; each field is first clamped to its range (year 1..9999, day within the
/// month, second 0..59, ...), so any input gives a tick count in [0, kMaxTicks].
std::int64_t TicksFromCivil(const CivilTime& time);

/// The date and time `ticks` stands for, after clamping it to [0, kMaxTicks].
CivilTime CivilFromTicks(std::int64_t ticks);

/// Now, on this machine's local clock and time zone, to the clock's resolution.
std::int64_t LocalNowTicks();

}  // namespace engine
