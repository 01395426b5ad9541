#pragma once
// Where an interface object sits: a rectangle relative to its parent's, from anchors, a pivot, an
// offset and a size, in reference units (see UiRect.h).
//
// On each axis the anchors pick a span of the parent's rectangle (0 its left or top edge, 1 its
// right or bottom edge); the rectangle is that span plus `size` (the size itself when both anchors
// are equal), and its pivot (0..1 across the rectangle) lies `position` away from the point that
// the pivot picks between the anchors. An object without a layout fills its parent; a root fills
// the screen. Among siblings, a lower `order` draws first; equal orders keep the file's order.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// The layout of one interface object.
class RectLayout : public Component {
  ENGINE_CLASS(RectLayout)

  std::vector<float> anchorMin{0.5f, 0.5f};  // [x, y], each 0..1
  std::vector<float> anchorMax{0.5f, 0.5f};  // [x, y], each 0..1 and not below anchorMin
  std::vector<float> pivot{0.5f, 0.5f};      // [x, y]
  std::vector<float> position{0.0f, 0.0f};   // [x, y] from the anchors to the pivot
  std::vector<float> size{100.0f, 100.0f};   // [width, height] added to the anchors' span
  std::int32_t order = 0;                    // draw order among siblings

  /// The rectangle inside `parent`. Values that are not pairs count as their defaults.
  UiRect Place(const UiRect& parent) const;
  /// The rectangle of `object` on `screen`: each layout above it placed in turn.
  static UiRect RectOf(const SceneObject& object, const UiRect& screen);
  /// The draw order of `object` among its siblings.
  static std::int32_t OrderOf(const SceneObject& object);

  /// Pairs, anchors within 0..1 and in order, and no negative width or height at the reference
  /// resolution.
  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace engine
