// Callbacks that change the world while the engine walks it: each case once broke an invariant
// (a freed component still called, a frame destroyed twice, a root skipped). Run under asan.

#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/EngineFixture.h"
#include "engine/ui/Button.h"
#include "engine/core/MainThreadExecutor.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Runs whatever the test hands it at each lifecycle step.
class Hooks : public Component {
  ENGINE_CLASS(Hooks)

  std::function<void()> onCreate, onDestroy;
  int refreshed = 0;
  void Refresh() { ++refreshed; }
  struct Calls {
    // The table and the callers of ScheduleCall use this same constant, so the two cannot drift
    // apart.
    static constexpr OperationName Refresh{"Refresh"};
  };

  // The loop has no exit, so the coroutine ends only when it is stopped. Destroying its frame runs
  // the local's destructor, which deactivates the owner while the stop is still under way.
  Routine HidesOwnerWhenStopped() {
    struct HideOnExit {
      SceneObject* object;
      ~HideOnExit() { object->SetActive(false); }
    } hide{&Object()};
    for (;;) co_await NextFrame{};
  }

 protected:
  void OnCreate() override {
    // Calling an empty std::function throws, and most tests set just one hook or none.
    if (onCreate) onCreate();
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy();
  }
};

const ClassInfo& Hooks::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<Hooks, Component>("Hooks").Operation(Calls::Refresh, &Hooks::Refresh);
  return info;
}

class ReentrancyTest : public EngineFixture {
 protected:
  std::vector<std::string> journal;  // outlives the engine's shutdown, which still writes to it
};

TEST_F(ReentrancyTest, ACallScheduledOnADyingComponentIsRefused) {
  SceneObject& root = ActiveScene().CreateRoot("manager");
  auto& manager = root.AddComponent<Hooks>();
  // The child's callback runs while its parent is being destroyed too, so manager is still in
  // memory but must not accept new work.
  root.CreateChild("item").AddComponent<Hooks>().onDestroy = [&] {
    EXPECT_FALSE(manager.ScheduleCall(Hooks::Calls::Refresh, 0.0f));
    // An id of 0 means that no routine was started.
    EXPECT_EQ(manager.StartRoutine(manager.HidesOwnerWhenStopped()), 0u);
  };
  engine.Destroy(root);
  Frames(2);
  // Nothing may stay queued: a call or routine left here would later run on a freed component.
  EXPECT_EQ(engine.GetScheduler().CallCount(), 0u);
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 0u);
}

TEST_F(ReentrancyTest, StoppingARoutineWhoseLocalsStopItAgainDestroysItOnce) {
  SceneObject& object = ActiveScene().CreateRoot("o");
  auto& hooks = object.AddComponent<Hooks>();
  // Starting runs the routine to its first wait, so the local already exists when the stop comes.
  // Without that its destructor would have nothing to do.
  hooks.StartRoutine(hooks.HidesOwnerWhenStopped());
  hooks.StopAllRoutines();  // the local's destructor deactivates the object, which stops routines again
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 0u);
  Frames(1);
}

TEST_F(ReentrancyTest, ARootMarkedToSurviveDuringASwitchSkipsNoOtherRoot) {
  std::vector<std::string> destroyed;
  // The roots are made in the order music, menu, other, and are torn down in that order. The
  // middle one interferes, which would show as "other" missing if the walk lost its place.
  engine.Scenes().Add("A", SceneFromBuilder([&](Scene& scene) {
                        SceneObject& music = scene.CreateRoot("music");
                        music.AddComponent<Hooks>().onDestroy = [&] { destroyed.push_back("music"); };
                        auto& menu = scene.CreateRoot("menu").AddComponent<Hooks>();
                        menu.onDestroy = [&destroyed, &music] {
                          destroyed.push_back("menu");
                          music.MarkToSurviveLoads();  // too late for music, already gone
                        };
                        scene.CreateRoot("other").AddComponent<Hooks>().onDestroy = [&] {
                          destroyed.push_back("other");
                        };
                      }));
  engine.Scenes().Add("B", SceneFromBuilder([](Scene&) {}));
  ASSERT_TRUE(engine.Launch());
  engine.Scenes().Load("B");
  // The switch is carried out within this frame, and the callbacks of the old scene run during it.
  Frames(1);
  EXPECT_THAT(destroyed, ElementsAre("music", "menu", "other"));
  // The late request must not carry a destroyed object over into the persistent scene.
  EXPECT_TRUE(engine.Scenes().Persistent().Roots().empty());
}

TEST_F(ReentrancyTest, EnablingAComponentNotYetCreatedCreatesItFirst) {
  SceneObject& root = ActiveScene().CreateRoot("menu");
  root.SetActive(false);
  auto& menu = root.AddComponent<Hooks>();
  auto& panel = root.CreateChild("panel").AddComponent<Recorder>(&journal, "panel");
  // The panel's object is inactive under its parent, so at this point the component is disabled
  // and not yet created.
  panel.SetEnabled(false);
  // The parent is created first, so this enables the panel before the activation has reached it.
  // The journal must show creation before enabling, and each of them once, even though the
  // activation then arrives at the panel as well.
  menu.onCreate = [&] { panel.SetEnabled(true); };
  root.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("panel.create", "panel.enable"));
}

TEST_F(ReentrancyTest, ABindingToADestroyedComponentIsSkipped) {
  auto& button = ActiveScene().CreateRoot("button").AddComponent<Button>();
  SceneObject& popup = ActiveScene().CreateRoot("popup");
  auto& target = popup.AddComponent<Hooks>();
  button.onClick.Bind(target, *Hooks::StaticClass().FindOperation("Refresh"));
  EXPECT_TRUE(button.Click());
  // Shows that the binding works while its target lives; otherwise the click after the destruction
  // would prove little.
  EXPECT_EQ(target.refreshed, 1);
  engine.Destroy(popup);
  // The popup is freed at the end of this frame, while the button keeps its binding.
  Frames(1);
  EXPECT_TRUE(button.Click()) << "the click itself still happens";
}

TEST_F(ReentrancyTest, AThrowingActionDoesNotRunItsBatchTwice) {
  int runs = 0;
  engine.Executor().Post([&] { ++runs; });
  engine.Executor().Post([] { throw std::runtime_error("kit callback failed"); });
  // The exception reaches the caller of RunPending, after the first action of the batch has run.
  EXPECT_THROW(engine.Executor().RunPending(), std::runtime_error);
  // Actions already taken up must not be replayed: a second pass over the batch would raise runs
  // to 2.
  engine.Executor().RunPending();
  EXPECT_EQ(runs, 1);
}

TEST_F(ReentrancyTest, ShutdownAskedByACallbackWaitsForTheEndOfTheFrame) {
  SceneObject& object = ActiveScene().CreateRoot("o");
  auto& hooks = object.AddComponent<Hooks>();
  hooks.onDestroy = [&] { journal.push_back("destroyed"); };
  // The posted action runs inside the coming frame, so Shutdown is called while the engine is
  // busy.
  engine.Executor().Post([&] {
    engine.Shutdown();
    journal.push_back("asked");
  });
  Frames(1);
  // "asked" comes first because Shutdown returns to the callback before anything is destroyed.
  EXPECT_EQ(journal, (std::vector<std::string>{"asked", "destroyed"}));
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(ReentrancyTest, AHugeTimeScaleTakesAtMostTheCapOfFixedSteps) {
  int steps = 0;
  engine.onFixedStep.Add([&] { ++steps; });
  for (float scale : {1e20f, std::numeric_limits<float>::infinity()}) {
    // Each scale is counted on its own, since the handler stays attached for both.
    steps = 0;
    engine.GetTime().SetTimeScale(scale);
    Frames(1);
    EXPECT_LE(steps, 200) << scale;
  }
  // The scale before it was 1e20, so refusal sets the clock to 0 and does not keep the earlier
  // value.
  EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f) << "an infinite scale is refused";
}

}  // namespace
}  // namespace engine::testing
