/*
 * Answers containment and overlap questions about rectangles and fits the reference resolution to
 * a window.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool UiRect::Contains(UiPoint point) const {
  // The right and bottom edges are excluded, so a point on the border between two adjoining
  // rectangles belongs to one of them.
  return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
}

bool UiRect::Inside(const UiRect& outer, float slack) const {
  return x >= outer.x - slack && y >= outer.y - slack && Right() <= outer.Right() + slack &&
         Bottom() <= outer.Bottom() + slack;
}

bool UiRect::Overlaps(const UiRect& other) const {
  return std::min(Right(), other.Right()) > std::max(x, other.x) &&
         std::min(Bottom(), other.Bottom()) > std::max(y, other.y);
}

UiCanvas UiCanvas::ForWindow(float width, float height) {
  if (!(width >= 1.0f && height >= 1.0f) || !std::isfinite(width) || !std::isfinite(height))
    return Reference();
  // The smaller ratio wins: 1280 x 1024 gives 0.667 and a canvas of 1920 x 1536.
  const float scale = std::min(width / kReferenceWidth, height / kReferenceHeight);
  return {{0.0f, 0.0f, width / scale, height / scale}, scale};
}

}  // namespace engine
