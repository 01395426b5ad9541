/*
 * Checks which level root a gameplay scene switches on, and which level number it reports to
 * analytics. A test writes the story and level indices into the preferences, then launches a small
 * scene whose builder reads the fixture's settings. The first frame lets the loader act, after
 * which the test looks at the active root and the recorded events. Preferences must therefore be
 * set before the launch. The defaults of a level descriptor on its own are checked at the end.
 */
#include <limits>

#include "engine/scene/SceneLoader.h"
#include "game/GameFixture.h"
#include "game/level/GameData.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelManager.h"
#include "game/profile/PrefsManager.h"
#include "kit/analytics/AnalyticsRecord.h"
#include "kit/analytics/AnalyticsService.h"

namespace game::testing {
namespace {

constexpr int kLevels = 5;

class LevelLoaderTest : public GameFixture {
 protected:
  // The gameplay scene in miniature: the loader first, then the level roots, as scene files order them.
  void SetUp() override {
    catalogue.levelObjectives.assign(kLevels, "Defeat them");
    // The builder captures the fixture by pointer and reads the settings when it runs, not when it
    // is registered. One registration thus serves launches with different settings.
    engine.Scenes().Add("StoryOne_Levels", engine::SceneFromBuilder([this](engine::Scene& scene) {
                          if (withAnalytics_)
                            scene.CreateRoot("analytics").AddComponent<kit::AnalyticsService>();
                          auto& loader = scene.CreateRoot("loader").AddComponent<LevelLoader>();
                          loader.testingGame = testing_;
                          loader.levelNumber = levelNumber_;
                          loader.gameData = &catalogue;
                          for (int i = 0; i < kLevels; ++i) {
                            engine::SceneObject& root = scene.CreateRoot("Level" + std::to_string(i + 1));
                            auto& level = root.AddComponent<LevelManager>();
                            level.playerInsPosition = &root.CreateChild("PlayerSpawn");
                            // Roots are pushed in name order, so index i in the loader is the root
                            // named Level i+1; ActiveLevel relies on this.
                            loader.levels.push_back(&root);
                          }
                        }));
  }
  // Opens the scene afresh, as a load would, and runs its first frame.
  void Launch(bool testing = false, int levelNumber = 1, bool withAnalytics = true) {
    // The settings have to be stored before engine.Launch, because the scene builder reads them
    // from these fields.
    testing_ = testing;
    levelNumber_ = levelNumber;
    withAnalytics_ = withAnalytics;
    Sent() = {};  // each launch reads only its own events
    engine.Scenes().UnloadAll();
    // A failed ASSERT leaves only this helper; the calling test goes on with its next statement.
    ASSERT_TRUE(engine.Launch());
    Frames(1);
  }
  kit::AnalyticsRecord& Sent() { return engine.Context<kit::AnalyticsRecord>(); }
  // Gives the zero-based index of the active root, or -1 when none is active. With two active
  // roots it records a failure and returns the later one.
  int ActiveLevel() {
    int active = -1;
    for (int i = 0; i < kLevels; ++i) {
      if (ActiveScene().Find("Level" + std::to_string(i + 1))->ActiveSelf()) {
        EXPECT_EQ(active, -1) << "only one level root may be active";
        active = i;
      }
    }
    return active;
  }
  GameData catalogue;
  bool testing_ = false;
  int levelNumber_ = 1;
  bool withAnalytics_ = true;
};

TEST_F(LevelLoaderTest, ActivatesTheLevelTheProfileOrTheTestSwitchNames) {
  struct Case {
    bool testing;
    int levelNumber, map, storyOne, storyTwo;
    int expectedLevel;
    const char* reported;
  };
  // Stored indices count from zero and the report from one: story one at 3 activates index 3 and
  // reports "4". The test switch counts from one as well, so levelNumber 5 activates index 4 while
  // the report, from story one at 1, is "2".
  const Case cases[] = {
      {false, 1, 1, 0, 0, 0, "1"}, {false, 1, 1, 3, 0, 3, "4"},
      {true, 3, 1, 0, 0, 2, "1"},  // the test switch wins; the report still reads story one's key
      {true, 5, 2, 1, 4, 4, "2"},  {false, 1, 7, 2, 0, -1, "3"},  // an unknown story activates nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "map " << c.map << " level " << c.storyOne << " testing " << c.testing);
    PrefsManager::SetSMap(c.map);
    PrefsManager::SetCurrentLevelOfStoryOne(c.storyOne);
    PrefsManager::SetCurrentLevelOfStoryTwo(c.storyTwo);
    Launch(c.testing, c.levelNumber);
    EXPECT_EQ(ActiveLevel(), c.expectedLevel);
    EXPECT_TRUE(Sent().WasSent("level_start", {{"level_index", c.reported}}));
  }
}

TEST_F(LevelLoaderTest, TheActiveLevelHidesItsSpawnMarkers) {
  PrefsManager::SetSMap(1);
  PrefsManager::SetCurrentLevelOfStoryOne(1);
  Launch();
  EXPECT_FALSE(ActiveScene().Find("Level2/PlayerSpawn")->ActiveSelf());
  EXPECT_TRUE(ActiveScene().Find("Level3/PlayerSpawn")->ActiveSelf()) << "inactive levels are untouched";
}

TEST_F(LevelLoaderTest, AnIndexOutsideTheLevelsPlaysTheFirstLevel) {
  // Story two has no levels in this scene; a hand-edited profile may name any index.
  const struct {
    int map, storyOne, storyTwo;
    // The report is not corrected along with the level: index 5 plays level 0 but still reports
    // "6", and -4 reports "-3". The largest 32-bit index must wrap to the smallest value when one
    // is added.
    const char* reported;
  } cases[] = {{1, kLevels, 0, "6"},
               {1, -4, 0, "-3"},
               {1, std::numeric_limits<std::int32_t>::max(), 0, "-2147483648"},
               {2, 0, 3, "1"}};
  for (const auto& c : cases) {
    PrefsManager::SetSMap(c.map);
    PrefsManager::SetCurrentLevelOfStoryOne(c.storyOne);
    PrefsManager::SetCurrentLevelOfStoryTwo(c.storyTwo);
    Launch();
    EXPECT_EQ(ActiveLevel(), 0) << c.storyOne;
    EXPECT_TRUE(Sent().WasSent("level_start", {{"level_index", c.reported}}));
  }
  // Only the newest log line is read, so this covers the last case, story two at index 3.
  EXPECT_NE(engine.GetLog().Lines().back().find("addresses no level"), std::string::npos);
}

TEST_F(LevelLoaderTest, NoAnalyticsStillActivatesTheLevel) {
  PrefsManager::SetSMap(1);
  Launch(false, 1, /*withAnalytics=*/false);
  EXPECT_EQ(ActiveLevel(), 0);
  // The record was emptied by Launch, so an event found here could only come from this launch.
  EXPECT_TRUE(Sent().Events().empty());
}

TEST(LevelManagerTest, DefaultsBeforeTheSceneSetsValues) {
  // Built without a scene object, so the values come from the class itself: a timed level of 0
  // minutes and 59 seconds.
  const LevelManager level;
  EXPECT_TRUE(level.useTime);
  EXPECT_EQ(level.seconds, 59.0f);
  EXPECT_EQ(level.minutes, 0.0f);
  EXPECT_FALSE(level.haveCutScene);
  EXPECT_EQ(level.skipTime, 4);
  EXPECT_EQ(level.levelType, LevelType::WarriorWithoutHorse);
}

}  // namespace
}  // namespace game::testing
