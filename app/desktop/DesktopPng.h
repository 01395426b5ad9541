#pragma once
// PNG files of the window's pixels: screenshots for tests and bug reports.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// Writes 8-bit RGB PNG files through SDL_image.
class DesktopPng {
 public:
  DesktopPng() = delete;

  /// Writes the `width` x `height` image whose rows, top to bottom, `rgb` holds (3 bytes a pixel) to
  /// `file`; returns "" or why it could not.
  static std::string Write(const std::filesystem::path& file, int width, int height,
                           const std::vector<std::uint8_t>& rgb);
};

}  // namespace app
