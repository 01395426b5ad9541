/*
 * Turns rectangles and texts in the canvas's reference units into ImGui draw-list calls in window
 * points. Sprite looks its picture up by name and draws a plain quad, a quad cut off at the right,
 * or, through Radial, a pie-shaped fan. Label picks a font for the scaled size, has Wrap break the
 * text into lines, then places each line by the style's alignment. Calls append to the same draw
 * list, so a later call covers an earlier one.
 */
#include "app/desktop/DesktopPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/desktop/DesktopFonts.h"
#include "app/desktop/DesktopSprites.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kRadialSegments = 96;  // per full turn

ImU32 ToImGui(engine::Colour c) { return IM_COL32(c.r, c.g, c.b, c.a); }

ImTextureID ToTexture(unsigned int id) {
  return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(id));
}

// A slice of the caller's text, not a copy: the text must outlive the lines.
struct Line {
  const char* begin;
  const char* end;
};

// `text` broken into lines no wider than `width` (a word longer than that gets a line of its own).
std::vector<Line> Wrap(const ImFont& font, float scale, const char* begin, const char* end, float width) {
  std::vector<Line> lines;
  const char* at = begin;
  while (at < end) {
    const char* newline = std::find(at, end, '\n');
    // The search stops at the newline, so a break in the text is kept even where more words would
    // fit.
    const char* stop = font.CalcWordWrapPositionA(scale, at, newline, std::max(width, 1.0f));
    // In a width too narrow for one glyph `at` would otherwise stay put and the loop would not
    // end.
    if (stop == at && at < newline) ++stop;  // always move on
    // Spaces at the break are left out, so that centred and right-aligned lines are measured by
    // their visible glyphs.
    const char* lineEnd = stop;
    while (lineEnd > at && lineEnd[-1] == ' ') --lineEnd;
    lines.push_back({at, lineEnd});
    at = stop;
    while (at < newline && *at == ' ') ++at;
    // Steps over the newline itself. "a\n" gives two lines, "a" and an empty one, because the loop
    // ends before it could add the last.
    if (at == newline && newline < end) {
      ++at;
      if (at == end) lines.push_back({at, at});
    }
  }
  return lines;
}

}  // namespace

void DesktopPainter::Sprite(const engine::UiRect& rect, std::string_view sprite, engine::Colour tint,
                            engine::SpriteFill fill) {
  if (tint.a == 0 || rect.width <= 0.0f || rect.height <= 0.0f) return;
  const ImVec2 min = Min(rect);
  ImVec2 max = Max(rect);
  const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  // An empty bar draws nothing; Radial therefore gets only amounts above 0.
  if (fill.method != engine::SpriteFill::Method::None && amount <= 0.0f) return;
  const ImU32 colour = ToImGui(tint);
  const DesktopSprites::Texture* texture = sprite.empty() ? nullptr : sprites_.Find(sprite);
  if (!sprite.empty() && texture == nullptr) return;  // the log has said why

  // A full radial fill falls through to the plain quad below, which shows the same picture with
  // fewer triangles.
  if (fill.method == engine::SpriteFill::Method::Radial && amount < 1.0f) {
    if (texture != nullptr) Radial(texture->id, min, max, amount, colour);
    return;
  }
  ImVec2 uvMax{1.0f, 1.0f};
  if (fill.method == engine::SpriteFill::Method::Horizontal) {
    // The quad and its texture range shrink by the same fraction, so the picture is cropped and
    // not squeezed: 200 points at 0.25 become 50, showing u from 0 to 0.25.
    max.x = min.x + (max.x - min.x) * amount;
    uvMax.x = amount;
  }
  if (texture == nullptr) {
    draw_.AddRectFilled(min, max, colour);
  } else {
    draw_.AddImage(ToTexture(texture->id), min, max, {0.0f, 0.0f}, uvMax, colour);
  }
}

void DesktopPainter::Radial(unsigned int texture, ImVec2 min, ImVec2 max, float amount, ImU32 colour) {
  // A fan from the centre, clockwise from twelve o'clock, whose rim runs along the rectangle's edge.
  const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
  const float halfWidth = (max.x - min.x) * 0.5f;
  const float halfHeight = (max.y - min.y) * 0.5f;
  // The step stays near 1/96 of a turn whatever the amount: 0.25 gives 24 segments.
  const int segments = std::max(1, static_cast<int>(std::ceil(kRadialSegments * amount)));
  const auto rim = [&](int i) {
    const float angle =
        -kPi * 0.5f + 2.0f * kPi * amount * static_cast<float>(i) / static_cast<float>(segments);
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    const float reach = std::min(std::abs(dx) > 1e-6f ? halfWidth / std::abs(dx) : 1e9f,
                                 std::abs(dy) > 1e-6f ? halfHeight / std::abs(dy) : 1e9f);
    return ImVec2{centre.x + dx * reach, centre.y + dy * reach};
  };
  const auto uv = [&](ImVec2 p) {
    return ImVec2{(p.x - min.x) / (max.x - min.x), (p.y - min.y) / (max.y - min.y)};
  };
  // Set before the reserve, so that the triangles land in a draw command with this texture.
  draw_.PushTextureID(ToTexture(texture));
  draw_.PrimReserve(segments * 3, segments + 2);
  // Read after the reserve, which may restart the numbering, and before the first vertex is
  // written, which advances it.
  const auto first = static_cast<ImDrawIdx>(draw_._VtxCurrentIdx);
  draw_.PrimWriteVtx(centre, {0.5f, 0.5f}, colour);
  for (int i = 0; i <= segments; ++i) {
    const ImVec2 p = rim(i);
    draw_.PrimWriteVtx(p, uv(p), colour);
  }
  // Triangle i joins the centre to rim points i and i + 1, so the last index is first + segments +
  // 1, the last vertex written.
  for (int i = 0; i < segments; ++i) {
    draw_.PrimWriteIdx(first);
    draw_.PrimWriteIdx(static_cast<ImDrawIdx>(first + 1 + i));
    draw_.PrimWriteIdx(static_cast<ImDrawIdx>(first + 2 + i));
  }
  draw_.PopTextureID();
}

void DesktopPainter::Label(const engine::UiRect& rect, std::string_view text,
                           const engine::TextStyle& style) {
  if (text.empty() || style.colour.a == 0) return;
  const float pixels = style.size * canvas_.scale;
  // Written as a negation so that a NaN size is refused too.
  if (!(pixels >= 1.0f)) return;
  ImFont* font = fonts_.For(pixels, style.bold);
  const float scale = pixels / font->FontSize;
  const ImVec2 min = Min(rect);
  const ImVec2 max = Max(rect);
  const std::string owned(text);  // ImGui wants a range of chars
  const std::vector<Line> lines =
      Wrap(*font, scale, owned.data(), owned.data() + owned.size(), max.x - min.x);
  const float lineHeight = pixels;
  const float total = lineHeight * static_cast<float>(lines.size());
  float y = min.y;
  switch (style.verticalAlign) {
    case engine::TextStyle::VerticalAlign::Top:
      break;
    case engine::TextStyle::VerticalAlign::Middle:
      // Two lines of 20 in a box from 0 to 100 start at 30.
      y = (min.y + max.y - total) * 0.5f;
      break;
    case engine::TextStyle::VerticalAlign::Bottom:
      y = max.y - total;
      break;
  }
  const float shadowOffset = std::max(1.0f, pixels * 0.05f);
  for (const Line& line : lines) {
    const float width = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, line.begin, line.end).x;
    float x = min.x;
    if (style.align == engine::TextStyle::Align::Centre) x = (min.x + max.x - width) * 0.5f;
    if (style.align == engine::TextStyle::Align::Right) x = max.x - width;
    const ImVec2 at{std::round(x), std::round(y)};
    if (style.shadow.a != 0) {
      draw_.AddText(font, pixels, {at.x + shadowOffset, at.y + shadowOffset}, ToImGui(style.shadow),
                    line.begin, line.end);
    }
    draw_.AddText(font, pixels, at, ToImGui(style.colour), line.begin, line.end);
    y += lineHeight;
  }
}

}  // namespace app
