// The small rules of the interface effects, and the effects on a widget.

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/menus/Blink.h"
#include "game/menus/FPSDisplay.h"
#include "game/menus/FontFix.h"
#include "game/menus/HideObject.h"
#include "game/menus/Letters.h"

namespace game::testing {
namespace {

TEST(LettersTest, SplitsCodePointsAndKeepsStrayBytes) {
  struct Case {
    std::string text;
    std::vector<std::string> letters;
  };
  // A byte that cannot be read as part of a whole code point becomes a letter of its own. 0xff can
  // start none, and e6 97 stops short of the third byte that e6 announces, so both come out byte
  // by byte and no text is lost.
  for (const Case& c : std::vector<Case>{
           {"", {}},
           {"abc", {"a", "b", "c"}},
           {"d\xc3\xa9j\xc3\xa0", {"d", "\xc3\xa9", "j", "\xc3\xa0"}},
           {"\xe6\x97\xa5\xf0\x9f\x97\xa1", {"\xe6\x97\xa5", "\xf0\x9f\x97\xa1"}},
           {"\xff" "a", {"\xff", "a"}},
           {"a\xe6\x97", {"a", "\xe6", "\x97"}},
       }) {
    EXPECT_EQ(SplitLetters(c.text), c.letters) << c.text;
  }
}

// The sine is positive up to pi and again past two pi. So 1.5 shows, 3.5 and 4.5 fall in the
// negative half wave between 3.14 and 6.28 and hide, and 7.0 shows again.
TEST(BlinkShowsTest, FrequencyClimbsFrom15To35OverThePhase) {
  struct Case {
    float t;
    double clock;
    bool shows;
  };
  // At t = 0 the widget is shown while sin(15 g) > 0; at t = 1, while sin(35 g) > 0.
  for (const Case& c : std::vector<Case>{
           {0.0f, 0.1, true},    // 15 x 0.1 = 1.5
           {0.0f, 0.3, false},   // 4.5
           {1.0f, 0.1, false},   // 3.5
           {1.0f, 0.2, true},    // 7.0
           {2.0f, 0.1, false},   // clamped to 35
       }) {
    EXPECT_EQ(BlinkShows(c.t, c.clock), c.shows) << c.t << " " << c.clock;
  }
}

TEST(FrameTimeTest, SmoothsATenthOfTheWayAndShowsMillisecondsAndRate) {
  EXPECT_FLOAT_EQ(SmoothFrameTime(0.0f, 0.1f), 0.01f);
  EXPECT_FLOAT_EQ(SmoothFrameTime(1.0f / 60.0f, 1.0f / 60.0f + 0.1f), 1.0f / 60.0f + 0.01f);
  float smoothed = 0.0f;
  // Each step leaves nine tenths of the gap, so after 200 steps less than a billionth of it
  // remains and the text can be compared exactly.
  for (int i = 0; i < 200; ++i) smoothed = SmoothFrameTime(smoothed, 1.0f / 60.0f);
  std::string text;
  WriteFrameTimeText(smoothed, text);
  EXPECT_EQ(text, "16.7 ms (60 fps)");
  // Zero has no finite rate; the text gives 0 fps for it.
  WriteFrameTimeText(0.0f, text);
  EXPECT_EQ(text, "0.0 ms (0 fps)");
}

class EffectsTest : public GameFixture {};

TEST_F(EffectsTest, FlickerEndsVisibleWithItsSoundPlayedOnce) {
  engine::SceneObject& object = ActiveScene().CreateRoot("Star");
  object.SetActive(false);
  auto& text = object.AddComponent<engine::Text>();
  auto& blink = object.AddComponent<Blink>();
  blink.defaultState = false;
  blink.clip = "sparkle";
  // The fields are set while the object is inactive, so this activation already finds the clip and
  // the default state.
  object.SetActive(true);
  // The test never assigns imageToToggle; the component finds the Text on its own object.
  EXPECT_EQ(blink.imageToToggle, &text);
  EXPECT_FALSE(text.visible);
  EXPECT_GE(blink.BeforeStart, 0.0f);
  EXPECT_LE(blink.BeforeStart, 0.5f);
  EXPECT_GE(blink.interval, 0.5f);
  EXPECT_LE(blink.interval, 1.2f);
  bool hidden = false;
  for (int i = 0; i < 200; ++i) {  // 3.3 s: past the longest delay and flicker, 0.5 + 2 x 1.2
    Frames(1);
    // defaultState also hides the text during the opening delay, so a hidden frame counts only
    // once the sound has played.
    hidden |= !text.visible && engine.GetAudio().PlayCount("sparkle") == 1;
  }
  EXPECT_TRUE(hidden);
  EXPECT_TRUE(text.visible);
  EXPECT_EQ(engine.GetAudio().PlayCount("sparkle"), 1u);
}

TEST_F(EffectsTest, FrameTimeOverlayDrawsAcrossTheTopEachFrame) {
  engine::SceneObject& object = ActiveScene().CreateRoot("Overlay");
  auto& overlay = object.AddComponent<FPSDisplay>();
  Frames(120);
  EXPECT_NEAR(overlay.deltaTime, 1.0f / 60.0f, 1e-4f);
  auto& gui = engine.Context<engine::ImmediateGui>();
  const auto labels = gui.LabelsOf(engine.GetTime().FrameCount());
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "16.7 ms (60 fps)");
  EXPECT_EQ(labels[0].rect.width, 1920.0f);
  // The fraction is cut, not rounded: 21.6 gives 21.
  EXPECT_EQ(labels[0].rect.height, 21.0f);  // 1080 x 2 / 100, in whole pixels
  EXPECT_EQ(labels[0].style.size, 43.0f);   // 1080 x 4 / 100
  EXPECT_EQ(labels[0].style.verticalAlign, engine::TextStyle::VerticalAlign::Top);
  // Labels are looked up by frame number, and those of the frame before are already gone.
  EXPECT_EQ(gui.LabelsOf(engine.GetTime().FrameCount() - 1).size(), 0u);
}

TEST_F(EffectsTest, FontOverrideAndSelfHide) {
  engine::SceneObject& object = ActiveScene().CreateRoot("Title");
  object.SetActive(false);
  auto& text = object.AddComponent<engine::Text>();
  object.AddComponent<FontFix>().theFont = "Display";
  auto& hide = object.AddComponent<HideObject>();
  object.SetActive(true);
  EXPECT_EQ(text.font, "Display");
  hide.HideThis();
  EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
}  // namespace game::testing
