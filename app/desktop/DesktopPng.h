#pragma once
// PNG files of the window's pixels: screenshots for tests and bug reports.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// Writes 8-bit RGB PNG files. The pixel data is stored uncompressed (deflate's stored blocks): a
/// screenshot is written once, and any PNG reader takes it.
class DesktopPng {
 public:
  DesktopPng() = delete;

  /// The PNG of a `width` x `height` image; `rgb` holds the rows top to bottom, 3 bytes a pixel.
  static std::string Encode(int width, int height, const std::vector<std::uint8_t>& rgb);
  /// Writes Encode's result to `file`; returns "" or why it could not.
  static std::string Write(const std::filesystem::path& file, int width, int height,
                           const std::vector<std::uint8_t>& rgb);

  /// The CRC-32 that PNG chunks carry (ISO 3309, reflected, polynomial 0xEDB88320).
  static std::uint32_t Crc32(const std::string& bytes);
  /// The Adler-32 checksum that ends a zlib stream.
  static std::uint32_t Adler32(const std::string& bytes);
};

}  // namespace app
