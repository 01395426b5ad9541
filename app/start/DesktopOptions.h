#pragma once
// What the command line says about the desktop window itself, beside the start-up options.

#include <filesystem>
#include <optional>
#include <string_view>

namespace app {

/// Window size, automation (quit after a while, screenshot, a script) and log output of the desktop
/// window.
struct DesktopOptions {
  int width = 1280;  // --window WIDTHxHEIGHT
  int height = 720;
  std::optional<double> quitAfter;                  // --quit-after: real seconds until the window closes
  std::optional<std::filesystem::path> screenshot;  // --screenshot: PNG written just before the window closes
  std::optional<std::filesystem::path> worldScreenshot;  // --screenshot-world: the same of the world alone
  bool log = false;                                 // --log: the game's log on standard error
  std::optional<std::filesystem::path> script;      // --script: a script drives the window, frame by frame
  double frameSeconds = 1.0 / 60.0;                 // --dt: with a script, the length of every frame
  std::optional<std::filesystem::path> record;  // --record: the play written down as a headless script
  bool stats = false;                               // --stats: draw calls, triangles and frame times on standard error

  /// Reads "1280x720" into width and height; false, changing nothing, for anything else or a size
  /// outside kMinimumSize..kMaximumSize.
  bool ParseWindowSize(std::string_view text);

  static constexpr int kMinimumSize = 64;
  static constexpr int kMaximumSize = 16384;
};

}  // namespace app
