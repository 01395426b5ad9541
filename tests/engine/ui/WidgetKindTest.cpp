// The descriptions of the widget kinds: the state each shows, the gestures it takes and when the
// player can reach it.

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WidgetKind.h"

namespace engine::testing {
namespace {

// A button of the game's own, which is a button to the player all the same.
class BigButton : public Button {
  ENGINE_CLASS(BigButton)
};

// Button is named as the parent class, and it is through that link that a class with no kind of
// its own can be found to be a button.
const ClassInfo& BigButton::StaticClass() {
  static const ClassInfo info = ClassBuilder<BigButton, Button>("BigButton");
  return info;
}

class WidgetKindTest : public EngineFixture {
 protected:
  SceneObject& screen = ActiveScene().CreateRoot("screen");

  // Each widget sits on its own child of the screen, so switching one object off leaves the others
  // as they were.
  template <class W>
  W& Add(const char* name) {
    return screen.CreateChild(name).AddComponent<W>();
  }
  // Words come out in the fixed order tap, toggle, slide, type with one space between; a kind that
  // takes no gesture gives an empty string.
  static std::string Gestures(const WidgetKind& kind) {
    std::string taken;
    for (const auto& [gesture, word] : {std::pair{Gesture::Tap, "tap"}, std::pair{Gesture::Toggle, "toggle"},
                                        std::pair{Gesture::Slide, "slide"}, std::pair{Gesture::Type, "type"}}) {
      if (kind.Takes(gesture)) taken += (taken.empty() ? "" : " ") + std::string(word);
    }
    return taken;
  }
};

// Each widget gets a state of its own first, and the table then reads it back through the kind
// alone, seeing just a Component.
TEST_F(WidgetKindTest, EachKindShowsItsStateAndTakesItsGestures) {
  auto& text = Add<Text>("text");
  text.text = "100 %";
  auto& input = Add<TextInput>("input");
  input.SetText("Ana");
  auto& toggle = Add<Toggle>("toggle");
  toggle.SetIsOn(true);
  auto& slider = Add<Slider>("slider");
  slider.SetValue(0.25f);
  auto& image = Add<Image>("image");
  image.SetFillAmount(0.5f);
  auto& button = Add<BigButton>("button");
  // A button's state is its interactable flag, hence the false expected below.
  button.interactable = false;

  const struct {
    const Component& widget;
    Value state;
    const char* gestures;
    const char* words;
  } cases[] = {
      {text, Value("100 %"), "", ""},
      {input, Value("Ana"), "type", ""},
      {toggle, Value(true), "toggle", "on/off"},
      {slider, Value(0.25f), "slide", ""},
      {image, Value(0.5f), "", ""},
      {button, Value(false), "tap", "interactable/locked"},
  };
  for (const auto& c : cases) {
    const WidgetKind* kind = WidgetKind::Of(c.widget);
    // An assertion rather than an expectation, because the lines after it dereference the kind.
    ASSERT_NE(kind, nullptr) << c.widget.Object().Name();
    EXPECT_EQ(kind->state(c.widget), c.state) << c.widget.Object().Name();
    EXPECT_EQ(Gestures(*kind), c.gestures) << c.widget.Object().Name();
    // A kind is a control exactly when it takes some gesture, so Text and Image, with their empty
    // strings, must answer false.
    EXPECT_EQ(kind->IsControl(), *c.gestures != '\0') << c.widget.Object().Name();
    // An empty onWord stands for a kind without words; the toggle's pair is joined to "on/off".
    const std::string words = kind->onWord.empty() ? "" : std::string(kind->onWord) + "/" + std::string(kind->offWord);
    EXPECT_EQ(words, c.words) << c.widget.Object().Name();
  }
  // The search must end in null at the common base instead of settling on some default kind.
  EXPECT_EQ(WidgetKind::Of(Component::StaticClass()), nullptr);
  // BigButton takes taps as well but is not listed: the names are those of the kinds, not of the
  // classes that use them.
  EXPECT_EQ(WidgetKind::NamesTaking(Gesture::Tap), "Button");
  EXPECT_EQ(WidgetKind::NamesShaped(WidgetKind::Shape::Text), "Text or TextInput");
}

// One object carries three widgets here, so the gesture alone has to pick the right component.
TEST_F(WidgetKindTest, GesturesReachTheWidgetsThroughTheirKind) {
  SceneObject& row = screen.CreateChild("row");
  row.AddComponent<Text>();
  auto& slider = row.AddComponent<Slider>();
  auto& input = row.AddComponent<TextInput>();
  // Text was added first and takes no gesture, so it must be passed over.
  EXPECT_EQ(WidgetKind::Taking(row, Gesture::Slide), &slider);
  EXPECT_EQ(WidgetKind::Taking(row, Gesture::Type), &input);
  EXPECT_EQ(WidgetKind::Taking(row, Gesture::Tap), nullptr);

  WidgetKind::Of(slider)->slide(slider, 0.75f);
  WidgetKind::Of(input)->type(input, "Bo");
  EXPECT_EQ(slider.Value(), 0.75f);
  EXPECT_EQ(input.Text(), "Bo");
}

// Each row keeps the obstacles of the row before and adds a stronger one, which shows the order:
// inactive beats disabled, and disabled beats locked or hidden.
TEST_F(WidgetKindTest, ReachGivesTheFirstReasonThePlayerCannotUseAWidget) {
  auto& button = Add<Button>("button");
  auto& image = Add<Image>("image");
  const WidgetKind& buttons = *WidgetKind::Of(button);
  const WidgetKind& images = *WidgetKind::Of(image);
  const struct {
    bool active;
    bool enabled;
    bool interactable;  // the button's
    bool visible;       // the image's
    Reach button;
    Reach image;
  } cases[] = {
      {true, true, true, true, Reach::Reachable, Reach::Reachable},
      {true, true, false, false, Reach::Locked, Reach::Hidden},
      {true, false, false, false, Reach::Disabled, Reach::Disabled},
      {false, false, false, false, Reach::Inactive, Reach::Inactive},
  };
  for (const auto& c : cases) {
    // The casts give the list one element type; both widgets receive the same active and enabled
    // state.
    for (Component* widget : {static_cast<Component*>(&button), static_cast<Component*>(&image)}) {
      widget->Object().SetActive(c.active);
      widget->SetEnabled(c.enabled);
    }
    button.interactable = c.interactable;
    image.visible = c.visible;
    EXPECT_EQ(buttons.ReachOf(button), c.button) << c.active << c.enabled << c.interactable;
    EXPECT_EQ(images.ReachOf(image), c.image) << c.active << c.enabled << c.visible;
    // A locked button still shows; a hidden image does not.
    EXPECT_EQ(buttons.Shown(button), c.button == Reach::Reachable || c.button == Reach::Locked);
    // An image has no locked state, so for it being shown and being reachable coincide.
    EXPECT_EQ(images.Shown(image), c.image == Reach::Reachable);
  }
}

}  // namespace
}  // namespace engine::testing
