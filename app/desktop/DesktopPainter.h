#pragma once
// Draws the interface with Dear ImGui's draw lists: sprites as textured quads, texts in the window's
// fonts, both from the canvas's reference units to window points.

#include <imgui.h>

#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace app {

class DesktopFonts;
class DesktopSprites;

/// A painter onto one draw list for one frame.
class DesktopPainter : public engine::UiPainter {
 public:
  DesktopPainter(ImDrawList& draw, const engine::UiCanvas& canvas, DesktopSprites& sprites,
                 const DesktopFonts& fonts)
      : draw_(draw), canvas_(canvas), sprites_(sprites), fonts_(fonts) {}

  void Sprite(const engine::UiRect& rect, std::string_view sprite, engine::Colour tint,
              engine::SpriteFill fill) override;
  void Label(const engine::UiRect& rect, std::string_view text, const engine::TextStyle& style) override;

  /// `rect` in window points.
  ImVec2 Min(const engine::UiRect& rect) const { return {rect.x * canvas_.scale, rect.y * canvas_.scale}; }
  ImVec2 Max(const engine::UiRect& rect) const {
    return {rect.Right() * canvas_.scale, rect.Bottom() * canvas_.scale};
  }

 private:
  void Radial(unsigned int texture, ImVec2 min, ImVec2 max, float amount, ImU32 colour);

  ImDrawList& draw_;
  engine::UiCanvas canvas_;
  DesktopSprites& sprites_;
  const DesktopFonts& fonts_;
};

}  // namespace app
