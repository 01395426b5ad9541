/*
 * Checks the playtest's helpers by value: reading a range of levels, writing results as text and
 * turning a wished direction into stick input. Ranges and steering run through tables whose
 * failures name the case. The report lines are compared as whole strings, so column widths and
 * spacing count as part of the format.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/playtest/PlayerBot.h"
#include "app/playtest/PlaytestReport.h"

namespace app {
namespace {

TEST(ParseLevelRangeTest, TakesARangeOrOneLevelWithinTheStory) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> range;
  };
  // Levels count from 1 and both ends belong to the range. Refused are ends outside 1 to 20, a
  // reversed range, missing or extra numbers, a leading space and a number too large for an int.
  const Case cases[] = {
      {"1-20", std::pair{1, 20}}, {"7", std::pair{7, 7}},  {"5-5", std::pair{5, 5}}, {"20", std::pair{20, 20}},
      {"0-3", std::nullopt},      {"3-21", std::nullopt},  {"9-4", std::nullopt},    {"", std::nullopt},
      {"-", std::nullopt},        {"3-", std::nullopt},    {"a-b", std::nullopt},    {"2-3-4", std::nullopt},
      {"99999999999", std::nullopt}, {" 3", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<LevelRange> got = ParseLevelRange(c.text, 20);
    // Has to stop the case on a mismatch, because the expected range is dereferenced below.
    ASSERT_EQ(got.has_value(), c.range.has_value());
    if (got) {
      EXPECT_EQ(std::pair(got->first, got->last), *c.range);
    }
  }
}

TEST(PlaytestReportTest, OneLineALevelAndASummary) {
  // The stored level counts from 0 and prints one higher, so 4 becomes "level  5". A missing goal
  // prints as unknown, and a missing companion state as no companion.
  const std::vector<LevelResult> results = {
      {4, game::LevelGoal::DefeatEnemies, LevelOutcome::Won, 83.44, 260, true},
      {6, game::LevelGoal::ReachDoor, LevelOutcome::TimedOut, 240.0, 0, std::nullopt},
      {19, std::nullopt, LevelOutcome::Lost, 12.0, 0, false},
  };
  EXPECT_EQ(LevelLine(results[0]), "level  5  defeat enemies  won           83.4 s    260 coins  companion alive");
  EXPECT_EQ(LevelLine(results[1]), "level  7  reach door      timed out    240.0 s      0 coins  no companion");
  EXPECT_EQ(LevelLine(results[2]), "level 20  unknown         lost          12.0 s      0 coins  companion dead");
  // The times add up before rounding: 83.44 + 240 + 12 = 335.44, printed as 335.4.
  EXPECT_EQ(Summary(results), "3 levels: 1 won, 1 lost, 1 timed out; 335.4 game seconds, 260 coins");
  EXPECT_FALSE(AllWon(results));
  EXPECT_TRUE(AllWon({results[0]}));
}

TEST(SteerTowardTest, TheStickIsSeenFromTheCamera) {
  struct Case {
    engine::Vector3 toward;
    float cameraYaw;
    float horizontal, vertical, turn;
  };
  // Distance sets the pace up to a limit of 1: 0.5 away gives 0.5, 5 away gives 1. For (1, 0, 10)
  // the length is about 10.05, hence 0.0995 and 0.995; that is under 6 degrees off, so no turn.
  // The zero vector has to give zeros, which a plain division by its length would not.
  const Case cases[] = {
      {{0, 0, 5}, 0.0f, 0.0f, 1.0f, 0.0f},         // straight ahead, full pace
      {{0, 0, 0.5f}, 0.0f, 0.0f, 0.5f, 0.0f},      // a short way: half pace
      {{3, 0, 0}, 0.0f, 1.0f, 0.0f, 1.0f},         // to the right, and the camera turns after it
      {{0, 0, 4}, 90.0f, -1.0f, 0.0f, -1.0f},      // the camera looks along +x: +z is to its left
      {{0, 0, -2}, 180.0f, 0.0f, 1.0f, 0.0f},      // behind the world's axes, ahead of the camera
      {{1, 0, 10}, 0.0f, 0.0995f, 0.995f, 0.0f},   // a few degrees off: the camera stays
      {{0, 0, 0}, 30.0f, 0.0f, 0.0f, 0.0f},        // nowhere to go
  };
  for (const Case& c : cases) {
    const Steer steer = SteerToward(c.toward, c.cameraYaw);
    EXPECT_NEAR(steer.horizontal, c.horizontal, 1e-3f) << c.toward.x << "," << c.toward.z << " at " << c.cameraYaw;
    EXPECT_NEAR(steer.vertical, c.vertical, 1e-3f) << c.toward.x << "," << c.toward.z << " at " << c.cameraYaw;
    EXPECT_NEAR(steer.turn, c.turn, 1e-3f) << c.toward.x << "," << c.toward.z << " at " << c.cameraYaw;
  }
}

}  // namespace
}  // namespace app
