/*
 * Follows the typed text over time: StartTexting clears it, waits for the start delay, then adds
 * one letter per pause with a sound, and the component disables itself once it is done. The checks
 * sit a few frames to either side of each expected moment, so they test the timing without
 * depending on an exact frame.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/menus/TextTyper.h"

namespace game::testing {
namespace {

class TextTyperTest : public GameFixture {
 protected:
  void SetUp() override {
    engine::SceneObject& object = ActiveScene().CreateRoot("Objective");
    text = &object.AddComponent<engine::Text>();
    text->text = "left by the scene";
    sound = &object.AddComponent<engine::AudioSource>();
    typer = &object.AddComponent<TextTyper>();
    typer->textt = text;
    typer->audioSource = sound;
    typer->typingSound = "type";
    Frames(1);
  }
  // The added half rounds to the nearest frame, so a product just under a whole number does not
  // lose one: 0.55 s is 33 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
  std::size_t Letters() { return engine.GetAudio().PlayCount("type"); }

  engine::Text* text = nullptr;
  engine::AudioSource* sound = nullptr;
  TextTyper* typer = nullptr;
};

TEST_F(TextTyperTest, TypesOneLetterPerPauseWithASoundAndDisablesItselfASecondAfter) {
  typer->StartTexting("abc", 0.1f);
  EXPECT_EQ(text->text, "");
  Seconds(0.05);
  EXPECT_EQ(text->text, "");
  // Now at 0.15 s: the letters are due at 0.1, 0.3 and 0.5 s.
  Seconds(0.1);
  EXPECT_EQ(text->text, "a");
  Seconds(0.2);
  EXPECT_EQ(text->text, "ab");
  Seconds(0.2);  // 0.1 + 2 x 0.2 after the start
  EXPECT_EQ(text->text, "abc");
  EXPECT_EQ(Letters(), 3u);
  // 1.45 s after the start, and the last letter came at 0.5 s, so the typer is due to disable
  // itself at 1.5 s.
  Seconds(0.9);
  EXPECT_TRUE(typer->Enabled());
  Seconds(0.2);
  EXPECT_FALSE(typer->Enabled());

  // Typing still works once disabled.
  typer->StartTexting("de");
  Seconds(0.75);
  EXPECT_EQ(text->text, "de");
}

TEST_F(TextTyperTest, ARestartStopsTheTypingUnderWayAndTypesTheNewTextFromItsStart) {
  typer->StartTexting("abcdef", 0.1f);
  Seconds(0.35);
  EXPECT_EQ(text->text, "ab");
  typer->StartTexting("xyz", 0.1f);
  EXPECT_EQ(text->text, "");
  // Enough for three letters of the new text. Had the first typing gone on, its letters would be
  // mixed in.
  Seconds(0.6);
  EXPECT_EQ(text->text, "xyz");
}

TEST_F(TextTyperTest, AnEmptyTextTypesNothingAndTheTyperDisablesASecondLater) {
  typer->StartTexting("");
  Seconds(0.95);
  EXPECT_TRUE(typer->Enabled());
  Seconds(0.1);
  EXPECT_FALSE(typer->Enabled());
  EXPECT_EQ(Letters(), 0u);
}

TEST_F(TextTyperTest, StopWithinTheStartDelayLeavesThePendingStart) {
  typer->StartTexting("ab", 0.5f);
  // Only typing already under way is stopped; the start still waiting for its 0.5 s goes ahead.
  typer->Stop();
  Seconds(0.55);
  EXPECT_EQ(text->text, "a");

  typer->StartTexting("long text", 0.0f);
  Seconds(0.25);
  typer->Stop();
  // Compared with itself a second later, so the test need not know how many letters were out.
  const std::string stopped = text->text;
  Seconds(1.0);
  EXPECT_EQ(text->text, stopped);
}

}  // namespace
}  // namespace game::testing
