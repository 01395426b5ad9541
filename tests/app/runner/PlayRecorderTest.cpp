// Recorded play against a small game built in code: what the player does to it, with its seed and
// clock, written down and replayed on a fresh engine to the same end.

#include "app/runner/PlayRecorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/runner/Script.h"
#include "app/runner/ScriptRunner.h"
#include "app/start/ExitCode.h"
#include "app/start/SteppedClock.h"
#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace app {
namespace {

// Writes what the player did into the profile, so the end depends on every input and its frame.
class Tally : public engine::Component {
  ENGINE_CLASS(Tally)

 protected:
  void OnFirstFrame() override {
    engine::Engine& engine = GetEngine();
    engine.Store().SetInt("Roll", engine.GetRandom().Range(0, 1000));
    engine.Store().SetString("Started", std::to_string(engine.GetDevice().LocalNowTicks()));
  }
  void OnUpdate() override {
    engine::Engine& engine = GetEngine();
    engine::KeyValueStore& store = engine.Store();
    if (engine.GetDevice().KeyDown(engine::Key::Space)) store.SetInt("Jumps", store.GetInt("Jumps") + 1);
    store.SetFloat("Travel", store.GetFloat("Travel") + engine.Axes().Get("Horizontal"));
    store.SetString("Now", std::to_string(engine.GetDevice().LocalNowTicks()));
  }
};

const engine::ClassInfo& Tally::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<Tally, engine::Component>("Tally");
  return info;
}

// Start: Game [Tally] with Play [Button] (counting taps in the profile), Sound [Toggle], Volume
// [Slider] and Name [TextInput].
void BuildStart(engine::Scene& scene) {
  engine::SceneObject& game = scene.CreateRoot("Game");
  game.AddComponent<Tally>();
  auto& play = game.CreateChild("Play").AddComponent<engine::Button>();
  play.onClick.Add([&play](const engine::Value&) {
    engine::KeyValueStore& store = play.GetEngine().Store();
    store.SetInt("Taps", store.GetInt("Taps") + 1);
  });
  game.CreateChild("Sound").AddComponent<engine::Toggle>();
  game.CreateChild("Volume").AddComponent<engine::Slider>().maxValue = 10.0f;
  game.CreateChild("Name").AddComponent<engine::TextInput>();
}

// One engine with the small game; its player either acts directly (recorded) or through a script.
struct Game {
  Game() {
    engine::RegisterEngineClasses(classes);
    classes.Add(Tally::StaticClass());
    engine.Scenes().Add("Start", engine::SceneFromBuilder(BuildStart));
  }
  ~Game() { engine.Shutdown(); }
  template <class W>
  W& Widget(const char* path) {
    return *engine.Scenes().Active().Find(path)->GetComponent<W>();
  }

  engine::ClassRegistry classes;
  engine::Engine engine;
};

TEST(PlayRecorderTest, ARecordingReplaysToTheSameProfileAndChecksItself) {
  constexpr std::uint64_t kSeed = 77;
  constexpr std::int64_t kStart = 638'000'000'000'000'000;
  std::ostringstream recording;
  std::vector<std::pair<std::string, engine::StoreValue>> ending;
  {
    // One engine runs at a time: the played game is gone before the replay starts.
    Game played;
    played.engine.Store().SetInt("Cash", 40);
    PlayRecorder recorder(recording, kSeed, kStart, played.engine.Store());
    // The window's part: the seed and the clock, fixed frames, and the input between them.
    played.engine.GetRandom().Seed(kSeed);
    SteppedClock clock(kStart, 1.0 / 60.0);
    played.engine.GetDevice().SetLocalNowTicks(clock.Ticks());
    ASSERT_TRUE(played.engine.Launch());
    const auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        recorder.BeforeFrame(played.engine);
        played.engine.GetDevice().SetLocalNowTicks(clock.Ticks());
        played.engine.Step(1.0 / 60.0);
        clock.Advance();
        recorder.AfterFrame();
      }
    };
    frames(5);
    played.Widget<engine::Button>("Game/Play").Click();
    recorder.Widget(played.Widget<engine::Button>("Game/Play"));
    played.engine.GetDevice().PressKey(engine::Key::Space);
    played.engine.Axes().Set("Horizontal", 0.5f);
    frames(3);
    played.Widget<engine::Toggle>("Game/Sound").SetIsOn(true);
    recorder.Widget(played.Widget<engine::Toggle>("Game/Sound"));
    played.Widget<engine::Slider>("Game/Volume").SetValue(7.5f);
    recorder.Widget(played.Widget<engine::Slider>("Game/Volume"));
    played.Widget<engine::TextInput>("Game/Name").SetText("Sir Ada");
    recorder.Widget(played.Widget<engine::TextInput>("Game/Name"));
    played.engine.Axes().Set("Horizontal", 0.0f);
    frames(10);
    played.Widget<engine::Button>("Game/Play").Click();
    recorder.Widget(played.Widget<engine::Button>("Game/Play"));
    frames(2);
    recorder.Finish(played.engine.Store(), {{"level_start", {{"level_index", "1"}}}, {"level_start", {}}});
    ending = played.engine.Store().Entries();
  }
  const std::string script = recording.str();
  const std::string head = script.substr(script.find('\n') + 1);
  EXPECT_EQ(head.substr(0, head.find("# Where")),
            "seed 77\nclock 638000000000000000\npref Cash int 40\nframes 5\ntap Game/Play\nkey space\n"
            "axis Horizontal 0.5\nframes 3\ntoggle Game/Sound on\nslide Game/Volume 7.5\ntype Game/Name \"Sir Ada\"\n"
            "axis Horizontal 0\nframes 10\ntap Game/Play\nframes 2\n");
  EXPECT_NE(script.find("expect pref Taps == 2\n"), std::string::npos) << script;
  EXPECT_NE(script.find("expect count analytics level_start == 2\n"), std::string::npos) << script;
  EXPECT_NE(script.find("expect count analytics level_start level_index=1 == 1\n"), std::string::npos) << script;

  const std::vector<kit::AnalyticsEvent> sent{{"level_start", {{"level_index", "1"}}}, {"level_start", {}}};
  const auto replay = [&](const std::string& text, std::string& err) {
    Game replayed;
    std::ostringstream out;
    std::ostringstream errors;
    ScriptRunner runner(replayed.engine, replayed.classes, out, {1.0 / 60.0, [&sent] { return sent; }});
    const int status = runner.Run(Script::Parse(text), errors);
    err = errors.str();
    EXPECT_EQ(status != kExitOk, replayed.engine.Store().Entries() != ending);
    return status;
  };
  std::string err;
  EXPECT_EQ(replay(script, err), kExitOk) << err << script;

  // A replay that comes to another end says so: one frame fewer travels less.
  std::string cut = script;
  cut.replace(cut.find("frames 10"), 9, "frames 9");
  EXPECT_EQ(replay(cut, err), kExitFailed);
  EXPECT_NE(err.find("expected pref Now =="), std::string::npos) << err;
}

TEST(PlayRecorderTest, OnlyWidgetsThePlayerWorksMakeLines) {
  Game game;
  ASSERT_TRUE(game.engine.Launch());
  EXPECT_EQ(PlayRecorder::WidgetLine(*game.engine.Scenes().Active().Find("Game")->GetComponent<Tally>()),
            std::nullopt);
  EXPECT_EQ(PlayRecorder::WidgetLine(game.Widget<engine::Toggle>("Game/Sound")),
            (std::vector<std::string>{"toggle", "Game/Sound", "off"}));
}

}  // namespace
}  // namespace app
