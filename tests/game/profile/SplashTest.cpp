/*
 * Launches the start-up scene and checks the profile it writes, then the loading panel that waits
 * three seconds and follows the load of the menu scene. Each call of ContinueLoading starts
 * another such routine beside the first, and two tests pin what happens then. The last test kills
 * a real process in the middle of its start-up, again and again, and expects the store file to
 * hold the whole first-run profile or nothing.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Image.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/profile/PrefsManager.h"
#include "game/profile/Splash.h"

namespace game::testing {
namespace {

// The menu scene in miniature: built in two slices, so the load shows 0.45 on its way.
class TwoSliceLoader : public engine::SceneLoader {
  // The first call returns 0.5 and the second 1.0, which completes the load, so the scene takes
  // two calls to build.
  float Advance(engine::Scene& scene) override {
    scene.CreateRoot("menu" + std::to_string(++slices_));
    return slices_ / 2.0f;
  }
  int slices_ = 0;
};

// Adds the start-up scene (with its loading panel) and the menu scene to `engine`'s build order.
void AddStartUpScenes(engine::Engine& engine, bool deleteAllWhenStart = false) {
  engine.Scenes().Add("Start", engine::SceneFromBuilder([deleteAllWhenStart](engine::Scene& scene) {
                        engine::SceneObject& panel = scene.CreateRoot("Loading");
                        // Hidden at first, so a panel that is shown later was shown by the
                        // start-up.
                        panel.SetActive(false);
                        auto& radial = panel.CreateChild("Radial").AddComponent<engine::Image>();
                        auto& text = panel.CreateChild("Percent").AddComponent<engine::Text>();
                        auto& splash = scene.CreateRoot("Splash").AddComponent<Splash>();
                        splash.deleteAllWhenStart = deleteAllWhenStart;
                        splash.loadingScreen = &panel;
                        splash.loadingRadial = &radial;
                        splash.loadingText = &text;
                      }));
  // Makes a new loader for each load, because a used one would go on counting its slices from 2.
  engine.Scenes().Add("Menus", [] { return std::make_unique<TwoSliceLoader>(); });
}

// Calls `watch` at the end of every frame's updates; lives across scene loads.
class Watcher : public engine::Component {
  ENGINE_CLASS(Watcher)
  std::function<void()> watch;

 protected:
  void OnLateUpdate() override { watch(); }
};

const engine::ClassInfo& Watcher::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Watcher, engine::Component>("Watcher");
  return info;
}

class SplashTest : public GameFixture {
 protected:
  void Start(bool deleteAllWhenStart = false) {
    AddStartUpScenes(engine, deleteAllWhenStart);
    ASSERT_TRUE(engine.Launch());
    // The first frame does the start-up's work; the frame counts in the tests below begin after
    // it.
    Frames(1);
  }
  // Works only while the start-up scene is active, as the objects found are used without a check.
  std::string Percent() { return ActiveScene().Find("Loading/Percent")->GetComponent<engine::Text>()->text; }
  float Radial() { return ActiveScene().Find("Loading/Radial")->GetComponent<engine::Image>()->FillAmount(); }
};

TEST_F(SplashTest, FirstLaunchWritesTheFreshProfile) {
  // The uneven last digits show that the moment is stored to the tick, with no rounding.
  device->SetLocalNowTicks(638'000'000'000'000'123);
  Start();
  EXPECT_EQ(PrefsManager::GetFirstRun(), 3);
  EXPECT_EQ(PrefsManager::GetIsGDPRSet(), 3);
  EXPECT_EQ(PrefsManager::GetCash(), 100);
  EXPECT_EQ(PrefsManager::GetPlayerName(), "Assassin");
  // 1 means not set yet: the name above is only the default one.
  EXPECT_EQ(PrefsManager::GetIsPlayerNameSet(), 1);
  EXPECT_EQ(PrefsManager::GetMap(), 1);
  EXPECT_EQ(PrefsManager::GetLevelsOfStory_One(), 1);
  EXPECT_EQ(PrefsManager::GetLevelsOfStory_Two(), 1);
  EXPECT_EQ(PrefsManager::GetUnlockPlayer(0), 3);
  EXPECT_EQ(PrefsManager::GetCurrentlySelectedPlayer(), 0);
  EXPECT_EQ(PrefsManager::GetSensitivity(), 5.0f);
  EXPECT_EQ(PrefsManager::GetQuality(), 0);
  EXPECT_EQ(PrefsManager::GetAmbientSound(), 3);
  EXPECT_EQ(PrefsManager::GetAmbientMusic(), 3);
  EXPECT_EQ(PrefsManager::GetEnergy(), 10);
  EXPECT_EQ(PrefsManager::GetTutorials(), 3);
  EXPECT_EQ(PrefsManager::GetLastChestOpen(), "638000000000000123");
  EXPECT_EQ(PrefsManager::GetNext(), 0);
  EXPECT_FALSE(Store().HasKey("AmbientColor")) << "the colour option is not part of the first run";
  EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
  EXPECT_EQ(device->SleepTimeout(), engine::Device::kNeverSleep);
}

TEST_F(SplashTest, LaterLaunchesKeepTheProfileButResetNext) {
  // 3 marks the first run as done, so the start-up skips the fresh profile.
  PrefsManager::SetFirstRun(3);
  PrefsManager::SetCash(350);
  PrefsManager::SetNext(3);
  PrefsManager::SetPlayerName("Ronin");
  Start();
  EXPECT_EQ(PrefsManager::GetCash(), 350);
  EXPECT_EQ(PrefsManager::GetPlayerName(), "Ronin");
  EXPECT_EQ(PrefsManager::GetNext(), 0);
  // The fresh profile would have written this key, so its absence shows that the block did not
  // run.
  EXPECT_FALSE(Store().HasKey("Energy"));
}

TEST_F(SplashTest, DeleteAllWhenStartGivesAFreshProfileEveryTime) {
  // With the first run marked as done, only erasing the store first can lead to the fresh values
  // below.
  PrefsManager::SetFirstRun(3);
  PrefsManager::SetCash(9000);
  Store().SetInt("SomeSdkKey", 7);
  Start(/*deleteAllWhenStart=*/true);
  EXPECT_EQ(PrefsManager::GetCash(), 100);
  EXPECT_FALSE(Store().HasKey("SomeSdkKey"));
}

TEST_F(SplashTest, LoadingPanelWaitsThenShowsTheLoadProgress) {
  Start();
  EXPECT_TRUE(ActiveScene().Find("Loading")->ActiveSelf());
  EXPECT_EQ(Percent(), "");
  EXPECT_EQ(Radial(), 0.0f);
  // With the frame from Start this makes 179, and three seconds are 180.
  Frames(178);  // just short of three seconds
  EXPECT_EQ(Percent(), "");
  EXPECT_EQ(ActiveScene().Name(), "Start");

  // The panel is read after each frame's routines, before the frame's end can switch the scene.
  std::vector<std::pair<std::string, float>> shown;
  auto& watcher = engine.CreateObject("watcher").AddComponent<Watcher>();
  // Without this the load would remove the watcher together with the start-up scene.
  watcher.Object().MarkToSurviveLoads();
  watcher.watch = [&] {
    // The scene is checked first, because Percent looks up objects that the menu scene does not
    // have.
    if (ActiveScene().Name() == "Start" && Percent() != "") shown.emplace_back(Percent(), Radial());
  };
  Frames(10);
  ASSERT_EQ(ActiveScene().Name(), "Menus");
  // Half of the load shows as 45 %, not 50 %, and the finished load is shown for one frame before
  // the scene changes.
  const std::vector<std::pair<std::string, float>> expected = {
      {"0 %", 0.0f}, {"45 %", 0.45f}, {"100 %", 1.0f}};
  EXPECT_EQ(shown, expected);
}

TEST_F(SplashTest, ContinuingAgainStartsASecondRoutine) {
  Start();
  Splash* splash = engine.FindLive<Splash>();
  ASSERT_NE(splash, nullptr);
  // The second routine starts 60 frames after the first, so its own three seconds end that much
  // later.
  Frames(60);
  splash->ContinueLoading();  // an information dialog dismissed during the start-up
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 2u);
  // 1 + 60 + 118 frames are 179, one short of the first routine's three seconds.
  Frames(118);
  EXPECT_EQ(ActiveScene().Name(), "Start");
  Frames(3);
  EXPECT_EQ(ActiveScene().Name(), "Menus") << "the first routine's load replaces the start-up scene";
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 0u) << "the second routine ended with its component";
}

TEST_F(SplashTest, ContinuingEarlyLoadsTheMenuSceneTwice) {
  int menuLoads = 0;
  engine.Scenes().Add("Start", engine::SceneFromBuilder([](engine::Scene& scene) {
                        // The loading panel is left unset here, so the routines must also run
                        // without one.
                        scene.CreateRoot("Splash").AddComponent<Splash>();
                      }));
  engine.Scenes().Add("Menus", engine::SceneFromBuilder([&menuLoads](engine::Scene& scene) {
                        ++menuLoads;
                        scene.CreateRoot("menu");
                      }));
  ASSERT_TRUE(engine.Launch());
  // No frame has run since the launch, so neither routine ends the other: both have asked for
  // their load before the scene changes.
  engine.FindLive<Splash>()->ContinueLoading();  // dismissed in the first frame: both delays end together
  Frames(200);
  EXPECT_EQ(ActiveScene().Name(), "Menus");
  EXPECT_EQ(menuLoads, 2) << "the second routine's load also arrives";
}

// A start-up killed at any instant leaves either no first-run block at all or the whole of it.
TEST(SplashCrashTest, KilledStartUpNeverLeavesAHalfWrittenProfile) {
  // The process number keeps test runs going on at the same time out of each other's files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("splash-crash-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "profile.db";
  // A fixed seed repeats the same waits in each run, though the exact moment of the kill still
  // varies.
  std::mt19937 random(7);
  for (int attempt = 0; attempt < 6; ++attempt) {
    // A real process is needed: SIGKILL cannot be caught, so no destructor or final write can tidy
    // the file.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The loop has no end, so the child never gets to the parent's checks below; the kill is its
      // only way out.
      for (;;) {  // start up, then erase the profile, as fast as the store allows
        {
          engine::Engine::Options options;
          options.store = std::make_unique<engine::KeyValueStore>(engine::KeyValueStore::OpenFile(file));
          engine::Engine engine(std::move(options));
          AddStartUpScenes(engine);
          engine.Launch();
          // This step writes the profile, and the erase after it makes the next round a first
          // launch again.
          engine.Step(kFrame);
          engine.Store().DeleteAll();
          engine.Step(kFrame);
        }
      }
    }
    // Waits 20 to 79 ms, so the kills land at different points of the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 60));
    ::kill(child, SIGKILL);
    // Waiting for the child makes sure that it is gone before the file is opened again.
    int status = 0;
    ::waitpid(child, &status, 0);

    engine::Engine::Options options;
    options.store = std::make_unique<engine::KeyValueStore>(engine::KeyValueStore::OpenFile(file));
    // Never launched, so it only reads what the child left and writes no profile of its own.
    engine::Engine reader(std::move(options));
    engine::KeyValueStore& store = reader.Store();
    if (store.HasKey("FirstRun")) {
      EXPECT_EQ(store.GetInt("Cash"), 100);
      EXPECT_EQ(store.GetString("PlayerName"), "Assassin");
      EXPECT_EQ(store.GetInt("UnlockPlayer0"), 3);
      EXPECT_TRUE(store.HasKey("LastChestOpen"));
      EXPECT_EQ(store.GetInt("Next"), 0);
      // A block cut short would hold fewer than 17 + 1 keys.
      EXPECT_EQ(store.Entries().size(), 18u) << "the seventeen first-run keys and Next";
    } else {
      // Without the first-run mark there must be no other key either, or part of the block was
      // written alone.
      EXPECT_TRUE(store.Entries().empty());
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game::testing
