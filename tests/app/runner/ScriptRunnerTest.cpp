// The runner against a small game built in code, with a probe component whose fields refer to
// widgets and objects: what the script tests cannot reach with the engine's classes alone.

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/start/ExitCode.h"
#include "app/runner/Script.h"
#include "app/runner/ScriptRunner.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "kit/touch/TouchControls.h"
#include "kit/touch/VirtualButton.h"

namespace app {
namespace {

class Probe : public engine::Component {
  ENGINE_CLASS(Probe)

  engine::Text* label = nullptr;
  engine::Toggle* sound = nullptr;
  engine::Toggle* none = nullptr;
  engine::SceneObject* panel = nullptr;
  std::int32_t cashAtStart = -1;
  std::int32_t backs = 0;
  std::int32_t attacks = 0;      // frames in which attack went down
  std::int32_t blockFrames = 0;  // frames in which block was held
  float speed = 0.1f;
  float steer = 0.0f;
  engine::Vector3 spot{1.0f, 2.5f, 0.0f};

  std::int32_t Twice(std::int32_t n) { return 2 * n; }
  std::string Greet(std::string who) { return "hello " + who; }
  void Attach(engine::SceneObject* object) { panel = object; }
  void Keep() { Object().MarkToSurviveLoads(); }
  void Quit() { engine::Engine::Current().GetDevice().Quit(); }
  void Fail() { throw std::runtime_error("probe broke"); }

 protected:
  void OnCreate() override { cashAtStart = engine::Engine::Current().Store().GetInt("Cash", -1); }
  void OnUpdate() override {
    engine::Engine& engine = engine::Engine::Current();
    if (engine.GetDevice().KeyDown(engine::Key::Back)) ++backs;
    steer = engine.Axes().Get("Horizontal");
    const kit::TouchControls& touch = kit::TouchControls::Of(engine);
    attacks += touch.Down(kit::TouchButton::Attack) ? 1 : 0;
    blockFrames += touch.Held(kit::TouchButton::Block) ? 1 : 0;
  }
};

const engine::ClassInfo& Probe::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Probe>("Probe", &engine::Component::StaticClass())
          .Field("label", &Probe::label)
          .Field("sound", &Probe::sound)
          .Field("none", &Probe::none)
          .Field("panel", &Probe::panel)
          .Field("cashAtStart", &Probe::cashAtStart)
          .Field("backs", &Probe::backs)
          .Field("attacks", &Probe::attacks)
          .Field("blockFrames", &Probe::blockFrames)
          .Field("speed", &Probe::speed)
          .Field("steer", &Probe::steer)
          .Field("spot", &Probe::spot)
          .Operation("Twice", &Probe::Twice)
          .Operation("Greet", &Probe::Greet)
          .Operation("Attach", &Probe::Attach)
          .Operation("Keep", &Probe::Keep)
          .Operation("Quit", &Probe::Quit)
          .Operation("Fail", &Probe::Fail);
  return info;
}

// Start: Game [Probe] with Label [Text "Hi"], Sound [Toggle] and an inactive Panel. Other: empty.
void BuildStart(engine::Scene& scene) {
  engine::SceneObject& game = scene.CreateRoot("Game");
  auto& probe = game.AddComponent<Probe>();
  engine::SceneObject& label = game.CreateChild("Label");
  probe.label = &label.AddComponent<engine::Text>();
  probe.label->text = "Hi";
  probe.sound = &game.CreateChild("Sound").AddComponent<engine::Toggle>();
  probe.panel = &game.CreateChild("Panel");
  probe.panel->SetActive(false);
  probe.panel->CreateChild("Mount").AddComponent<kit::VirtualButton>().button = "mount";
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() {
    engine::RegisterEngineClasses(classes);
    classes.Add(Probe::StaticClass());
    engine.Scenes().Add("Start", engine::SceneFromBuilder(BuildStart));
    engine.Scenes().Add("Other",
                        engine::SceneFromBuilder([](engine::Scene& scene) { scene.CreateRoot("Floor"); }));
  }
  ~ScriptRunnerTest() override { engine.Shutdown(); }

  Outcome Run(const std::string& text, double frameSeconds = 1.0 / 60.0) {
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner(engine, classes, out, {frameSeconds, [this] { return events; }});
    const int status = runner.Run(Script::Parse(text), err);
    return {status, out.str(), err.str()};
  }

  engine::ClassRegistry classes;
  engine::Engine engine;
  std::vector<kit::AnalyticsEvent> events;
};

TEST_F(ScriptRunnerTest, PrefLinesBeforeTheFirstFrameReachTheStartUp) {
  const Outcome before = Run("pref Cash int 7\nframes 1\nexpect Probe.cashAtStart == 7\n");
  EXPECT_EQ(before.status, kExitOk) << before.err;
}

TEST_F(ScriptRunnerTest, PrefLinesAfterTheLaunchComeTooLateForIt) {
  const Outcome after =
      Run("frames 1\npref Cash int 7\nexpect Probe.cashAtStart == -1\nexpect pref Cash == 7\n");
  EXPECT_EQ(after.status, kExitOk) << after.err;
}

TEST_F(ScriptRunnerTest, AScriptWithoutFramesStillLaunches) {
  EXPECT_EQ(Run("pref Cash int 3\n").status, kExitOk);
  EXPECT_EQ(engine.Scenes().Active().Name(), "Start");
  EXPECT_EQ(engine.GetTime().FrameCount(), 0u);
}

TEST_F(ScriptRunnerTest, FramesAndWaitStepTheFixedFrameTime) {
  EXPECT_EQ(Run("frames 3\nwait 1\n").status, kExitOk);
  EXPECT_EQ(engine.GetTime().FrameCount(), 63u);
  EXPECT_EQ(Run("wait 1\nwait 0\n", 0.25).status, kExitOk);
  EXPECT_EQ(engine.GetTime().FrameCount(), 67u);
}

TEST_F(ScriptRunnerTest, UntilRunsNoFrameForAConditionThatHoldsAndStopsAtItsLimit) {
  EXPECT_EQ(Run("frames 1\nuntil scene == Start\n").status, kExitOk);
  EXPECT_EQ(engine.GetTime().FrameCount(), 1u);
  const Outcome late = Run("until scene == Other 0.5\n");
  EXPECT_EQ(late.status, kExitFailed);
  EXPECT_EQ(late.err, "line 1: expected scene == Other within 0.5 s, got Start\n");
  EXPECT_EQ(engine.GetTime().FrameCount(), 31u);
}

TEST_F(ScriptRunnerTest, FramesStopOnceTheGameQuits) {
  EXPECT_EQ(Run("frames 2\ncall Probe.Quit\nframes 5\nwait 1\n").status, kExitOk);
  EXPECT_EQ(engine.GetTime().FrameCount(), 2u);
}

TEST_F(ScriptRunnerTest, AKeyIsDownInTheNextFrameOnlyWhileAnAxisHoldsUntilChanged) {
  const Outcome outcome = Run(
      "frames 1\nkey back\naxis Horizontal -0.5\nexpect Probe.backs == 0\nframes 3\nexpect Probe.backs == 1\n"
      "expect Probe.steer == -0.5\naxis Horizontal 0\nframes 1\nexpect Probe.steer == 0\n");
  EXPECT_EQ(outcome.status, kExitOk) << outcome.err;
}

TEST_F(ScriptRunnerTest, VirtualButtonsArePressedHeldAndReleasedAsTheScreenShowsThem) {
  const Outcome outcome = Run(
      "frames 1\npress attack\nframes 3\nexpect Probe.attacks == 1\n"
      "hold block 0.5\nwait 1\nexpect Probe.blockFrames == 30\n"
      "hold block 10\nframes 2\nrelease block\nframes 2\nexpect Probe.blockFrames == 32\n");
  EXPECT_EQ(outcome.status, kExitOk) << outcome.err;
  const Outcome hidden = Run("frames 1\npress mount\n");
  EXPECT_EQ(hidden.status, kExitFailed);
  EXPECT_NE(hidden.err.find("expected the mount button shown, got hidden"), std::string::npos) << hidden.err;
  const Outcome unknown = Run("press punch\n");
  EXPECT_EQ(unknown.status, kExitBadScript);
  EXPECT_NE(unknown.err.find("attack|block"), std::string::npos) << unknown.err;
}

TEST_F(ScriptRunnerTest, ReferenceFieldsCompareTheStateOfWhatTheyReferTo) {
  const Outcome outcome =
      Run("frames 1\n"
          "expect Probe.label == Hi\n"
          "expect Probe.label != \"Hi \"\n"
          "expect Probe.sound == off\n"
          "expect Probe.none == null\n"
          "expect Probe.sound != null\n"
          "expect Probe.panel == inactive\n"
          "expect Game/Panel inactive\n"
          "expect Probe.speed == 0.10004\n"
          "toggle Game/Sound on\n"
          "expect Probe.sound == on\n");
  EXPECT_EQ(outcome.status, kExitOk) << outcome.err;
}

TEST_F(ScriptRunnerTest, AStateWordOfAnotherWidgetIsMalformed) {
  const Outcome outcome = Run("frames 1\nexpect Probe.sound == locked\n");
  EXPECT_EQ(outcome.status, kExitBadScript);
  EXPECT_EQ(outcome.err, "line 2: expected on or off or null, got locked\n");
}

TEST_F(ScriptRunnerTest, PrintAndCallShowValuesInTheirScriptForm) {
  const Outcome outcome =
      Run("frames 1\nprint Probe.label\nprint Probe.none\nprint Probe.panel\nprint Probe.speed\nprint "
          "Probe.spot\n"
          "call Probe.Twice 21\ncall Probe.Greet \"you all\"\ncall Probe.Attach null\nprint Probe.panel\n"
          "call Probe.Attach Game/Label\nprint Game:Probe.panel\n");
  EXPECT_EQ(outcome.status, kExitOk) << outcome.err;
  EXPECT_EQ(outcome.out,
            "Game/Label:Text\nnull\nGame/Panel\n0.1\n(1, 2.5, 0)\n42\nhello you all\nnull\nGame/Label\n");
}

TEST_F(ScriptRunnerTest, ObjectsThatSurviveALoadAreFoundAfterIt) {
  const Outcome outcome =
      Run("frames 1\ncall Probe.Keep\nload Other\nexpect Floor active\nexpect Game/Label text == Hi\n");
  EXPECT_EQ(outcome.status, kExitOk) << outcome.err;
}

TEST_F(ScriptRunnerTest, AnalyticsMatchesTheNameAndTheGivenParameters) {
  events = {{"level_start", {{"level", "3"}, {"mode", "story"}}}};
  EXPECT_EQ(Run("expect analytics level_start\nexpect analytics level_start level=3\n").status, kExitOk);
  const Outcome wrong = Run("expect analytics level_start level=4\n");
  EXPECT_EQ(wrong.status, kExitFailed);
  EXPECT_EQ(wrong.err,
            "line 1: expected analytics level_start level=4, got level_start level=3 mode=story\n");
  // A time limit after the parameters belongs to `until`.
  EXPECT_EQ(Run("until analytics level_start mode=story 0.5\n").status, kExitOk);
}

TEST_F(ScriptRunnerTest, LogPrintsOnlyNewLinesWhileContainsSeesTheWholeRun) {
  engine.GetLog().Write("before the run");
  std::ostringstream out;
  std::ostringstream err;
  ScriptRunner runner(engine, classes, out, {});
  engine.GetLog().Write("first");
  runner.Run(Script::Parse("log\n"), err);
  engine.GetLog().Write("second");
  EXPECT_EQ(
      runner.Run(Script::Parse("log\nlog\nexpect log contains first\nexpect log contains \"before the\"\n"),
                 err),
      kExitOk)
      << err.str();
  EXPECT_EQ(out.str(), "before the run\nfirst\nsecond\n");
}

TEST_F(ScriptRunnerTest, AnExceptionFromTheGameEndsTheRunAtItsLine) {
  const Outcome outcome = Run("frames 1\ncall Probe.Fail\nframes 1\n");
  EXPECT_EQ(outcome.status, kExitFailed);
  EXPECT_EQ(outcome.err, "line 2: the game failed: probe broke\n");
}

}  // namespace
}  // namespace app
