/*
 * Pins down the level countdown with tables of cases: how a remaining time becomes text, and how
 * one time step changes the minutes, the seconds and that text.
 */
#include <gtest/gtest.h>

#include "game/level/LevelClock.h"

namespace game::testing {
namespace {

TEST(LevelClockTest, TextShowsZeroPaddedMinutesAndWholeSeconds) {
  struct Case {
    float minutes;
    float seconds;
    const char* text;
  };
  // Seconds are cut, not rounded (45.9 shows 45), and -0.2 still shows 00. Minutes keep a
  // fraction, so 1.5 gives 01.5.
  for (const Case& c : std::vector<Case>{
           {2, 9.5f, "02:09"}, {12, 45.9f, "12:45"}, {0, 7.01f, "00:07"}, {0, -0.2f, "00:00"}, {1.5f, 3, "01.5:03"}}) {
    EXPECT_EQ(LevelClockText(c.minutes, c.seconds), c.text) << c.minutes << " " << c.seconds;
  }
}

TEST(LevelClockTest, ASpentMinuteRestartsAt59WithoutTouchingTheText) {
  struct Case {
    float minutes, seconds, dt;
    float minutesAfter, secondsAfter;
    const char* textAfter;
  };
  // In these rows the text is rewritten when seconds start above zero: 0.25 less 0.5 is stored as
  // -0.25, and a later call settles it at 0, as the -0.01 row shows.
  for (const Case& c : std::vector<Case>{
           {2, 10.0f, 0.5f, 2, 9.5f, "02:09"},
           {2, 0.0f, 0.5f, 1, 59.0f, "kept"},
           {0, -0.01f, 0.5f, 0, 0.0f, "kept"},
           {0, 0.25f, 0.5f, 0, -0.25f, "00:00"},
       }) {
    float minutes = c.minutes;
    float seconds = c.seconds;
    std::string text = "kept";
    AdvanceLevelClock(minutes, seconds, c.dt, text);
    EXPECT_FLOAT_EQ(minutes, c.minutesAfter);
    EXPECT_FLOAT_EQ(seconds, c.secondsAfter);
    EXPECT_EQ(text, c.textAfter);
  }
  EXPECT_EQ(AdCountdownText(3), "Viewing Advertisement.... 3");
}

}  // namespace
}  // namespace game::testing
