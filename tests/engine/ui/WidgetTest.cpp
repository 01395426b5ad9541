/*
 * Checks how the widgets limit the values they are given and when they raise their events. The
 * fixture puts a Listener on the screen's root, and Bind connects a widget's event to one of its
 * operations, looked up by name in the class table. A test then changes the widget and reads the
 * listener's calls, clearing them between steps so that each step is judged alone. The slider test
 * listens with a plain function instead, to see the payload itself.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// NaN compares false with every bound, so a clamp made of plain comparisons can let it through;
// the cases below expect the lower end instead.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The far end of scene bindings: notes every call it receives.
class Listener : public Component {
  ENGINE_CLASS(Listener)

  std::vector<std::string> calls;
  void Switch(bool on) { calls.push_back(on ? "Switch(true)" : "Switch(false)"); }
  void Poke() { calls.push_back("Poke()"); }
};

// Bind finds operations by these strings, so a new operation has to be registered here before a
// test can name it.
const ClassInfo& Listener::StaticClass() {
  static const ClassInfo info = ClassBuilder<Listener, Component>("Listener")
                                    .Operation("Switch", &Listener::Switch)
                                    .Operation("Poke", &Listener::Poke);
  return info;
}

class WidgetTest : public EngineFixture {
 protected:
  SceneObject& screen = ActiveScene().CreateRoot("screen");
  Listener& listener = screen.AddComponent<Listener>();

  void Bind(BoundEvent& event, const char* operation, std::optional<Value> argument = std::nullopt) {
    // The lookup result is dereferenced unchecked, so the name must be a registered one. Without
    // an argument the operation receives the event's own payload, if it takes any.
    event.Bind(listener, *Listener::StaticClass().FindOperation(operation), std::move(argument));
  }
};

TEST_F(WidgetTest, ImageFillStaysWithinZeroAndOne) {
  auto& image = screen.AddComponent<Image>();
  const FieldInfo& field = *Image::StaticClass().FindField("fillAmount");
  const struct {
    float given;
    float expected;
  } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {kNaN, 0.0f}};
  for (const auto& c : cases) {
    // No case expects 0.5, so a write that was ignored would show up as a wrong value.
    image.SetFillAmount(0.5f);
    image.SetFillAmount(c.given);
    EXPECT_EQ(image.FillAmount(), c.expected) << "given " << c.given;
    image.SetFillAmount(0.5f);
    field.set(image, Value(c.given));  // scene files write through the table
    EXPECT_EQ(image.FillAmount(), c.expected) << "given " << c.given << " through the table";
  }
}

TEST_F(WidgetTest, ToggleRaisesOnlyOnChangeAndPassesItsValueToBindings) {
  auto& toggle = screen.AddComponent<Toggle>();
  Bind(toggle.onValueChanged, "Switch");                // takes the payload
  Bind(toggle.onValueChanged, "Switch", Value(false));  // fixed argument wins over the payload
  Bind(toggle.onValueChanged, "Poke");                  // takes nothing, gets nothing

  toggle.SetIsOn(true);
  EXPECT_THAT(listener.calls, ElementsAre("Switch(true)", "Switch(false)", "Poke()"));
  listener.calls.clear();

  toggle.SetIsOn(true);
  // The quiet setter changes the value without raising, which is why switching on again below
  // counts as a change.
  toggle.SetIsOnWithoutNotify(false);
  EXPECT_THAT(listener.calls, IsEmpty());
  toggle.SetIsOn(true);
  EXPECT_EQ(listener.calls.size(), 3u) << "off without notice, then on again, is a change";
}

TEST_F(WidgetTest, SliderClampsRoundsAndRaisesOnChangeOnly) {
  auto& slider = screen.AddComponent<Slider>();
  slider.minValue = 0.0f;
  slider.maxValue = 10.0f;
  slider.wholeNumbers = true;
  const struct {
    float given;
    float expected;
  } cases[] = {{3.4f, 3.0f}, {3.6f, 4.0f}, {-5.0f, 0.0f}, {12.0f, 10.0f}, {kNaN, 0.0f}};
  // Limits and rounding both apply: 3.6 becomes 4, 12 becomes 10, and NaN falls to the minimum.
  for (const auto& c : cases) EXPECT_EQ(slider.Constrain(c.given), c.expected) << "given " << c.given;

  std::vector<float> raised;
  // The fallback of -1 lies below the slider's minimum, so a payload that is no float would stand
  // out in the list.
  slider.onValueChanged.Add([&](const Value& v) { raised.push_back(v.Or<float>(-1.0f)); });
  slider.SetValue(3.4f);
  slider.SetValue(3.2f);  // rounds to the value it already has
  // 99 is cut to 10 and raises; the 10 that follows is then no change and raises nothing.
  slider.SetValue(99.0f);
  slider.SetValue(10.0f);
  EXPECT_THAT(raised, ElementsAre(3.0f, 10.0f));
  EXPECT_EQ(slider.Value(), 10.0f);
}

TEST_F(WidgetTest, ButtonClickIsRefusedWhenNotInteractableOrInactive) {
  // The button gets a child object of its own, so switching it off leaves the listener's object
  // active.
  auto& button = screen.CreateChild("button").AddComponent<Button>();
  Bind(button.onClick, "Poke");
  const struct {
    bool interactable;
    bool active;
    bool clicks;
  } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    listener.calls.clear();
    button.interactable = c.interactable;
    button.Object().SetActive(c.active);
    EXPECT_EQ(button.Click(), c.clicks) << c.interactable << c.active;
    // A refused click must return false and also leave the event unraised.
    EXPECT_EQ(listener.calls.size(), c.clicks ? 1u : 0u) << c.interactable << c.active;
  }
}

// The limit counts UTF-8 bytes: "ab" and the euro sign take 2 + 3 = 5, so a limit of 4 drops the
// whole sign. Two accented letters take 4 bytes, and a limit of 3 keeps one. Zero means no limit.
TEST_F(WidgetTest, TextInputLimitNeverSplitsACharacter) {
  auto& input = screen.AddComponent<TextInput>();
  const struct {
    int limit;
    const char* given;
    const char* expected;
  } cases[] = {
      {4, "ab\u20ac", "ab"},        // the euro sign's three bytes would straddle the limit
      {5, "ab\u20ac", "ab\u20ac"},  // exactly at the limit
      {3, "\u00e9\u00e9", "\u00e9"}, {4, "abcdef", "abcd"}, {0, "no limit at all", "no limit at all"},
  };
  for (const auto& c : cases) {
    input.characterLimit = c.limit;
    input.SetText(c.given);
    EXPECT_EQ(input.Text(), c.expected) << "limit " << c.limit;
  }
}

}  // namespace
}  // namespace engine::testing
