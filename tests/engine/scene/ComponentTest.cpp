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
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(ComponentTest, OneFrameRunsCallbacksInTheDocumentedOrder) {
  engine.GetTime().SetFixedDeltaTime(static_cast<float>(kFrame));
  SceneObject& object = ActiveScene().CreateRoot("a");
  object.AddComponent<Recorder>(&journal, "a");
  EXPECT_THAT(Take(), ElementsAre("a.create", "a.enable"));

  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a.first", "a.fixed", "a.update", "a.late", "a.draw"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a.fixed", "a.update", "a.late", "a.draw"));

  engine.Destroy(object);
  EXPECT_THAT(Take(), IsEmpty()) << "destruction waits for the end of the frame";
  Frames(1);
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
  EXPECT_THAT(Take(), ElementsAre("root.disable", "child.disable"));
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());

  root.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("root.enable", "child.enable")) << "creation happens once";

  off.SetEnabled(true);
  hidden.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("off.enable", "hidden.create", "hidden.enable"));
}

TEST_F(ComponentTest, FirstFrameWaitsForActivityAndComesOnce) {
  SceneObject& object = ActiveScene().CreateRoot("a");
  auto& recorder = object.AddComponent<Recorder>(&journal, "a");
  recorder.SetEnabled(false);
  Take();
  Frames(2);
  EXPECT_THAT(Take(), IsEmpty());

  recorder.SetEnabled(true);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a.enable", "a.first", "a.update", "a.late", "a.draw"));
  recorder.SetEnabled(false);
  recorder.SetEnabled(true);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("a.disable", "a.enable", "a.update", "a.late", "a.draw"));
}

// A component whose update activates another object: the newcomer waits for the next frame.
class Activator : public Component {
  ENGINE_CLASS(Activator)
  SceneObject* target = nullptr;

 protected:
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
  late.SetActive(false);
  late.AddComponent<Recorder>(&journal, "late");
  ActiveScene().CreateRoot("switch").AddComponent<Activator>().target = &late;

  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("late.create", "late.enable"));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("late.first", "late.update", "late.late", "late.draw"));
}

TEST_F(ComponentTest, InactiveObjectsCostNothingPerFrame) {
  SceneObject& level = ActiveScene().CreateRoot("level");
  for (int i = 0; i < 100; ++i) level.CreateChild("prop" + std::to_string(i)).AddComponent<Recorder>();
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
  Frames(29);
  EXPECT_EQ(ActiveScene().Roots().size(), 1u);
  engine.GetTime().SetTimeScale(0.0f);
  Frames(100);
  EXPECT_EQ(ActiveScene().Roots().size(), 1u) << "a frozen clock holds the destruction";
  engine.GetTime().SetTimeScale(1.0f);
  Frames(2);
  EXPECT_TRUE(ActiveScene().Roots().empty());
}

TEST_F(ComponentTest, FindLivePrefersActiveComponents) {
  SceneObject& hidden = ActiveScene().CreateRoot("hidden");
  auto& inactive = hidden.AddComponent<Recorder>();
  hidden.SetActive(false);
  EXPECT_EQ(engine.FindLive<Recorder>(), nullptr);
  EXPECT_EQ(engine.FindLive<Recorder>(true), &inactive);

  auto& active = ActiveScene().CreateRoot("shown").AddComponent<Recorder>();
  EXPECT_EQ(engine.FindLive<Recorder>(), &active);
  EXPECT_EQ(engine.FindLive<Recorder>(true), &active);
}

TEST_F(ComponentTest, ReachesItsEngineThroughItsSceneAndADetachedTreeWaitsToJoinOne) {
  auto tree = std::make_unique<SceneObject>("spawned");
  SceneObject& child = tree->CreateChild("child");
  auto& recorder = child.AddComponent<Recorder>(&journal, "r");
  child.SetActive(false);
  child.SetActive(true);
  EXPECT_EQ(recorder.FindEngine(), nullptr);
  EXPECT_THROW(recorder.GetEngine(), std::logic_error);
  EXPECT_THAT(Take(), IsEmpty());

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
