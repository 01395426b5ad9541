#pragma once
// The fonts of the desktop window, at the few sizes the interface's texts ask for.

#include <array>

struct ImFont;

namespace app {

/// Loads one typeface at several pixel sizes into the current ImGui context; a Text's size picks the
/// nearest. Scaling one font instead would blur big titles.
class DesktopFonts {
 public:
  /// Adds the fonts to the atlas: DejaVu Sans when installed, else ImGui's built-in font. Call once,
  /// before the first frame.
  void Load();
  /// The font of the window's own controls (buttons, fields), the one of a Text of kBasePoints.
  ImFont* Base() const { return fonts_[kBaseIndex]; }
  /// The loaded font nearest in size to a Text of `points`.
  ImFont* ForPoints(float points) const;

  /// A Text's font size that shows at the base size.
  static constexpr float kBasePoints = 24.0f;

 private:
  static constexpr std::array<float, 5> kPixelSizes{16.0f, 20.0f, 28.0f, 40.0f, 56.0f};
  static constexpr std::size_t kBaseIndex = 1;

  std::array<ImFont*, kPixelSizes.size()> fonts_{};
};

}  // namespace app
