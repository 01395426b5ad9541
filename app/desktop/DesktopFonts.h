#pragma once
// The fonts of the desktop window: a regular and a bold face at the sizes the interface's texts ask for.

#include <array>

struct ImFont;

namespace app {

/// Loads DejaVu Sans and DejaVu Sans Bold at several pixel sizes into the current ImGui context; a
/// text picks the smallest loaded size at least as big as it needs and is drawn scaled down to it.
/// Scaling one small font up instead would blur big titles.
class DesktopFonts {
 public:
  /// Adds the fonts to the atlas, or ImGui's built-in font where DejaVu is not installed. Call once,
  /// before the first frame.
  void Load();
  /// The font to draw text `pixels` high with, in the bold face when `bold`.
  ImFont* For(float pixels, bool bold) const;
  /// The font of ImGui's own items.
  ImFont* Base() const { return regular_[kBaseIndex]; }

 private:
  static constexpr std::array<float, 9> kPixelSizes{14.0f, 18.0f, 24.0f,  32.0f, 44.0f,
                                                    60.0f, 80.0f, 108.0f, 144.0f};
  static constexpr std::size_t kBaseIndex = 2;

  std::array<ImFont*, kPixelSizes.size()> regular_{};
  std::array<ImFont*, kPixelSizes.size()> bold_{};
};

}  // namespace app
