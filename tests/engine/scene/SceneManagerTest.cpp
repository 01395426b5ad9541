/*
 * Checks how the scene manager opens, switches, streams and reloads scenes, using an engine whose
 * build order holds a plain scene, a loader that works in slices and a builder that throws. A
 * requested change takes effect while Frames() runs, so the tests make a request, step frames and
 * then look at the active scene. Recorder components append their lifecycle events to one journal,
 * which turns call order into a list to compare.
 */
#include <gmock/gmock.h>

#include "engine/EngineFixture.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::Pointwise;

// Builds its scene in `slices` frames, adding one object per slice.
class SlicedLoader : public SceneLoader {
 public:
  explicit SlicedLoader(int slices) : slices_(slices) {}
  // Returns the finished fraction: with four slices 0.25, 0.5, 0.75 and 1. Without the casts the
  // integer division would give 0 until the last slice.
  float Advance(Scene& scene) override {
    scene.CreateRoot("part" + std::to_string(done_));
    return static_cast<float>(++done_) / static_cast<float>(slices_);
  }

 private:
  int slices_;
  int done_ = 0;
};

class SceneManagerTest : public EngineFixture {
 protected:
  void SetUp() override {
    SceneManager& scenes = engine.Scenes();
    scenes.Add("Start", SceneFromBuilder([this](Scene& s) {
                 s.CreateRoot("splash").AddComponent<Recorder>(&journal, "splash");
               }));
    // Added second, so it gets build index 1, which LoadAsync(1) relies on.
    scenes.Add("Menus", [] { return std::make_unique<SlicedLoader>(4); });
    scenes.Add("Broken",
               SceneFromBuilder([](Scene&) { throw std::runtime_error("content/broken.json: bad"); }));
    ASSERT_TRUE(engine.Launch());
  }
  std::vector<std::string> journal;
};

TEST_F(SceneManagerTest, LaunchOpensTheFirstSceneOfTheBuildOrder) {
  EXPECT_EQ(ActiveScene().Name(), "Start");
  EXPECT_EQ(ActiveScene().BuildIndex(), 0);
  EXPECT_THAT(journal, ElementsAre("splash.create", "splash.enable"));
  EXPECT_EQ(engine.Scenes().IndexOf("Menus"), 1);
  EXPECT_EQ(engine.Scenes().NameAt(7), "");
}

TEST_F(SceneManagerTest, LoadReplacesEverythingButTheSurvivors) {
  SceneObject& kept = engine.CreateObject("ads");
  kept.AddComponent<Recorder>(&journal, "ads");
  kept.MarkToSurviveLoads();
  journal.clear();

  ASSERT_TRUE(engine.Scenes().Load("Menus"));
  EXPECT_EQ(ActiveScene().Name(), "Start") << "the switch waits for the end of the frame";
  Frames(1);
  EXPECT_EQ(ActiveScene().Name(), "Menus");
  EXPECT_EQ(ActiveScene().Roots().size(), 4u);
  // The old scene still runs its whole frame, and splash is disabled and destroyed after the
  // drawing; ads gets neither event.
  EXPECT_THAT(journal,
              ElementsAre("splash.first", "ads.first", "splash.update", "ads.update", "splash.late",
                          "ads.late", "splash.draw", "ads.draw", "splash.disable", "splash.destroy"));
  EXPECT_EQ(engine.Scenes().Persistent().Find("ads"), &kept);
  EXPECT_EQ(engine.FindLive<Recorder>(), kept.GetComponent<Recorder>());
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndActivatesAFrameAfterReachingNineTenths) {
  auto operation = engine.Scenes().LoadAsync(1);
  std::vector<float> progress;
  for (int i = 0; i < 6 && !operation->IsDone(); ++i) {
    progress.push_back(operation->Progress());
    Frames(1);
  }
  // The loader's fraction is scaled by 0.9: one slice of four shows 0.25 * 0.9 = 0.225. Each value
  // is read before its frame runs, so the list starts at 0, and the fifth frame activates the
  // scene.
  EXPECT_THAT(progress, Pointwise(FloatEq(), {0.0f, 0.225f, 0.45f, 0.675f, 0.9f}));
  EXPECT_EQ(progress.back(), 0.9f) << "a finished load shows exactly 0.9";
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(operation->Progress(), 1.0f);
  EXPECT_EQ(ActiveScene().Name(), "Menus");
}

TEST_F(SceneManagerTest, ActivationSwitchHoldsTheLoadedScene) {
  auto operation = engine.Scenes().LoadAsync("Menus");
  operation->SetAllowSceneActivation(false);
  // Far more than the five frames this load takes when nothing holds it.
  Frames(20);
  EXPECT_EQ(operation->Progress(), 0.9f);
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(ActiveScene().Name(), "Start");
  operation->SetAllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(ActiveScene().Name(), "Menus");
}

TEST_F(SceneManagerTest, FailedLoadsLeaveTheActiveSceneAndSayWhy) {
  auto unknown = engine.Scenes().LoadAsync(9);
  auto broken = engine.Scenes().LoadAsync("Broken");
  Frames(3);
  EXPECT_TRUE(unknown->Failed());
  EXPECT_TRUE(broken->Failed());
  EXPECT_FALSE(broken->IsDone());
  EXPECT_EQ(ActiveScene().Name(), "Start");
  EXPECT_THAT(engine.GetLog().Lines(),
              ElementsAre("Scene with build index 9 is not in the build order",
                          "Scene 'Broken' could not be loaded: content/broken.json: bad"));
  EXPECT_FALSE(engine.Scenes().Load("Nowhere"));
  // Index 9, Broken and Nowhere make three; the two bad lookups had no builder to run.
  EXPECT_EQ(engine.Scenes().FailureCount(), 3u);
  EXPECT_EQ(engine.Scenes().BuildFailureCount(), 1u) << "only Broken failed to build";
  EXPECT_EQ(engine.Scenes().LastFailure(), "Scene 'Nowhere' is not in the build order");
}

TEST_F(SceneManagerTest, ReloadBuildsTheActiveSceneAfresh) {
  SceneObject* before = ActiveScene().Find("splash");
  // Changes the live object, so an object carried over by the reload would still be inactive
  // below.
  before->SetActive(false);
  engine.Scenes().ReloadActive();
  Frames(1);
  SceneObject* after = ActiveScene().Find("splash");
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->ActiveSelf()) << "a reload starts from the values the scene sets";
}

}  // namespace
}  // namespace engine::testing
