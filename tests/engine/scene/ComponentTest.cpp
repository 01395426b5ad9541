/*
 * Pins down when the engine calls a component and in which order. Recorder components append
 * entries such as "a.update" to the fixture's journal; a test changes the world, runs some frames,
 * and Take hands over what was written since the last look. Lifecycle entries (create, enable,
 * disable, destroy) come from activation and destruction, while the per-frame entries follow the
 * passes of the frame. Two small components, Activator and DrawOnly, add cases a Recorder cannot
 * show: a change made in the middle of a pass, and hooks left idle.
 */
#include <gmock/gmock.h>

#include "engine/EngineFixture.h"
#include "engine/scene/Component.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ComponentTest : public EngineFixture {
 protected:
  // No fixed steps unless a test asks for them, so journals stay short.
  void SetUp() override { engine.GetTime().SetFixedDeltaTime(1000.0f); }
  std::vector<std::string> journal;
  // The entries are moved out and the same vector stays behind empty, so the pointers the
  // recorders hold remain valid and the next expectation starts from nothing.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(ComponentTest, OneFrameRunsCallbacksInTheDocumentedOrder) {
  // With the fixed step as long as a frame, each frame here holds exactly one fixed step; the 1000
  // seconds from SetUp would give none.
  engine.GetTime().SetFixedDeltaTime(static_cast<float>(kFrame));
  SceneObject& object = ActiveScene().CreateRoot("a");
  object.AddComponent<Recorder>(&journal, "a");
  // Creation and enabling happen inside AddComponent, with no frame run yet.
  EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable"));

  Frames(1);
  // The first-frame callback comes before the fixed step and only in this frame; the second frame
  // lacks it.
  EXPECT_THAT(Take(), ElementsAre("a.first", "a.fixed", "a.update", "a.late", "a.draw"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a.fixed", "a.update", "a.late", "a.draw"));

  engine.Destroy(object);
  EXPECT_THAT(Take(), IsEmpty()) << "destruction waits for the end of the frame";
  Frames(1);
  // The doomed object still gets its whole last frame, and is disabled before it is destroyed.
  EXPECT_THAT(Take(), ElementsAre("a.fixed", "a.update", "a.late", "a.draw", "a.disable", "a.destroy"));
  EXPECT_TRUE(ActiveScene().Roots().empty());
}

TEST_F(ComponentTest, ActivationCascadesParentFirstAndCreatesOnFirstActivation) {
  SceneObject& root = ActiveScene().CreateRoot("root");
  root.SetActive(false);
  SceneObject& child = root.CreateChild("child");
  SceneObject& hidden = child.CreateChild("hidden");
  hidden.SetActive(false);
  root.AddComponent<Recorder>(&journal, "root");
  child.AddComponent<Recorder>(&journal, "child");
  hidden.AddComponent<Recorder>(&journal, "hidden");
  auto& off = child.AddComponent<Recorder>(&journal, "off");
  off.SetEnabled(false);
  EXPECT_THAT(Take(), IsEmpty()) << "nothing is created under an inactive root";

  root.SetActive(true);
  EXPECT_THAT(Take(),
              ElementsAre("root.create", "root.enable", "child.create", "child.enable", "off.create"));
  EXPECT_TRUE(child.ActiveInHierarchy());
  EXPECT_FALSE(hidden.ActiveInHierarchy());

  root.SetActive(false);
  // off was not enabled, so it has no disable to report.
  EXPECT_THAT(Take(), ElementsAre("root.disable", "child.disable"));
  EXPECT_FALSE(child.ActiveInHierarchy());
  // ActiveSelf keeps the object's own setting while the parent is inactive, which is how the child
  // comes back with its parent later.
  EXPECT_TRUE(child.ActiveSelf());

  root.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("root.enable", "child.enable")) << "creation happens once";

  off.SetEnabled(true);
  hidden.SetActive(true);
  // off was created earlier and is merely enabled; hidden becomes active for the first time and
  // gets both calls.
  EXPECT_THAT(Take(), ElementsAre("off.enable", "hidden.create", "hidden.enable"));
}

TEST_F(ComponentTest, FirstFrameWaitsForActivityAndComesOnce) {
  SceneObject& object = ActiveScene().CreateRoot("a");
  auto& recorder = object.AddComponent<Recorder>(&journal, "a");
  recorder.SetEnabled(false);
  // Drops the entries from adding and disabling, which are not the subject here.
  Take();
  Frames(2);
  // Frames that pass while the component is disabled do not use up its first-frame callback.
  EXPECT_THAT(Take(), IsEmpty());

  recorder.SetEnabled(true);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a.enable", "a.first", "a.update", "a.late", "a.draw"));
  recorder.SetEnabled(false);
  recorder.SetEnabled(true);
  Frames(1);
  // Disabling and enabling again does not bring "a.first" back.
  EXPECT_THAT(Take(), ElementsAre("a.disable", "a.enable", "a.update", "a.late", "a.draw"));
}

// A component whose update activates another object: the newcomer waits for the next frame.
class Activator : public Component {
  ENGINE_CLASS(Activator)
  SceneObject* target = nullptr;

 protected:
  // Runs each frame, so SetActive(true) is repeated on an object that is already active. The
  // repeat must do nothing, or the second frame of the test would show another enable.
  void OnUpdate() override {
    if (target != nullptr) target->SetActive(true);
  }
};

const ClassInfo& Activator::StaticClass() {
  static const ClassInfo info = ClassBuilder<Activator, Component>("Activator");
  return info;
}

TEST_F(ComponentTest, ComponentEnabledDuringUpdateStartsNextFrame) {
  SceneObject& late = ActiveScene().CreateRoot("late");
  // Deactivated before the recorder is added, so that creation is left for the Activator to
  // trigger.
  late.SetActive(false);
  late.AddComponent<Recorder>(&journal, "late");
  ActiveScene().CreateRoot("switch").AddComponent<Activator>().target = &late;

  Frames(1);
  // The object is created and enabled at once, in the middle of the update pass, yet even the late
  // and draw passes of that same frame leave it out.
  EXPECT_THAT(Take(), ElementsAre("late.create", "late.enable"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("late.first", "late.update", "late.late", "late.draw"));
}

// Writes down its draws only: every other per-frame hook is idle.
class DrawOnly : public Component {
  ENGINE_CLASS(DrawOnly)
  DrawOnly() = default;
  explicit DrawOnly(std::vector<std::string>* journal) : journal_(journal) {}

 protected:
  // Uses the pointer without a check, so an instance made by the default constructor needs a
  // journal before it is drawn.
  void OnDraw() override { journal_->push_back("d.draw"); }

 private:
  std::vector<std::string>* journal_ = nullptr;
};

const ClassInfo& DrawOnly::StaticClass() {
  static const ClassInfo info = ClassBuilder<DrawOnly, Component>("DrawOnly");
  return info;
}

// Whatever a component went through, each pass calls parents before children and an object's
// components in the order they were added. The chain root{r1, r2} > child{c1, c2} > leaf{l} makes
// that order total: r1 r2 c1 c2 l.
TEST_F(ComponentTest, PassesKeepTheFrameOrderForComponentsEnabledAgain) {
  // The tree is rebuilt for each case; c is filled in frame order, so c[0] is r1, c[2] is c1 and
  // c[4] is l.
  struct Chain {
    SceneObject* root;
    SceneObject* child;
    std::vector<Component*> c;  // r1 r2 c1 c2 l
  };
  const struct {
    const char* what;
    // Some changes capture the fixture because they run frames themselves: the walk then happens
    // without the component, which has to return to its old place and not to the end.
    std::function<void(Chain&)> change;
    std::vector<std::string> updates;
  } cases[] = {
      {"nothing", [](Chain&) {}, {"r1", "r2", "c1", "c2", "l"}},
      {"the parent's first component enabled again",
       [](Chain& t) {
         t.c[0]->SetEnabled(false);
         t.c[0]->SetEnabled(true);
       },
       {"r1", "r2", "c1", "c2", "l"}},
      {"a component enabled again a frame later",
       [this](Chain& t) {
         t.c[2]->SetEnabled(false);
         Frames(1);
         t.c[2]->SetEnabled(true);
       },
       {"r1", "r2", "c1", "c2", "l"}},
      {"the middle object activated again",
       [this](Chain& t) {
         t.child->SetActive(false);
         Frames(1);
         t.child->SetActive(true);
       },
       {"r1", "r2", "c1", "c2", "l"}},
      {"a component disabled while its parent was inactive",
       [this](Chain& t) {
         // Disabling r1 first means the root's return brings back r2 but not r1. When r1 is
         // enabled on its own at the end, it must still go ahead of everything else.
         t.c[0]->SetEnabled(false);
         t.root->SetActive(false);
         Frames(1);
         t.root->SetActive(true);
         Frames(1);
         t.c[0]->SetEnabled(true);
       },
       {"r1", "r2", "c1", "c2", "l"}},
      {"a component added to the root",
       [this](Chain& t) {
         // r3 is the youngest component, yet it goes before c1, because an object's own components
         // precede those of its children.
         t.root->AddComponent<Recorder>(&journal, "r3");
         Frames(1);
       },
       {"r1", "r2", "r3", "c1", "c2", "l"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    Chain chain;
    chain.root = &ActiveScene().CreateRoot("root");
    chain.child = &chain.root->CreateChild("child");
    SceneObject& leaf = chain.child->CreateChild("leaf");
    for (auto [object, name] : {std::pair{chain.root, "r1"}, {chain.root, "r2"}, {chain.child, "c1"},
                                {chain.child, "c2"}, {&leaf, "l"}}) {
      chain.c.push_back(&object->AddComponent<Recorder>(&journal, name));
    }
    // Gets creation and first-frame callbacks out of the way, so the change meets components that
    // are already running.
    Frames(1);
    test.change(chain);
    // Discards what the change itself caused, leaving one frame to be judged.
    Take();
    Frames(1);
    std::vector<std::string> updates;
    for (const std::string& entry : Take()) {
      // ".update" is 7 characters long, so "c1.update" is cut to "c1".
      if (entry.ends_with(".update")) updates.push_back(entry.substr(0, entry.size() - 7));
    }
    EXPECT_EQ(updates, test.updates);
    // The tree goes at the end of the next frame, so the following case starts with an empty
    // scene; the last Take drops the entries of the teardown.
    engine.Destroy(*chain.root);
    Frames(1);
    Take();
  }
}

TEST_F(ComponentTest, IdleHooksCostNothingAndTheOthersStillCome) {
  SceneObject& root = ActiveScene().CreateRoot("a");
  root.AddComponent<Recorder>(&journal, "a");
  auto& draws = root.CreateChild("d").AddComponent<DrawOnly>(&journal);
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable", "a.first", "a.update", "a.late", "a.draw", "d.draw",
                                  "a.update", "a.late", "a.draw", "d.draw"));
  draws.SetEnabled(false);
  Frames(1);
  draws.SetEnabled(true);
  Frames(1);
  // The first three entries are the frame with the drawing component disabled; in the next frame
  // its draw is back, still after its parent's.
  EXPECT_THAT(Take(), ElementsAre("a.update", "a.late", "a.draw", "a.update", "a.late", "a.draw", "d.draw"));
  // A component with a single busy hook counts as live like the other one.
  EXPECT_EQ(engine.LiveComponentCount(), 2u);
}

TEST_F(ComponentTest, InactiveObjectsCostNothingPerFrame) {
  SceneObject& level = ActiveScene().CreateRoot("level");
  for (int i = 0; i < 100; ++i) level.CreateChild("prop" + std::to_string(i)).AddComponent<Recorder>();
  // level has no component of its own, so the count is exactly that of the 100 children.
  EXPECT_EQ(engine.LiveComponentCount(), 100u);
  level.SetActive(false);
  EXPECT_EQ(engine.LiveComponentCount(), 0u);
  Frames(1);
  level.SetActive(true);
  EXPECT_EQ(engine.LiveComponentCount(), 100u);
}

TEST_F(ComponentTest, DelayedDestructionFollowsScaledTime) {
  SceneObject& object = ActiveScene().CreateRoot("a");
  object.AddComponent<Recorder>(&journal, "a");
  engine.Destroy(object, 0.5f);
  // A frame is a 60th of a second, so 0.5 seconds take 30 frames and the object is still there
  // after 29.
  Frames(29);
  EXPECT_EQ(ActiveScene().Roots().size(), 1u);
  engine.GetTime().SetTimeScale(0.0f);
  Frames(100);
  EXPECT_EQ(ActiveScene().Roots().size(), 1u) << "a frozen clock holds the destruction";
  engine.GetTime().SetTimeScale(1.0f);
  // The total is now 31 frames of moving time, past the half second even if rounding leaves the
  // 30th just short.
  Frames(2);
  EXPECT_TRUE(ActiveScene().Roots().empty());
}

TEST_F(ComponentTest, FindLivePrefersActiveComponents) {
  SceneObject& hidden = ActiveScene().CreateRoot("hidden");
  auto& inactive = hidden.AddComponent<Recorder>();
  hidden.SetActive(false);
  EXPECT_EQ(engine.FindLive<Recorder>(), nullptr);
  // Passing true lets the search fall back on inactive components.
  EXPECT_EQ(engine.FindLive<Recorder>(true), &inactive);

  auto& active = ActiveScene().CreateRoot("shown").AddComponent<Recorder>();
  EXPECT_EQ(engine.FindLive<Recorder>(), &active);
  // The hidden recorder is older and would qualify too, but an active one is preferred.
  EXPECT_EQ(engine.FindLive<Recorder>(true), &active);
}

TEST_F(ComponentTest, ReachesItsEngineThroughItsSceneAndADetachedTreeWaitsToJoinOne) {
  auto tree = std::make_unique<SceneObject>("spawned");
  SceneObject& child = tree->CreateChild("child");
  auto& recorder = child.AddComponent<Recorder>(&journal, "r");
  child.SetActive(false);
  // Switching activity in a tree without an engine must not create anything, as the empty journal
  // shows below.
  child.SetActive(true);
  // The two ways to ask differ when there is no engine: FindEngine answers null, GetEngine throws.
  EXPECT_EQ(recorder.FindEngine(), nullptr);
  EXPECT_THROW(recorder.GetEngine(), std::logic_error);
  EXPECT_THAT(Take(), IsEmpty());

  // Ownership moves but the objects stay where they are in memory, so child and recorder remain
  // usable. Joining the scene is what triggers the postponed creation.
  engine.Instantiate(std::move(tree));
  EXPECT_EQ(&recorder.GetEngine(), &engine);
  EXPECT_EQ(child.GetEngine(), &engine);
  EXPECT_THAT(Take(), ElementsAre("r.create", "r.enable"));

  // Objects that survive loads move to the persistent scene, which the same engine runs.
  recorder.Object().Parent()->MarkToSurviveLoads();
  EXPECT_EQ(&recorder.GetEngine(), &engine);
}

}  // namespace
}  // namespace engine::testing
