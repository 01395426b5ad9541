// The desktop window's --window size.

#include <gtest/gtest.h>

#include "app/start/DesktopOptions.h"

namespace app {
namespace {

// A side may run from 64 to 16384 inclusive: 64x16384 passes at both ends, while 63x720 and
// 1280x16385 each miss by one. The whole text must be two unsigned numbers around a single x of
// either case, so signs, spaces and trailing characters are refused.
TEST(DesktopOptionsTest, WindowSizeIsWidthByHeightWithinLimits) {
  const struct {
    const char* text;
    bool accepted;
    int width;
    int height;
  } cases[] = {
      {"1280x720", true, 1280, 720}, {"800X600", true, 800, 600}, {"64x16384", true, 64, 16384},
      {"63x720", false, 0, 0},       {"1280x16385", false, 0, 0}, {"1280", false, 0, 0},
      {"x720", false, 0, 0},         {"1280x", false, 0, 0},      {"+1280x720", false, 0, 0},
      {"1280x720px", false, 0, 0},   {" 1280x720", false, 0, 0},  {"99999999999x720", false, 0, 0},
      {"1280x-720", false, 0, 0},    {"1280x720x1", false, 0, 0},
  };
  for (const auto& c : cases) {
    // A fresh object per case, so that an accepted size cannot linger into the next refused one.
    DesktopOptions options;
    EXPECT_EQ(options.ParseWindowSize(c.text), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_EQ(options.width, c.width) << c.text;
      EXPECT_EQ(options.height, c.height) << c.text;
    } else {
      EXPECT_EQ(options.width, 1280) << c.text << " changed the size";
      EXPECT_EQ(options.height, 720) << c.text << " changed the size";
    }
  }
}

}  // namespace
}  // namespace app
