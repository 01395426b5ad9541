#include "app/desktop/DesktopFonts.h"

#include <imgui.h>

#include <filesystem>
#include <fstream>

namespace app {

namespace {

// fonts-dejavu-core; ImGui's own font is a small pixel face that turns blocky when large.
constexpr const char* kRegularFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool Readable(const char* file) {
  // ImGui asserts on a font file it cannot open, so look before it does.
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && std::ifstream(file, std::ios::binary).good();
}

ImFont* Add(ImFontAtlas& atlas, const char* file, float pixels) {
  ImFontConfig config;
  config.SizePixels = pixels;
  config.OversampleH = 2;  // sharp enough when drawn a little smaller than loaded
  ImFont* font = Readable(file) ? atlas.AddFontFromFileTTF(file, pixels, &config) : nullptr;
  return font != nullptr ? font : atlas.AddFontDefault(&config);
}

}  // namespace

void DesktopFonts::Load() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  for (std::size_t i = 0; i < kPixelSizes.size(); ++i) {
    regular_[i] = Add(atlas, kRegularFile, kPixelSizes[i]);
    bold_[i] = Add(atlas, kBoldFile, kPixelSizes[i]);
  }
  ImGui::GetIO().FontDefault = Base();
}

ImFont* DesktopFonts::For(float pixels, bool bold) const {
  const auto& faces = bold ? bold_ : regular_;
  for (std::size_t i = 0; i < kPixelSizes.size(); ++i) {
    if (kPixelSizes[i] >= pixels) return faces[i];
  }
  return faces.back();
}

}  // namespace app
