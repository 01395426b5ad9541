/*
 * Checks how frame times turn into game time and fixed steps. The first tests drive a bare Time by
 * hand, while the fixture tests run whole frames through an engine and count or observe the steps
 * that a component or an event handler receives.
 */
#include <cmath>
#include <limits>

#include "engine/EngineFixture.h"
#include "engine/core/Time.h"

namespace engine::testing {
namespace {

class FixedCounter : public Component {
  ENGINE_CLASS(FixedCounter)
  int steps = 0;

 protected:
  void OnFixedUpdate() override { ++steps; }
};

const ClassInfo& FixedCounter::StaticClass() {
  static const ClassInfo info = ClassBuilder<FixedCounter, Component>("FixedCounter");
  return info;
}

TEST(TimeTest, ClocksAdvancePerFrame) {
  Time time;
  time.SetTimeScale(0.5f);
  time.BeginFrame(0.1);
  time.BeginFrame(0.1);
  EXPECT_EQ(time.FrameCount(), 2u);
  EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
  EXPECT_DOUBLE_EQ(time.GameTime(), 0.1);
  EXPECT_DOUBLE_EQ(time.UnscaledTime(), 0.2);
  EXPECT_DOUBLE_EQ(time.RealTime(), 0.2);

  time.BeginFrame(5.0);  // a stall: the game clock takes at most the maximum frame time
  EXPECT_NEAR(time.GameTime(), 0.1 + time.MaximumDeltaTime() * 0.5, 1e-6);
  // Real time takes the whole stall, 0.2 + 5.0, although the game clock was held back.
  EXPECT_DOUBLE_EQ(time.RealTime(), 5.2);
}

TEST(TimeTest, InvalidScalesBecomeZero) {
  Time time;
  for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    time.SetTimeScale(bad);
    EXPECT_EQ(time.TimeScale(), 0.0f);
  }
  // A tiny positive scale must come back unchanged, so nothing near zero is rounded down.
  time.SetTimeScale(0.0000001f);
  EXPECT_EQ(time.TimeScale(), 0.0000001f);
}

class FixedStepTest : public EngineFixture {};

TEST_F(FixedStepTest, FixedStepsFollowTheScaledTime) {
  auto& counter = ActiveScene().CreateRoot("c").AddComponent<FixedCounter>();
  engine.GetTime().SetFixedDeltaTime(0.02f);
  Frames(60);  // one second
  EXPECT_EQ(counter.steps, 50);

  counter.steps = 0;
  // One second at this scale is 0.05 s of game time, or 2.5 steps of 0.02 s, and half a step does
  // not run.
  engine.GetTime().SetTimeScale(0.05f);
  Frames(60);
  EXPECT_EQ(counter.steps, 2) << "a twentieth of a second of game time";

  counter.steps = 0;
  engine.GetTime().SetTimeScale(0.0f);
  Frames(60);
  EXPECT_EQ(counter.steps, 0);

  counter.steps = 0;
  engine.GetTime().SetTimeScale(2.0f);
  Frames(60);
  EXPECT_EQ(counter.steps, 100);
}

TEST_F(FixedStepTest, DeltaTimeInsideAFixedStepIsTheStep) {
  float seen = 0.0f;
  // The value starts at zero, so the comparison below also fails if no fixed step ran during the
  // two frames.
  engine.onFixedStep.Add([&] { seen = engine.GetTime().DeltaTime(); });
  Frames(2);
  EXPECT_FLOAT_EQ(seen, engine.GetTime().FixedDeltaTime());
  EXPECT_FLOAT_EQ(engine.GetTime().DeltaTime(), static_cast<float>(kFrame));
}

}  // namespace
}  // namespace engine::testing
