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

// Gives scripts something to act on and read back: its fields record what the input did, and its
// operations send requests that a call line can trigger. OnUpdate adds at most one per frame to a
// counter, so a count tells how many frames an input lasted. Fields and operations reach a script
// by the names given in StaticClass.
class Probe : public engine::Component {
  ENGINE_CLASS(Probe)

  engine::Text* label = nullptr;
  engine::Toggle* sound = nullptr;
  // Nothing assigns this one, so it stays null and serves the null comparison and the null print.
  engine::Toggle* none = nullptr;
  engine::SceneObject* panel = nullptr;
  // The same -1 is OnCreate's fallback, so reading -1 means that the store held no Cash when the
  // probe was created.
  std::int32_t cashAtStart = -1;
  std::int32_t backs = 0;
  std::int32_t updates = 0;
  std::int32_t attacks = 0;      // frames in which attack went down
  std::int32_t blockFrames = 0;  // frames in which block was held
  // Printed as 0.1 and still equal to 0.10004 in an expect line, so this value pins both the short
  // print form and the tolerance of float comparisons.
  float speed = 0.1f;
  float steer = 0.0f;
  engine::Vector3 spot{1.0f, 2.5f, 0.0f};

  std::int32_t Twice(std::int32_t n) { return 2 * n; }
  std::string Greet(std::string who) { return "hello " + who; }
  // Null is a valid argument: the script word null clears panel, and a path such as Game/Label
  // sets it.
  void Attach(engine::SceneObject* object) { panel = object; }
  // Marks the owning object, Game, and not the probe alone; Label, its child, is still found after
  // the next load.
  void Keep() { Object().MarkToSurviveLoads(); }
  void Quit() { GetEngine().GetDevice().Quit(); }
  void Buzz() { GetEngine().GetDevice().Vibrate(); }
  void Open(std::string url) { GetEngine().GetDevice().OpenUrl(url); }
  void Pace(std::int32_t fps) { GetEngine().GetTime().SetTargetFrameRate(fps); }
  void Dim(std::int32_t seconds) { GetEngine().GetDevice().SetSleepTimeout(seconds); }
  // Disables the toggle component but leaves its object active, so a check of the object alone
  // would miss it. There is no null check: sound must be set first, as BuildStart does.
  void Silence() { sound->SetEnabled(false); }
  void Fail() { throw std::runtime_error("probe broke"); }

 protected:
  // Reads the store a single time, at creation. A pref line that runs later changes the store but
  // no longer this field.
  void OnCreate() override { cashAtStart = GetEngine().Store().GetInt("Cash", -1); }
  void OnUpdate() override {
    engine::Engine& engine = GetEngine();
    // KeyDown holds in the frame where the key goes down, so one key line followed by three frames
    // adds 1 here, not 3.
    if (engine.GetDevice().KeyDown(engine::Key::Back)) ++backs;
    ++updates;
    // Copied in each update, so the field shows the axis as of the last frame. After an axis line
    // a script needs a frame before it can expect the new value.
    steer = engine.Axes().Get("Horizontal");
    const kit::TouchControls& touch = kit::TouchControls::Of(engine);
    // Down is true in the frame a press begins, Held in the frames it lasts. A press followed by
    // three frames adds 1 to attacks, while a hold of 0.5 s at 60 frames a second adds 30 to
    // blockFrames.
    attacks += touch.Down(kit::TouchButton::Attack) ? 1 : 0;
    blockFrames += touch.Held(kit::TouchButton::Block) ? 1 : 0;
  }
};

const engine::ClassInfo& Probe::StaticClass() {
  // Built on the first call and kept until the program ends, so the returned reference outlives
  // each test's registry. The quoted names are what scripts write after the dot: renaming one
  // breaks the lines that use it, and a member without an entry here cannot be named in a script.
  static const engine::ClassInfo info =
      engine::ClassBuilder<Probe, engine::Component>("Probe")
          .Field("label", &Probe::label)
          .Field("sound", &Probe::sound)
          .Field("none", &Probe::none)
          .Field("panel", &Probe::panel)
          .Field("cashAtStart", &Probe::cashAtStart)
          .Field("backs", &Probe::backs)
          .Field("updates", &Probe::updates)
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
          .Operation("Buzz", &Probe::Buzz)
          .Operation("Open", &Probe::Open)
          .Operation("Pace", &Probe::Pace)
          .Operation("Dim", &Probe::Dim)
          .Operation("Silence", &Probe::Silence)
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
  // Must stay inactive: the tests expect Game/Panel inactive, and the same state hides the mount
  // button created under it.
  probe.panel->SetActive(false);
  // This button exists but cannot be seen, so pressing it fails the run as hidden. That differs
  // from press punch, whose name no button has and which makes the script itself bad.
  probe.panel->CreateChild("Mount").AddComponent<kit::VirtualButton>().button = "mount";
}

// What one run leaves behind: the exit status, the text that print, call and log lines wrote, and
// the error report, which is empty when nothing went wrong.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// GoogleTest builds a new fixture for each test, so tests share no engine, store or log. Within
// one test, however, all calls of Run act on the same engine: a second script carries on where the
// first stopped, with its frame count, scene and fields.
class ScriptRunnerTest : public ::testing::Test {
 protected:
  // Prepares the engine but does not launch it; the launch is left to the first script run, so
  // that pref lines can still come before it.
  ScriptRunnerTest() {
    engine::RegisterEngineClasses(classes);
    classes.Add(Probe::StaticClass());
    engine.Scenes().Add("Start", engine::SceneFromBuilder(BuildStart));
    engine.Scenes().Add("Other",
                        engine::SceneFromBuilder([](engine::Scene& scene) { scene.CreateRoot("Floor"); }));
  }
  // Shuts the engine down in the destructor's body, while the registry, the engine and the events
  // are all still alive. Members are destroyed after that, in reverse order, so the engine goes
  // before the registry.
  ~ScriptRunnerTest() override { engine.Shutdown(); }

  // Makes a new runner for each call, and line numbers in errors start again at 1 with each text.
  // Parse runs before the runner starts and its exceptions are not caught here, so a script with a
  // quoting fault would throw out of Run instead of giving an Outcome.
  Outcome Run(const std::string& text, double frameSeconds = 1.0 / 60.0) {
    std::ostringstream out;
    std::ostringstream err;
    // The lambda looks at events whenever the runner asks and returns a copy, so a test may fill
    // the list at any time before the run that needs it.
    ScriptRunner runner(engine, classes, out, {frameSeconds, [this] { return events; }});
    const int status = runner.Run(Script::Parse(text), err);
    return {status, out.str(), err.str()};
  }

  engine::ClassRegistry classes;
  engine::Engine engine;
  // Stands in for the analytics the game has sent; a test sets it by hand, as nothing in this
  // fixture adds to it.
  std::vector<kit::AnalyticsEvent> events;
};

TEST_F(ScriptRunnerTest, PrefLinesBeforeTheFirstFrameReachTheStartUp) {
  // The 7 can only come from the store, since the probe falls back to -1: the pref line was
  // applied before the launch created the probe.
  const Outcome before = Run("pref Cash int 7\nframes 1\nexpect Probe.cashAtStart == 7\n");
  EXPECT_EQ(before.status, kExitOk) << before.err;
}

TEST_F(ScriptRunnerTest, PrefLinesAfterTheLaunchComeTooLateForIt) {
  // Here frames 1 launches the game first. The store then holds 7, but the probe has already read
  // its fallback and keeps -1.
  const Outcome after =
      Run("frames 1\npref Cash int 7\nexpect Probe.cashAtStart == -1\nexpect pref Cash == 7\n");
  EXPECT_EQ(after.status, kExitOk) << after.err;
}

TEST_F(ScriptRunnerTest, AScriptWithoutFramesStillLaunches) {
  // The launch does not depend on a frames line: the start scene is active although no frame was
  // stepped.
  EXPECT_EQ(Run("pref Cash int 3\n").status, kExitOk);
  EXPECT_EQ(engine.Scenes().Active().Name(), "Start");
  EXPECT_EQ(engine.GetTime().FrameCount(), 0u);
}

TEST_F(ScriptRunnerTest, FramesAndWaitStepTheFixedFrameTime) {
  // At 60 frames a second this is 3 frames plus 60 for the second of waiting, 63 in all.
  EXPECT_EQ(Run("frames 3\nwait 1\n").status, kExitOk);
  EXPECT_EQ(engine.GetTime().FrameCount(), 63u);
  // The same engine goes on, now with frames of 0.25 s: wait 1 adds 4 frames and wait 0 adds none,
  // so 63 becomes 67.
  EXPECT_EQ(Run("wait 1\nwait 0\n", 0.25).status, kExitOk);
  EXPECT_EQ(engine.GetTime().FrameCount(), 67u);
}

TEST_F(ScriptRunnerTest, LongFramesAdvanceEveryClockAlike) {
  // The engine cuts a long frame short on the game clock (a stall); a frame of the runner is none,
  // not even by the rounding of a frame time that a float cannot hold.
  const engine::Time& time = engine.GetTime();
  // Ten frames of 0.35 s make 3.5 s. The game clock must agree with the real one, which it would
  // not if any of these frames were cut short.
  EXPECT_EQ(Run("frames 10\n", 0.35).status, kExitOk);
  EXPECT_DOUBLE_EQ(time.GameTime(), time.RealTime());
  // A wait rounds up to whole frames: 3.5 s at 1 s a frame takes 4 frames. That makes 10 + 4 = 14
  // frames and 3.5 + 4 = 7.5 s on each clock.
  EXPECT_EQ(Run("wait 3.5\n", 1.0).status, kExitOk);
  EXPECT_EQ(time.FrameCount(), 14u);
  EXPECT_DOUBLE_EQ(time.GameTime(), 7.5);
  EXPECT_DOUBLE_EQ(time.UnscaledTime(), 7.5);
  EXPECT_DOUBLE_EQ(time.RealTime(), 7.5);
}

TEST_F(ScriptRunnerTest, UntilRunsNoFrameForAConditionThatHoldsAndStopsAtItsLimit) {
  // The condition is tested before any frame is stepped, so the count stays at the 1 from the
  // frames line.
  EXPECT_EQ(Run("frames 1\nuntil scene == Start\n").status, kExitOk);
  EXPECT_EQ(engine.GetTime().FrameCount(), 1u);
  // Other is never loaded, so the line uses up its limit: 0.5 s is 30 frames, on top of the 1
  // before. The report adds the limit and the value last seen.
  const Outcome late = Run("until scene == Other 0.5\n");
  EXPECT_EQ(late.status, kExitFailed);
  EXPECT_EQ(late.err, "line 1: expected scene == Other within 0.5 s, got Start\n");
  EXPECT_EQ(engine.GetTime().FrameCount(), 31u);
}

TEST_F(ScriptRunnerTest, FramesStopOnceTheGameQuits) {
  // After the quit neither frames 5 nor wait 1 steps anything, so the count stays at 2. Quitting
  // is no failure: the run still ends with the ok status.
  EXPECT_EQ(Run("frames 2\ncall Probe.Quit\nframes 5\nwait 1\n").status, kExitOk);
  EXPECT_EQ(engine.GetTime().FrameCount(), 2u);
}

TEST_F(ScriptRunnerTest, AKeyIsDownInTheNextFrameOnlyWhileAnAxisHoldsUntilChanged) {
  // The key line only queues the press, hence backs is 0 until a frame runs, and the three frames
  // after it count it once. The axis still reads -0.5 after those three frames and goes back to 0
  // only through its own line.
  const Outcome outcome = Run(
      "frames 1\nkey back\naxis Horizontal -0.5\nexpect Probe.backs == 0\nframes 3\nexpect Probe.backs == 1\n"
      "expect Probe.steer == -0.5\naxis Horizontal 0\nframes 1\nexpect Probe.steer == 0\n");
  EXPECT_EQ(outcome.status, kExitOk) << outcome.err;
}

TEST_F(ScriptRunnerTest, VirtualButtonsArePressedHeldAndReleasedAsTheScreenShowsThem) {
  // Holding block for 0.5 s gives 30 frames, although wait 1 runs 60. The second hold is released
  // after 2 of its 10 seconds' frames, so the total ends at 32, and the 2 frames after the release
  // add nothing.
  const Outcome outcome = Run(
      "frames 1\npress attack\nframes 3\nexpect Probe.attacks == 1\n"
      "hold block 0.5\nwait 1\nexpect Probe.blockFrames == 30\n"
      "hold block 10\nframes 2\nrelease block\nframes 2\nexpect Probe.blockFrames == 32\n");
  EXPECT_EQ(outcome.status, kExitOk) << outcome.err;
  const Outcome hidden = Run("frames 1\npress mount\n");
  EXPECT_EQ(hidden.status, kExitFailed);
  EXPECT_NE(hidden.err.find("expected the mount button shown, got hidden"), std::string::npos) << hidden.err;
  // An unknown name ends with the bad script status, not the failed one, and the message lists the
  // names that would do.
  const Outcome unknown = Run("press punch\n");
  EXPECT_EQ(unknown.status, kExitBadScript);
  EXPECT_NE(unknown.err.find("attack|block"), std::string::npos) << unknown.err;
}

TEST_F(ScriptRunnerTest, ReferenceFieldsCompareTheStateOfWhatTheyReferTo) {
  // What a reference compares as depends on its target: a text by its string, a toggle as on or
  // off, an object as active or inactive, and each can be tested against null. The quotes keep the
  // trailing space of "Hi ", which is why it differs from Hi.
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
  // A toggle can never be locked, so no state of the game could satisfy this line. It therefore
  // counts as a bad script and not as a failed expectation.
  const Outcome outcome = Run("frames 1\nexpect Probe.sound == locked\n");
  EXPECT_EQ(outcome.status, kExitBadScript);
  EXPECT_EQ(outcome.err, "line 2: expected on or off or null, got locked\n");
}

TEST_F(ScriptRunnerTest, ADisabledWidgetIsOutOfThePlayersReach) {
  const Outcome outcome = Run("frames 1\ntoggle Game/Sound on\ncall Probe.Silence\ntoggle Game/Sound off\n");
  EXPECT_EQ(outcome.status, kExitFailed);
  EXPECT_EQ(outcome.err, "line 4: expected Game/Sound enabled to toggle it, got disabled\n");
}

TEST_F(ScriptRunnerTest, PrintAndCallShowValuesInTheirScriptForm) {
  // A component prints as path and class, an object as its path alone, and a vector in brackets. A
  // call prints its result, such as 42 for Twice 21, while the void Attach prints nothing. The
  // last line names the probe through its object, Game:Probe, instead of by class alone.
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
  // Floor shows that the load took place, and Game/Label that the marked object came through it
  // together with its child.
  const Outcome outcome =
      Run("frames 1\ncall Probe.Keep\nload Other\nexpect Floor active\nexpect Game/Label text == Hi\n");
  EXPECT_EQ(outcome.status, kExitOk) << outcome.err;
}

TEST_F(ScriptRunnerTest, AnalyticsMatchesTheNameAndTheGivenParameters) {
  // Matching needs the name and just the parameters the script gives: level=3 is enough although
  // the event also carries mode.
  events = {{"level_start", {{"level", "3"}, {"mode", "story"}}}};
  EXPECT_EQ(Run("expect analytics level_start\nexpect analytics level_start level=3\n").status, kExitOk);
  // One differing value is enough to fail, and the report shows the event as sent, with the
  // parameters the script did not ask about.
  const Outcome wrong = Run("expect analytics level_start level=4\n");
  EXPECT_EQ(wrong.status, kExitFailed);
  EXPECT_EQ(wrong.err,
            "line 1: expected analytics level_start level=4, got level_start level=3 mode=story\n");
  // A time limit after the parameters belongs to `until`.
  EXPECT_EQ(Run("until analytics level_start mode=story 0.5\n").status, kExitOk);
}

// How a script ends the run: 2 for what is wrong before anything runs, 1 for a game that is not where
// the script expects it.
struct Ending {
  std::string script;
  // The length of a frame, which decides how many frames a time takes and so which frame counts
  // exceed the limit of a day.
  double frameSeconds;
  int status;
  // The whole report, compared exactly, with its line number and final newline.
  std::string err;
};

TEST_F(ScriptRunnerTest, CountsAndNegationsSayWhatWasSeen) {
  events = {{"level_start", {{"level", "1"}}}, {"level_start", {{"level", "2"}}}, {"level_complete", {}}};
  // Separates the two log conditions: contains finds Splash: inside this line, while line compares
  // the entire text and so counts 0.
  engine.GetLog().Write("Splash: no store address is set");
  const Outcome holds =
      Run("expect count analytics level_start == 2\n"
          "expect count analytics level_start level=2 == 1\n"
          "expect count analytics level_fail == 0\n"
          "expect not analytics level_fail\n"
          "expect not analytics level_start level=3\n"
          "expect count log contains Splash: >= 1\n"
          "expect count log line Splash: == 0\n"
          "until count analytics level_complete == 1 0.5\n");
  EXPECT_EQ(holds.status, kExitOk) << holds.err;

  // A failed count lists the events of that name even when their parameters do not match: level=3
  // counts 0, yet both level_start events are shown, so the reader sees what was sent instead.
  const Ending failures[] = {
      {"expect count analytics level_start == 1\n", 1.0 / 60.0, kExitFailed,
       "line 1: expected count analytics level_start == 1, got 2 (level_start level=1; level_start "
       "level=2)\n"},
      {"expect count analytics level_start level=3 > 0\n", 1.0 / 60.0, kExitFailed,
       "line 1: expected count analytics level_start level=3 > 0, got 0 (level_start level=1; level_start "
       "level=2)\n"},
      {"expect not analytics level_complete\n", 1.0 / 60.0, kExitFailed,
       "line 1: expected not analytics level_complete, got level_complete\n"},
      {"expect not log line \"Splash: no store address is set\"\n", 1.0 / 60.0, kExitFailed,
       "line 1: expected not log line \"Splash: no store address is set\", got \"Splash: no store address is "
       "set\"\n"},
      {"until not count analytics level_start >= 2 0.1\n", 1.0 / 60.0, kExitFailed,
       "line 1: expected not count analytics level_start >= 2 within 0.1 s, got 2 (level_start level=1; "
       "level_start level=2)\n"},
      // Counts are whole numbers, and `not` needs a condition.
      {"expect count analytics level_start == 1.5\n", 1.0 / 60.0, kExitBadScript,
       "line 1: expected a whole number, got 1.5\n"},
  };
  // All cases share one engine and the events set above, so none of them may depend on a fresh
  // game. The failing text is printed with the status to tell the cases apart.
  for (const Ending& failure : failures) {
    const Outcome outcome = Run(failure.script, failure.frameSeconds);
    EXPECT_EQ(outcome.status, failure.status) << failure.script;
    EXPECT_EQ(outcome.err, failure.err);
  }
  EXPECT_EQ(Run("expect not\n").status, kExitBadScript);
}

TEST_F(ScriptRunnerTest, UntilNotWaitsForAConditionToStopHolding) {
  // In the condition the 4 is the value compared and the final 1 is the limit in seconds. The
  // probe has 1 update after the first frame, and the wait ends as soon as it has 4, well within
  // the 60 frames allowed.
  EXPECT_EQ(Run("frames 1\nuntil not Probe.updates < 4 1\n").status, kExitOk);
  EXPECT_EQ(engine.GetTime().FrameCount(), 4u);
}

TEST_F(ScriptRunnerTest, DeviceRequestsAreConditions) {
  // Requests are read back from the device: two Buzz calls count 2, and of the two addresses the
  // https one is recorded as opened while the file one is not. Addresses compare exactly, so a
  // trailing slash makes another address.
  const Outcome holds =
      Run("frames 1\nexpect not vibrated\ncall Probe.Buzz\ncall Probe.Buzz\nexpect vibrated\n"
          "expect count vibrated == 2\n"
          "call Probe.Open https://a.example\ncall Probe.Open file:///etc/passwd\n"
          "expect opened https://a.example\nexpect not opened file:///etc/passwd\n"
          "expect not opened https://a.example/\n"
          "call Probe.Pace 30\nexpect framerate == 30\nexpect framerate > 0\n"
          "call Probe.Dim 45\nexpect sleeptimeout == 45\nexpect sleeptimeout != never\n");
  EXPECT_EQ(holds.status, kExitOk) << holds.err;
}

// Adds a parameter to the fixture, so each case below runs as its own test on an engine not yet
// launched. That is why cases which look at the scene begin with frames 1, or wait with until.
class ScriptEndingTest : public ScriptRunnerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(ScriptEndingTest, ExitsWithItsStatusAndSaysWhy) {
  const Outcome outcome = Run(GetParam().script, GetParam().frameSeconds);
  EXPECT_EQ(outcome.status, GetParam().status) << GetParam().script;
  EXPECT_EQ(outcome.err, GetParam().err);
}

const std::string kLongWord(200, 'x');
// Each é takes two bytes, so this is 100 characters in 200 bytes. The expected quote of 80
// characters is thus 160 bytes long; a cut that counted bytes would stop after 40 characters.
const std::string kLongAccents = [] {
  std::string word;
  for (int i = 0; i < 100; ++i) word += "\xC3\xA9";  // é
  return word;
}();

// The time cases sit just over the limit: a day is 86400 s, or 5184000 frames at 60 a second, so
// 5184001 is refused, and at 1 s a frame 86401 is. An object that is missing fails the run, as it
// may exist at another moment, while an unknown class, axis, scene or field is a bad script.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptEndingTest,
    ::testing::Values(
        // Missing now: the script may be right and the game elsewhere.
        Ending{"frames 1\nexpect Game/Nowhere inactive\n", 1.0 / 60.0, kExitFailed,
               "line 2: expected Game/Nowhere inactive, got no object at Game/Nowhere\n"},
        Ending{"frames 1\nexpect Game:Toggle.isOn == true\n", 1.0 / 60.0, kExitFailed,
               "line 2: expected Game:Toggle.isOn == true, got Game has no Toggle component\n"},
        Ending{"until Game/Nowhere active 0.1\n", 1.0 / 60.0, kExitFailed,
               "line 1: expected Game/Nowhere active within 0.1 s, got no object at Game/Nowhere\n"},
        Ending{"frames 1\ntoggle Game/Nowhere on\n", 1.0 / 60.0, kExitFailed,
               "line 2: no object at Game/Nowhere\n"},
        // What the device recorded, when it is not what the script expects.
        Ending{"expect vibrated\n", 1.0 / 60.0, kExitFailed, "line 1: expected vibrated, got no vibration\n"},
        Ending{"frames 1\ncall Probe.Buzz\nexpect count vibrated == 0\n", 1.0 / 60.0, kExitFailed,
               "line 3: expected count vibrated == 0, got 1 (one vibration)\n"},
        Ending{"expect opened https://b.example\n", 1.0 / 60.0, kExitFailed,
               "line 1: expected opened https://b.example, got no address opened\n"},
        Ending{"frames 1\ncall Probe.Open https://a.example\nexpect opened https://b.example\n", 1.0 / 60.0,
               kExitFailed, "line 3: expected opened https://b.example, got opened https://a.example\n"},
        Ending{"expect sleeptimeout == 45\n", 1.0 / 60.0, kExitFailed,
               "line 1: expected sleeptimeout == 45, got system\n"},
        Ending{"expect quality < 2\n", 1.0 / 60.0, kExitFailed, "line 1: expected quality < 2, got 3\n"},
        Ending{"frames 1\ncall Probe.Quit\nexpect not quit\n", 1.0 / 60.0, kExitFailed,
               "line 3: expected not quit, got the game asked to quit\n"},
        Ending{"expect sleeptimeout == 0\n", 1.0 / 60.0, kExitBadScript,
               "line 1: expected never, system or a number of seconds, got 0 (usage: sleeptimeout == "
               "SECONDS|never|system (or !=))\n"},
        // Unknown names and impossible times, before anything runs.
        Ending{"frames 1\nexpect Nope.field == 1\n", 1.0 / 60.0, kExitBadScript,
               "line 2: unknown class Nope\n"},
        Ending{
            "frames 1\naxis Sideways 0.5\n", 1.0 / 60.0, kExitBadScript,
            "line 2: unknown axis Sideways; axes are Horizontal, Vertical, \"Mouse X\", \"Mouse Y\", \"Mouse "
            "ScrollWheel\" (usage: axis NAME VALUE)\n"},
        Ending{"seed -1\n", 1.0 / 60.0, kExitBadScript,
               "line 1: a seed is a whole number from 0 to 18446744073709551615 (usage: seed N (the random "
               "source's seed))\n"},
        Ending{"clock 3155378976000000000\n", 1.0 / 60.0, kExitBadScript,
               "line 1: the clock is a count of ticks from 0 to 3155378975999999999 (usage: clock TICKS (the "
               "local clock from then on, moving with the frames))\n"},
        Ending{
            "frames 5184001\n", 1.0 / 60.0, kExitBadScript,
            "line 1: 5184001 frames would take 86400.016 s of game time; a line waits at most a day (86400 "
            "s) (usage: frames N)\n"},
        Ending{"frames 86401\n", 1.0, kExitBadScript,
               "line 1: 86401 frames would take 86401 s of game time; a line waits at most a day (86400 s) "
               "(usage: frames N)\n"},
        Ending{
            "wait 1e9\n", 1.0 / 60.0, kExitBadScript,
            "line 1: the wait would take 1e+09 s of game time; a line waits at most a day (86400 s) (usage: "
            "wait SECONDS)\n"},
        Ending{"until scene == Other 86401\n", 1.0 / 60.0, kExitBadScript,
               "line 1: the time limit would take 86401 s of game time; a line waits at most a day (86400 s) "
               "(usage: until CONDITION [SECONDS])\n"},
        // Error lines quote 80 characters of a long word, whole characters only.
        Ending{"load " + kLongWord + "\n", 1.0 / 60.0, kExitBadScript,
               "line 1: unknown scene " + std::string(80, 'x') + "...\n"},
        Ending{"frames " + kLongAccents + "\n", 1.0 / 60.0, kExitBadScript,
               "line 1: expected a whole number, got " + kLongAccents.substr(0, 160) +
                   "... (usage: frames N)\n"},
        Ending{"expect scene == Start " + kLongWord + "\n", 1.0 / 60.0, kExitBadScript,
               "line 1: unexpected " + std::string(80, 'x') + "... (usage: expect CONDITION)\n"},
        Ending{"print Probe." + kLongWord + "\n", 1.0 / 60.0, kExitBadScript,
               "line 1: Probe has no field " + std::string(80, 'x') + "...\n"}));

TEST_F(ScriptRunnerTest, LogPrintsOnlyNewLinesWhileContainsSeesTheWholeRun) {
  // Written before the runner exists, yet the first log line prints it: printing starts at the
  // beginning of the log, not where the runner was made.
  engine.GetLog().Write("before the run");
  std::ostringstream out;
  std::ostringstream err;
  // One runner serves both runs, unlike in Run, because the test is about how far the log has been
  // printed between them.
  ScriptRunner runner(engine, classes, out, {});
  engine.GetLog().Write("first");
  runner.Run(Script::Parse("log\n"), err);
  engine.GetLog().Write("second");
  // The first log line prints just second, and the one right after it has nothing left to print.
  // The contains conditions still find lines that were printed in the earlier run.
  EXPECT_EQ(
      runner.Run(Script::Parse("log\nlog\nexpect log contains first\nexpect log contains \"before the\"\n"),
                 err),
      kExitOk)
      << err.str();
  EXPECT_EQ(out.str(), "before the run\nfirst\nsecond\n");
}

TEST_F(ScriptRunnerTest, AnExceptionFromTheGameEndsTheRunAtItsLine) {
  // The exception does not leave the runner: it becomes a failed status, and its text is reported
  // with the line of the call that raised it.
  const Outcome outcome = Run("frames 1\ncall Probe.Fail\nframes 1\n");
  EXPECT_EQ(outcome.status, kExitFailed);
  EXPECT_EQ(outcome.err, "line 2: the game failed: probe broke\n");
}

}  // namespace
}  // namespace app
