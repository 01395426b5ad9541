#include "app/desktop/DesktopFonts.h"

#include <imgui.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace app {

namespace {

// fonts-dejavu-core; ImGui's own font is a small pixel face that turns blocky when large.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool Readable(const char* file) {
  // ImGui asserts on a font file it cannot open, so look before it does.
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && std::ifstream(file, std::ios::binary).good();
}

}  // namespace

void DesktopFonts::Load() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const bool system = Readable(kFontFile);
  for (std::size_t i = 0; i < kPixelSizes.size(); ++i) {
    ImFontConfig config;
    config.SizePixels = kPixelSizes[i];
    fonts_[i] =
        system ? atlas.AddFontFromFileTTF(kFontFile, kPixelSizes[i], &config) : atlas.AddFontDefault(&config);
    if (fonts_[i] == nullptr) fonts_[i] = atlas.AddFontDefault(&config);
  }
  ImGui::GetIO().FontDefault = Base();
}

ImFont* DesktopFonts::ForPoints(float points) const {
  // Points relate to the base size as the phone's canvas does to the window.
  const float wanted = points * kPixelSizes[kBaseIndex] / kBasePoints;
  std::size_t best = kBaseIndex;
  for (std::size_t i = 0; i < kPixelSizes.size(); ++i) {
    if (std::abs(kPixelSizes[i] - wanted) < std::abs(kPixelSizes[best] - wanted)) best = i;
  }
  return fonts_[best];
}

}  // namespace app
