/*
 * Checks a timeline whose callbacks wait under a time and an owner until RunDue is called with a
 * time at or past theirs. The tests pass the time in by hand, so no clock is involved.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "kit/ads/AdTimeline.h"

namespace kit {
namespace {

using ::testing::ElementsAre;

TEST(AdTimelineTest, RunsWhatIsDueInOrderAndLeavesTheRest) {
  AdTimeline timeline;
  std::vector<std::string> ran;
  const int a = 0, b = 0;
  timeline.At(2.0, &a, [&] { ran.push_back("a at 2"); });
  timeline.At(1.0, &b, [&] { ran.push_back("b at 1"); });
  // Equal times run in the order they were added, so b comes before a at 1.0.
  timeline.At(1.0, &a, [&] { ran.push_back("a at 1"); });
  timeline.At(3.0, &b, [&] { ran.push_back("b at 3"); });
  timeline.RunDue(2.0);
  EXPECT_THAT(ran, ElementsAre("b at 1", "a at 1", "a at 2"));
  EXPECT_TRUE(timeline.Has(&b));
  EXPECT_FALSE(timeline.Has(&a));
  timeline.Cancel(&b);
  timeline.RunDue(10.0);
  EXPECT_EQ(ran.size(), 3u);
}

TEST(AdTimelineTest, CallbacksMayScheduleAndCancelWhileItRuns) {
  AdTimeline timeline;
  std::vector<std::string> ran;
  const int owner = 0, other = 0;
  timeline.At(1.0, &owner, [&] {
    ran.push_back("first");
    // Its time has already passed, yet it waits for the next RunDue, so a callback that
    // reschedules itself cannot keep one run going forever.
    timeline.At(0.0, &owner, [&] { ran.push_back("scheduled meanwhile"); });
    timeline.Cancel(&other);
  });
  timeline.At(1.0, &other, [&] { ran.push_back("cancelled"); });
  timeline.RunDue(1.0);
  EXPECT_THAT(ran, ElementsAre("first")) << "what a callback schedules waits for the next run";
  timeline.RunDue(1.0);
  EXPECT_THAT(ran, ElementsAre("first", "scheduled meanwhile"));
}

}  // namespace
}  // namespace kit
