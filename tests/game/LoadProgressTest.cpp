#include <gtest/gtest.h>

#include "game/LoadProgress.h"

namespace game::testing {
namespace {

TEST(LoadProgressTest, ShowsWholePercentsAndTheWaitingLoadAsComplete) {
  const struct {
    float progress;
    LoadProgressView view;
  } cases[] = {
      {0.0f, {0.0f, "0 %", false}},
      {0.45f, {0.45f, "45 %", false}},
      {0.899f, {0.899f, "89 %", false}},  // percents are cut, not rounded
      {0.9f, {1.0f, "100 %", true}},      // the load waits to be let in: shown full
  };
  for (const auto& c : cases) EXPECT_EQ(ViewOfLoadProgress(c.progress, " %"), c.view) << c.progress;
  // The level selection writes its sign without the space.
  EXPECT_EQ(ViewOfLoadProgress(0.456f, "%").text, "45%");
  EXPECT_EQ(ViewOfLoadProgress(0.9f, "%").text, "100%");
}

}  // namespace
}  // namespace game::testing
