/*
 * Works out where an interface object sits by placing its layout inside its parent's rectangle,
 * level by level from the screen down. Place does the arithmetic for one layout, and RectOf climbs
 * the parents and applies it on the way back. CheckContent reports malformed values, while Place
 * replaces a list of the wrong length by its default, so a bad scene still gets a rectangle.
 */
#include "engine/ui/RectLayout.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

UiPoint Pair(const std::vector<float>& values, UiPoint fallback) {
  return values.size() == 2 ? UiPoint{values[0], values[1]} : fallback;
}

std::string Number(float value) {
  std::string text = std::to_string(value);
  // std::to_string writes six decimals, so 0.500000 becomes 0.5. Stripping zeros stops at the
  // point, so 100.000000 becomes "100." and the next line drops the point without touching the
  // zeros of 100.
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

const ClassInfo& RectLayout::StaticClass() {
  static const ClassInfo info = ClassBuilder<RectLayout, Component>("RectLayout")
                                    .Field("anchorMin", &RectLayout::anchorMin)
                                    .Field("anchorMax", &RectLayout::anchorMax)
                                    .Field("pivot", &RectLayout::pivot)
                                    .Field("position", &RectLayout::position)
                                    .Field("size", &RectLayout::size)
                                    .Field("order", &RectLayout::order);
  return info;
}

UiRect RectLayout::Place(const UiRect& parent) const {
  const UiPoint low = Pair(anchorMin, {0.5f, 0.5f});
  const UiPoint high = Pair(anchorMax, {0.5f, 0.5f});
  const UiPoint turn = Pair(pivot, {0.5f, 0.5f});
  const UiPoint offset = Pair(position, {0.0f, 0.0f});
  const UiPoint extra = Pair(size, {100.0f, 100.0f});
  const auto axis = [](float from, float span, float lo, float hi, float piv, float off, float add,
                       float& start, float& length) {
    // With a parent 1920 wide, anchors and pivot at 0.5, no offset and size 100, the span is 0,
    // the length 100 and the start 960 - 50 = 910. With anchors 0 and 1 and size -40, the length
    // is 1880 and the start 960 - 940 = 20, a margin of 20 on both sides.
    const float anchorStart = from + span * lo;
    const float anchorSpan = span * (hi - lo);
    length = anchorSpan + add;
    start = anchorStart + anchorSpan * piv + off - length * piv;
  };
  UiRect rect;
  axis(parent.x, parent.width, low.x, high.x, turn.x, offset.x, extra.x, rect.x, rect.width);
  axis(parent.y, parent.height, low.y, high.y, turn.y, offset.y, extra.y, rect.y, rect.height);
  return rect;
}

UiRect RectLayout::RectOf(const SceneObject& object, const UiRect& screen) {
  // The recursion ends at the root, which is placed on the screen itself. An object without a
  // layout passes its parent's rectangle on unchanged.
  const UiRect parent = object.Parent() != nullptr ? RectOf(*object.Parent(), screen) : screen;
  const RectLayout* layout = object.GetComponent<RectLayout>();
  return layout != nullptr ? layout->Place(parent) : parent;
}

std::int32_t RectLayout::OrderOf(const SceneObject& object) {
  const RectLayout* layout = object.GetComponent<RectLayout>();
  return layout != nullptr ? layout->order : 0;
}

void RectLayout::CheckContent(std::vector<std::string>& problems) const {
  const struct {
    const char* name;
    const std::vector<float>& values;
    bool anchor;
  } pairs[] = {{"anchorMin", anchorMin, true},
               {"anchorMax", anchorMax, true},
               {"pivot", pivot, false},
               {"position", position, false},
               {"size", size, false}};
  bool whole = true;
  for (const auto& p : pairs) {
    const std::string at = std::string("/fields/") + p.name + ": ";
    if (p.values.size() != 2) {
      const std::size_t count = p.values.size();
      problems.push_back(at + "expected [x, y], got " + std::to_string(count) +
                         (count == 1 ? " number" : " numbers"));
      whole = false;
      continue;
    }
    for (const float v : p.values) {
      // The test is negated so that NaN, which fails both comparisons, is reported as well.
      if (p.anchor && !(v >= 0.0f && v <= 1.0f)) problems.push_back(at + Number(v) + " is outside 0..1");
    }
  }
  // The anchor comparisons below index both entries, so they may run only when every list has two.
  if (!whole) return;
  if (anchorMax[0] < anchorMin[0] || anchorMax[1] < anchorMin[1])
    problems.push_back("/fields/anchorMax: below anchorMin");
  // The size is judged after placing, since a negative one is valid with spread anchors: -200
  // inside a full span of 150 gives -50 and is reported, inside 500 it gives 300.
  const UiRect rect = RectOf(Object(), UiCanvas::Reference().rect);
  if (rect.width < 0.0f || rect.height < 0.0f) {
    problems.push_back("/fields/size: a negative size at the reference resolution (" + Number(rect.width) +
                       " x " + Number(rect.height) + ")");
  }
}

}  // namespace engine
