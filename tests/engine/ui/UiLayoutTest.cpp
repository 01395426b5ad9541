// Rectangles from layouts, the canvas of a window, and the colours of style fields.

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/ui/Colour.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiRect.h"

namespace engine::testing {
namespace {

// Compares the four fields with non-fatal checks, so one bad rectangle reports every field that
// differs. A failure is reported at the lines in here, not at the caller's, so `what` has to
// identify the case. The float comparison forgives a few units in the last place, not a visible
// shift.
void ExpectRect(const UiRect& got, const UiRect& want, const char* what) {
  EXPECT_FLOAT_EQ(got.x, want.x) << what;
  EXPECT_FLOAT_EQ(got.y, want.y) << what;
  EXPECT_FLOAT_EQ(got.width, want.width) << what;
  EXPECT_FLOAT_EQ(got.height, want.height) << what;
}

class UiLayoutTest : public EngineFixture {
 protected:
  // The component stays on `object`, and the returned reference is to that component, not to a
  // copy.
  RectLayout& Layout(SceneObject& object, UiPoint anchorMin, UiPoint anchorMax, UiPoint pivot,
                     UiPoint position, UiPoint size) {
    auto& layout = object.AddComponent<RectLayout>();
    layout.anchorMin = {anchorMin.x, anchorMin.y};
    layout.anchorMax = {anchorMax.x, anchorMax.y};
    layout.pivot = {pivot.x, pivot.y};
    layout.position = {position.x, position.y};
    layout.size = {size.x, size.y};
    return layout;
  }
};

// Every expected rectangle follows the same sums on each axis: the extent is the parent's extent
// times (anchorMax - anchorMin) plus `size`, and the start is the parent's start plus its extent
// times anchorMin, plus `position`, minus pivot times `size`. Y grows downwards, so the
// bottom-edge case starts at 50 + 600 - 80 - 380 = 190.
TEST_F(UiLayoutTest, AnchorsPivotOffsetAndSizePlaceTheRectangleInItsParent) {
  const UiRect parent{100.0f, 50.0f, 1000.0f, 600.0f};
  // Where the two anchors differ, `size` is added to the stretched extent instead of being the
  // extent. The inset case has width 1000 - 40 = 960 and starts at 100 - 0.5 * -40 = 120, which
  // leaves 20 units free on either side.
  const struct {
    const char* what;
    UiPoint anchorMin, anchorMax, pivot, position, size;
    UiRect want;
  } cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {500, 300, 200, 100}},
      {"moved down and right",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {10, 20},
       {200, 100},
       {510, 320, 200, 100}},
      {"top-right corner, pivot in it", {1, 0}, {1, 0}, {1, 0}, {-40, 30}, {140, 140}, {920, 80, 140, 140}},
      {"bottom edge, pivot at the bottom",
       {0.5f, 1},
       {0.5f, 1},
       {0.5f, 1},
       {0, -80},
       {460, 380},
       {370, 190, 460, 380}},
      {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 1000, 600}},
      {"stretched, inset by a negative size",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-40, -20},
       {120, 60, 960, 580}},
      {"a band across the top", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 90}, {100, 50, 1000, 90}},
  };
  for (const auto& c : cases) {
    // A layout on no object is enough here, because Place takes the parent's rectangle as an
    // argument.
    RectLayout layout;
    layout.anchorMin = {c.anchorMin.x, c.anchorMin.y};
    layout.anchorMax = {c.anchorMax.x, c.anchorMax.y};
    layout.pivot = {c.pivot.x, c.pivot.y};
    layout.position = {c.position.x, c.position.y};
    layout.size = {c.size.x, c.size.y};
    ExpectRect(layout.Place(parent), c.want, c.what);
  }
}

// The panel is centred in 1920 x 1080, so it starts at (1920 - 1000) / 2 = 460 and (1080 - 500) /
// 2 = 290.
TEST_F(UiLayoutTest, RectanglesNestAndObjectsWithoutALayoutFillTheirParent) {
  SceneObject& canvas = ActiveScene().CreateRoot("Canvas");
  SceneObject& panel = canvas.CreateChild("Panel");
  Layout(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 500});
  SceneObject& group = panel.CreateChild("Group");  // no layout: the panel's rectangle
  SceneObject& close = group.CreateChild("Close");
  // Anchored to the top-right corner of the group, which is the panel's corner at (1460, 290). The
  // centred pivot moves it back by half its size, to (1410, 240).
  Layout(close, {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  const UiRect screen = UiCanvas::Reference().rect;
  ExpectRect(RectLayout::RectOf(canvas, screen), screen, "a root without a layout");
  ExpectRect(RectLayout::RectOf(group, screen), {460, 290, 1000, 500}, "a child without a layout");
  ExpectRect(RectLayout::RectOf(close, screen), {1410, 240, 100, 100}, "on the panel's top-right corner");
}

// The expected scale is the smaller of width / 1920 and height / 1080, and the canvas is the
// window divided by it, so neither side drops below the reference. For 2560 x 1080 the ratios are
// 1.33 and 1, which gives scale 1 and a canvas 2560 wide. A zero width falls back to the reference
// at scale 1.
TEST(UiCanvasTest, TheReferenceResolutionGrowsToTheWindowsShape) {
  const struct {
    float width, height;
    UiRect rect;
    float scale;
  } cases[] = {
      {1280, 720, {0, 0, 1920, 1080}, 1280.0f / 1920.0f},
      {3840, 2160, {0, 0, 1920, 1080}, 2.0f},
      {1920, 1200, {0, 0, 1920, 1200}, 1.0f},  // taller: more room below and above
      {2560, 1080, {0, 0, 2560, 1080}, 1.0f},  // wider
      {0, 720, {0, 0, 1920, 1080}, 1.0f},      // no window to speak of
  };
  for (const auto& c : cases) {
    const UiCanvas canvas = UiCanvas::ForWindow(c.width, c.height);
    ExpectRect(canvas.rect, c.rect, "canvas");
    EXPECT_FLOAT_EQ(canvas.scale, c.scale) << c.width << "x" << c.height;
  }
}

// Left and top edges belong to a rectangle, right and bottom edges do not, so two neighbours never
// both claim a point on their common edge.
TEST(UiRectTest, EdgesCountOnOneSideOnly) {
  const UiRect a{0, 0, 100, 50};
  EXPECT_TRUE(a.Contains({0, 0}));
  EXPECT_FALSE(a.Contains({100, 10}));
  EXPECT_FALSE(a.Contains({10, 50}));
  EXPECT_FALSE(a.Overlaps({100, 0, 10, 10})) << "touching is not overlapping";
  EXPECT_TRUE(a.Overlaps({99, 49, 10, 10}));
  EXPECT_TRUE(a.Inside({0, 0, 100, 50}));
  // `a` begins at x = 0, one unit left of the outer rectangle. The optional tolerance of 1 in the
  // next check forgives exactly that much.
  EXPECT_FALSE(a.Inside({1, 0, 100, 50}));
  EXPECT_TRUE(a.Inside({1, 0, 100, 50}, 1.0f));
}

// The leading # is required, letters may be in either case, and six digits mean an alpha of 255.
// Malformed text gives nullopt, not a default colour.
TEST(ColourTest, ReadsSixOrEightHexDigits) {
  const struct {
    const char* text;
    std::optional<Colour> want;
  } cases[] = {
      {"#FFFFFF", Colour{255, 255, 255, 255}},
      {"#f6c24e", Colour{246, 194, 78, 255}},
      {"#05070DB8", Colour{5, 7, 13, 184}},
      {"FFFFFF", std::nullopt},
      {"#FFF", std::nullopt},
      {"#GG0000", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Colour::Parse(c.text), c.want) << c.text;
  // Channels multiply as fractions of 255: 200 * 128 / 255 is 100.4, which becomes 100, while a
  // factor of 255 leaves a channel unchanged and 0 clears it.
  EXPECT_EQ((Colour{200, 100, 50, 255}.Times(Colour{128, 255, 0, 128})), (Colour{100, 100, 0, 128}));
}

}  // namespace
}  // namespace engine::testing
