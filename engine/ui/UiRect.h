#pragma once
// Rectangles of the interface, in units of the reference resolution that layouts are written for:
// x to the right and y down from the top-left corner of the screen.

namespace engine {

/// The resolution that scene files lay the interface out in; a window of another size scales it.
inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;

/// A point of the interface.
struct UiPoint {
  float x = 0.0f;
  float y = 0.0f;
};

/// An axis-aligned rectangle of the interface.
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  UiPoint Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// True for a point on or inside the left and top edges and inside the right and bottom ones.
  bool Contains(UiPoint point) const;
  /// True when this rectangle lies within `outer`, allowing `slack` units beyond each edge.
  bool Inside(const UiRect& outer, float slack = 0.0f) const;
  /// True when the two share some area; touching edges do not.
  bool Overlaps(const UiRect& other) const;
  /// The same rectangle shrunk by `by` on every side (grown for a negative `by`).
  UiRect Inset(float by) const { return {x + by, y + by, width - 2.0f * by, height - 2.0f * by}; }
};

/// The screen as the interface sees it in a window: the reference resolution widened or heightened to
/// the window's shape, so that nothing laid out inside the reference resolution is ever cut off.
struct UiCanvas {
  UiRect rect;         // the whole window, in reference units, from (0, 0)
  float scale = 1.0f;  // window pixels per reference unit

  /// The canvas of a window of `width` x `height` pixels; a degenerate window gets the reference one.
  static UiCanvas ForWindow(float width, float height);
  /// The reference resolution itself, at scale 1.
  static UiCanvas Reference() { return {{0.0f, 0.0f, kReferenceWidth, kReferenceHeight}, 1.0f}; }
};

}  // namespace engine
