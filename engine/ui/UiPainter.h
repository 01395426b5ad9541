#pragma once
// What a front end draws the interface with. Widgets describe their looks in these terms (see
// WidgetKind), so a front end draws every kind of widget without knowing it.

#include <string_view>

#include "engine/ui/Colour.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// What the front end knows of a widget this frame beyond the widget's own state.
struct WidgetLook {
  bool pressed = false;  // the pointer went down on it and is still down over it
  bool focused = false;  // it has the keyboard (a text field being edited)
};

/// How much of a sprite shows.
struct SpriteFill {
  enum class Method { None, Horizontal, Radial };
  Method method = Method::None;  // None: all of it, whatever the amount
  float amount = 1.0f;           // 0 to 1: from the left edge, or clockwise from twelve o'clock
};

/// How a text is set.
struct TextStyle {
  enum class Align { Left, Centre, Right };
  enum class VerticalAlign { Top, Middle, Bottom };
  float size = 24.0f;  // line height in reference units
  Colour colour;
  Align align = Align::Centre;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool bold = false;
  Colour shadow{0, 0, 0, 0};  // drawn a little below and right of the text; transparent for none
};

/// Draws on the canvas, in reference units; later calls draw over earlier ones.
class UiPainter {
 public:
  virtual ~UiPainter() = default;
  /// Draws the sprite named `sprite` stretched over `rect` and multiplied by `tint`, or a rectangle
  /// of `tint` when `sprite` is empty; `fill` says how much of it shows.
  virtual void Sprite(const UiRect& rect, std::string_view sprite, Colour tint, SpriteFill fill) = 0;
  /// Draws `text` inside `rect`, wrapped at its width and aligned as `style` says.
  virtual void Label(const UiRect& rect, std::string_view text, const TextStyle& style) = 0;
};

}  // namespace engine
