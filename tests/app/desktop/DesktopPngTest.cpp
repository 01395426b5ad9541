// The screenshot files: a round trip through ImageMagick.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/desktop/DesktopPng.h"

namespace app {
namespace {

// A 2 by 2 image needs 2 * 2 * 3 = 12 bytes, so 11 is one short. A width of 0 is refused even
// though its empty buffer has the matching size. Refusal gives a non-empty message and leaves no
// file behind.
TEST(DesktopPngTest, RefusesPixelsOfAnotherSize) {
  EXPECT_NE(DesktopPng::Write("unused.png", 2, 2, std::vector<std::uint8_t>(11)), "");
  EXPECT_NE(DesktopPng::Write("unused.png", 0, 2, {}), "");
  EXPECT_FALSE(std::filesystem::exists("unused.png"));
}

// The image, as ImageMagick reads it back, in its text format: one "x,y: (r,g,b)" line a pixel.
std::string ReadBack(const std::filesystem::path& file) {
  // Depth 8 prints channels as 0 to 255, and the error stream is merged in so that a failed
  // conversion shows up in the test's message.
  const std::string command = "/usr/bin/convert '" + file.string() + "' -depth 8 txt:- 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  pclose(pipe);
  return text;
}

TEST(DesktopPngTest, ImageMagickReadsBackTheSamePixels) {
  if (!std::filesystem::exists("/usr/bin/convert")) GTEST_SKIP() << "ImageMagick is not installed";
  const int width = 100;
  const int height = 300;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3, 0);
  const auto set = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Rows run from the top, three bytes a pixel: (99, 299) starts at (299 * 100 + 99) * 3 =
    // 89997, the last pixel of 90000 bytes.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    rgb[at] = r;
    rgb[at + 1] = g;
    rgb[at + 2] = b;
  };
  set(0, 0, 255, 0, 0);
  set(width - 1, 0, 0, 255, 0);
  set(1, 1, 0, 0, 255);
  set(width - 1, height - 1, 10, 20, 30);
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "warrior-png-test.png";
  ASSERT_EQ(DesktopPng::Write(file, width, height, rgb), "");
  EXPECT_LT(std::filesystem::file_size(file), 2000u) << "compressed";
  const std::string text = ReadBack(file);
  std::filesystem::remove(file);
  EXPECT_NE(text.find("0,0: (255,0,0)"), std::string::npos) << text.substr(0, 300);
  // The leading newline ties the match to a whole coordinate; without it "1,1:" would also be
  // found in "11,1:".
  EXPECT_NE(text.find("\n99,0: (0,255,0)"), std::string::npos);
  EXPECT_NE(text.find("\n1,1: (0,0,255)"), std::string::npos);
  EXPECT_NE(text.find("\n99,299: (10,20,30)"), std::string::npos);
  EXPECT_NE(text.find("\n5,1: (0,0,0)"), std::string::npos);
}

TEST(DesktopPngTest, AnUnwritableFileSaysWhy) {
  // Three bytes fit a 1 by 1 image, so the size check passes and the missing folder is what fails.
  const std::string why = DesktopPng::Write("/nonexistent-folder/shot.png", 1, 1, {0, 0, 0});
  EXPECT_NE(why.find("/nonexistent-folder/shot.png"), std::string::npos) << why;
}

}  // namespace
}  // namespace app
