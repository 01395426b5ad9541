// The interface as the player sees it: draw order, where presses go, what each widget paints, and
// the layout checks.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiView.h"
#include "engine/ui/WidgetKind.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Writes down every call as "sprite NAME tint x,y wxh" or "label TEXT".
class RecordingPainter : public UiPainter {
 public:
  // An empty sprite name is written as "-", and "tinted" appears for a colour other than the
  // default one. The fill is a whole percentage placed after the name, so a sprite that is itself
  // called "fill" at one half reads "sprite fill fill 50".
  void Sprite(const UiRect& rect, std::string_view sprite, Colour tint, SpriteFill fill) override {
    std::string line = "sprite " + std::string(sprite.empty() ? "-" : sprite);
    if (tint != Colour{}) line += " tinted";
    if (fill.method != SpriteFill::Method::None)
      line += " fill " + std::to_string(static_cast<int>(fill.amount * 100));
    line += " " + Box(rect);
    calls.push_back(line);
  }
  // Only the alpha of the style is recorded: a label that is not fully opaque is "dimmed".
  void Label(const UiRect& rect, std::string_view text, const TextStyle& style) override {
    calls.push_back("label " + std::string(text) + (style.colour.a < 255 ? " dimmed" : "") + " " + Box(rect));
  }
  // The casts cut fractions off instead of rounding, so layouts in these tests should come out at
  // whole units to give predictable text.
  static std::string Box(const UiRect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
  }
  // Kept in call order, which is the painting order that the tests compare.
  std::vector<std::string> calls;
};

// UiView works on the items gathered by its last Collect. Order, PressAt and Paint therefore each
// collect again first, so a test can change the scene between two calls and see the result.
class UiViewTest : public EngineFixture {
 protected:
  // Anchors and pivot at the top-left corner make `x` and `y` the offset from the parent's
  // top-left corner, and `width` and `height` the real size. The object is returned so that a
  // widget can be added in the same expression.
  static SceneObject& Place(SceneObject& object, float x, float y, float width, float height, int order = 0) {
    auto& layout = object.AddComponent<RectLayout>();
    layout.anchorMin = {0.0f, 0.0f};
    layout.anchorMax = {0.0f, 0.0f};
    layout.pivot = {0.0f, 0.0f};
    layout.position = {x, y};
    layout.size = {width, height};
    layout.order = order;
    return object;
  }
  // The Image goes on before the Button, and widgets of one object draw in that order, so the
  // "face" picture lies beneath whatever the button paints.
  Button& AddButton(SceneObject& parent, const char* name, float x, float y, float w = 200, float h = 100) {
    SceneObject& object = Place(parent.CreateChild(name), x, y, w, h);
    object.AddComponent<Image>().sprite = "face";
    return object.AddComponent<Button>();
  }
  std::vector<std::string> Order() {
    view.Collect(engine.Scenes(), UiCanvas::Reference().rect);
    std::vector<std::string> names;
    for (const UiView::Item& item : view.Items())
      names.push_back(item.widget->Object().Name() + ":" + item.widget->GetClass().Name());
    return names;
  }
  // A null control becomes "nothing", so no object in these tests may have that name.
  std::string PressAt(float x, float y) {
    view.Collect(engine.Scenes(), UiCanvas::Reference().rect);
    const Component* control = view.ControlAt({x, y});
    return control == nullptr ? "nothing" : control->Object().Name();
  }
  // Every widget gets the same `look`. Its first flag is pressed and its second is focused.
  std::vector<std::string> Paint(const WidgetLook& look = {}) {
    view.Collect(engine.Scenes(), UiCanvas::Reference().rect);
    RecordingPainter painter;
    view.Paint(painter, [&](const Component&) { return look; });
    return painter.calls;
  }

  // Created once the base fixture has been constructed, since it needs the active scene. It has no
  // layout and so fills the reference rectangle, which makes its children's offsets screen
  // positions.
  SceneObject& canvas = ActiveScene().CreateRoot("Canvas");
  UiView view;
};

// Back is created first but has order 1, so Front with order 0 precedes it, and Label follows its
// parent Back. Invisible widgets and inactive objects are left out, and the persistent scene comes
// after the active one.
TEST_F(UiViewTest, ParentsDrawBeforeChildrenAndSiblingsByTheirOrder) {
  SceneObject& back = Place(canvas.CreateChild("Back"), 0, 0, 100, 100, 1);
  back.AddComponent<Image>();
  Place(back.CreateChild("Label"), 0, 0, 10, 10).AddComponent<Text>();
  SceneObject& front = Place(canvas.CreateChild("Front"), 0, 0, 100, 100, 0);
  front.AddComponent<Image>();
  front.AddComponent<Button>();
  SceneObject& hidden = canvas.CreateChild("Hidden");
  hidden.AddComponent<Image>().visible = false;
  canvas.CreateChild("Off").AddComponent<Text>().Object().SetActive(false);
  SceneObject& kept = engine.Scenes().Persistent().CreateRoot("Kept");
  kept.AddComponent<Text>();
  EXPECT_THAT(Order(), ElementsAre("Front:Image", "Front:Button", "Back:Image", "Label:Text", "Kept:Text"));
}

TEST_F(UiViewTest, APressGoesToTheFrontMostWidgetsControl) {
  Button& play = AddButton(canvas, "Play", 100, 100);
  // Placed relative to Play, the label covers x from 200 to 500 while the button ends at 300. Text
  // is no control, so a press at x = 350 has to be passed up to the button that is its parent.
  Place(play.Object().CreateChild("Label"), 100, 0, 300, 100).AddComponent<Text>().text = "Play";
  Button& shop = AddButton(canvas, "Shop", 100, 300);
  shop.interactable = false;
  AddButton(canvas, "Behind", 700, 100);
  // Created after Behind, so it is drawn over it. With no control on it or above it, it swallows
  // the press instead of letting it through.
  SceneObject& cover = Place(canvas.CreateChild("Cover"), 650, 50, 400, 200);
  cover.AddComponent<Image>();
  const struct {
    float x, y;
    const char* reaches;
  } cases[] = {
      {150, 150, "Play"},     // on the button itself
      {350, 150, "Play"},     // on its label, beyond the button's own rectangle
      {150, 350, "nothing"},  // a locked button takes the press and does nothing
      {750, 150, "nothing"},  // covered by a picture
      {1500, 900, "nothing"},
  };
  for (const auto& c : cases) EXPECT_EQ(PressAt(c.x, c.y), c.reaches) << c.x << "," << c.y;

  cover.SetActive(false);
  EXPECT_EQ(PressAt(750, 150), "Behind");
  shop.Object().GetComponent<Image>()->visible = false;
  EXPECT_EQ(PressAt(150, 350), "nothing") << "a button without a picture is still there";
}

// The button paints twice, its Image and then its own sprite. The empty field shows its
// placeholder dimmed, inset by 35 on either side: 600 - 70 = 530.
TEST_F(UiViewTest, WidgetsPaintTheLookOfTheirState) {
  Button& button = AddButton(canvas, "Button", 0, 0);
  button.sprite = "gold";
  button.pressedSprite = "gold_down";
  Toggle& toggle = Place(canvas.CreateChild("Toggle"), 0, 200, 150, 72).AddComponent<Toggle>();
  toggle.offSprite = "off";
  toggle.onSprite = "on";
  toggle.SetIsOn(true);
  TextInput& input = Place(canvas.CreateChild("Input"), 0, 400, 600, 100).AddComponent<TextInput>();
  input.placeholder = "Your name";
  EXPECT_THAT(Paint(), ElementsAre("sprite face 0,0 200x100", "sprite gold 0,0 200x100",
                                   "sprite on 0,200 150x72", "label Your name dimmed 35,400 530x100"));

  button.interactable = false;  // no locked sprite: the normal one, greyed
  toggle.interactable = false;
  input.SetText("Ana");
  // Locked wins over pressed: the pressed flag is set as well, yet "gold_down" does not appear.
  EXPECT_THAT(Paint({true, true}), ElementsAre("sprite face 0,0 200x100", "sprite gold tinted 0,0 200x100",
                                               "sprite on tinted 0,200 150x72"))
      << "a focused field leaves its text to the front end's editor";

  button.interactable = true;
  EXPECT_THAT(Paint({true, false}), ::testing::Contains("sprite gold_down 0,0 200x100"));
}

// Value 6 in the range 1 to 11 is half way, hence the fill of 50. The handle's centre is then at
// 100 + 50 + 0.5 * 500 = 400 and its left edge at 350. The track is 40 high and centred, so it
// starts at y = 30.
TEST_F(UiViewTest, ASliderPaintsItsValueAndTakesThePointersPlace) {
  Slider& slider = Place(canvas.CreateChild("Slider"), 100, 0, 600, 100).AddComponent<Slider>();
  slider.minValue = 1.0f;
  slider.maxValue = 11.0f;
  slider.trackSprite = "track";
  slider.fillSprite = "fill";
  slider.handleSprite = "knob";
  slider.SetValue(6.0f);
  // The handle is as tall as the slider and its centre runs from 50 to 550 units across it.
  EXPECT_THAT(Paint(), ElementsAre("sprite track 100,30 600x40", "sprite fill fill 50 100,30 600x40",
                                   "sprite knob 350,0 100x100"));
  const WidgetKind& kind = *WidgetKind::Of(slider);
  const UiRect rect{100, 0, 600, 100};
  // The pointer's x is on the canvas, not relative to the slider: 150 is where the handle's centre
  // stands at the minimum, and 400 gives 1 + 10 * 250 / 500 = 6.
  EXPECT_FLOAT_EQ(kind.slideAt(slider, rect, {150, 50}), 1.0f);
  EXPECT_FLOAT_EQ(kind.slideAt(slider, rect, {400, 50}), 6.0f);
  EXPECT_FLOAT_EQ(kind.slideAt(slider, rect, {900, 50}), 11.0f) << "beyond the end: the end";
}

// Play and Shop share the area from (200, 150) to (300, 200). Far would end at (2000, 1100),
// beyond 1920 x 1080. The button that is not interactable and the one in the other dialog add no
// fault.
TEST_F(UiViewTest, LayoutFaultsNameObjectsOutsideTheScreenAndOverlappingControls) {
  SceneObject& menu = canvas.CreateChild("Menu");
  AddButton(menu, "Play", 100, 100);
  AddButton(menu, "Shop", 200, 150);                             // overlaps Play
  AddButton(menu, "Quit", 300, 100).interactable = false;        // overlaps both, but out of reach
  AddButton(menu, "Far", 1800, 1000).Object().SetActive(false);  // outside, even while hidden
  SceneObject& dialog = canvas.CreateChild("Dialog");
  AddButton(dialog, "OK", 100, 100);  // over Play, on another screen
  const std::vector<std::string> faults = UiView::LayoutFaults(engine.Scenes());
  // Fatal on purpose, since the next lines index both entries. The object outside the screen is
  // listed before the overlap.
  ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
  EXPECT_EQ(faults[0], "Canvas/Menu/Far lies outside the screen (1800, 1000, 200 x 100)");
  EXPECT_THAT(faults[1], HasSubstr("Canvas/Menu/Play (100, 100, 200 x 100) overlaps Canvas/Menu/Shop"));

  // Children are indexed in the order they were created, so 1 is Shop and 3 is Far. Shop now
  // starts at x = 500, where Quit ends, and Far ends at (1900, 1000).
  menu.Children()[1]->GetComponent<RectLayout>()->position = {500.0f, 150.0f};
  menu.Children()[3]->GetComponent<RectLayout>()->position = {1700.0f, 900.0f};
  EXPECT_THAT(UiView::LayoutFaults(engine.Scenes()), IsEmpty());
}

}  // namespace
}  // namespace engine::testing
