/*
 * Drives an Animator through whole engine frames and counts the end events it raises. The fixture
 * puts one animator on an object and a listener adds one to ends per event, so a test asserts the
 * old count just before the expected moment and the new one just after. Waits are given in real
 * seconds at 60 frames a second, while the clip itself runs on scaled time multiplied by its
 * speed.
 */
#include <gmock/gmock.h>

#include "engine/EngineFixture.h"
#include "engine/anim/Animator.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class AnimatorTest : public EngineFixture {
 protected:
  SceneObject& door = ActiveScene().CreateRoot("door");
  // Members initialise in declaration order, so door has to stand above the animator that is added
  // to it.
  Animator& animator = door.AddComponent<Animator>();
  int ends = 0;

  void SetUp() override {
    animator.onAnimationEnd.Add([this](const Value&) { ++ends; });
  }
  // Steps whole frames until `seconds` of real time have passed.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
};

TEST_F(AnimatorTest, EndComesAfterTheClipLengthInScaledTimeAtTheSpeed) {
  const struct {
    float timeScale;
    float speed;
    double realSeconds;  // until the end
  } cases[] = {{1.0f, 1.0f, 2.0}, {0.5f, 1.0f, 4.0}, {1.0f, 4.0f, 0.5}};
  // The real time to the end is clipLength / (timeScale * speed): 2 / (0.5 * 1) is 4 seconds and 2
  // / (1 * 4) is 0.5. The checks fall at 90% and 110% of that, which leaves room for rounding to
  // whole frames.
  for (const auto& c : cases) {
    ends = 0;
    engine.GetTime().SetTimeScale(c.timeScale);
    animator.speed = c.speed;
    animator.clipLength = 2.0f;
    animator.Play("Open");
    Seconds(c.realSeconds * 0.9);
    EXPECT_EQ(ends, 0) << "scale " << c.timeScale << " speed " << c.speed;
    Seconds(c.realSeconds * 0.2);
    EXPECT_EQ(ends, 1) << "scale " << c.timeScale << " speed " << c.speed;
    Seconds(c.realSeconds);
    EXPECT_EQ(ends, 1) << "one end per clip";
  }
}

TEST_F(AnimatorTest, FrozenTimeHoldsTheEnd) {
  animator.SetTrigger("Open");
  engine.GetTime().SetTimeScale(0.0f);
  Seconds(5.0);
  EXPECT_EQ(ends, 0);
  engine.GetTime().SetTimeScale(1.0f);
  Seconds(1.1);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorTest, DeactivationCancelsThePendingEndAndANewClipReplacesIt) {
  animator.Play("Open");
  Seconds(0.5);
  door.SetActive(false);
  door.SetActive(true);
  Seconds(2.0);
  EXPECT_EQ(ends, 0) << "deactivation cancels";

  animator.Play("Open");
  Seconds(0.5);
  animator.Play("Close");
  // Open would be 1.3 seconds old by now and past its end, but Close has run for just 0.8.
  Seconds(0.8);
  EXPECT_EQ(ends, 0) << "the second clip counts from its own start";
  Seconds(0.4);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(animator.State(), "Close");
}

TEST_F(AnimatorTest, TriggersAreRecordedAndHeldUntilResetOrTheirClipEnds) {
  animator.SetTrigger("Open");
  animator.SetTrigger("Shake");
  // A reset lets go of the trigger but not of its record: Open still shows up in TriggersSet and
  // WasTriggered below.
  animator.ResetTrigger("Open");
  EXPECT_FALSE(animator.IsTriggerHeld("Open"));
  EXPECT_TRUE(animator.IsTriggerHeld("Shake"));
  Seconds(1.1);
  EXPECT_FALSE(animator.IsTriggerHeld("Shake")) << "its clip ended";
  EXPECT_THAT(animator.TriggersSet(), ElementsAre("Open", "Shake"));
  EXPECT_TRUE(animator.WasTriggered("Open"));
  EXPECT_FALSE(animator.WasTriggered("Close"));

  door.SetActive(false);
  animator.SetTrigger("Close");
  door.SetActive(true);
  Seconds(2.0);
  EXPECT_TRUE(animator.WasTriggered("Close")) << "the request is recorded even while inactive";
  EXPECT_EQ(ends, 1) << "but no clip ran for it";
}

TEST_F(AnimatorTest, APlayOnEnableStateRunsEachTimeTheAnimatorIsShown) {
  SceneObject& scene = ActiveScene().CreateRoot("cutscene");
  // Hidden before the animator is added, so that playOnEnable is already set when the object is
  // first shown.
  scene.SetActive(false);
  auto& shot = scene.AddComponent<Animator>();
  shot.playOnEnable = "Intro";
  int shotEnds = 0;
  shot.onAnimationEnd.Add([&](const Value&) { ++shotEnds; });
  Seconds(2.0);
  EXPECT_EQ(shotEnds, 0) << "nothing plays while hidden";
  scene.SetActive(true);
  EXPECT_EQ(shot.State(), "Intro");
  Seconds(1.1);
  EXPECT_EQ(shotEnds, 1);
  scene.SetActive(false);
  scene.SetActive(true);
  Seconds(1.1);
  EXPECT_EQ(shotEnds, 2) << "shown again, it plays again";
  EXPECT_EQ(ends, 0) << "an animator without the state waits for a trigger";
}

}  // namespace
}  // namespace engine::testing
