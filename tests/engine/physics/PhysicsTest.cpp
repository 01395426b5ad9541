#include <gmock/gmock.h>

#include "engine/EngineFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerVolume.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sits beside a trigger volume and notes who came in; may switch its own object off, as one-shot
// triggers do.
class EntryLog : public Component {
  ENGINE_CLASS(EntryLog)

  std::vector<std::string>* journal = nullptr;
  bool deactivateOnEntry = false;

 protected:
  void OnTriggerEnter(SceneObject& other) override {
    journal->push_back("enter " + other.Name());
    if (deactivateOnEntry) Object().SetActive(false);
  }
};

const ClassInfo& EntryLog::StaticClass() {
  static const ClassInfo info = ClassBuilder<EntryLog, Component>("EntryLog");
  return info;
}

class PhysicsTest : public EngineFixture {
 protected:
  void SetUp() override {
    volume.size = Vector3{2, 2, 2};
    door.AddComponent<Collider>();  // the door's own body never enters its own volume
    log.journal = &journal;
    volume.onTriggerEnter.Add(
        [this](const Value& v) { journal.push_back("event " + v.Or<SceneObject*>(nullptr)->Name()); });
  }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  SceneObject& Body(const char* name, Vector3 at, const char* tag = "Player") {
    SceneObject& object = ActiveScene().CreateRoot(name);
    object.SetTag(tag);
    object.transform.position = at;
    object.AddComponent<Collider>();
    return object;
  }

  std::vector<std::string> journal;
  SceneObject& door = ActiveScene().CreateRoot("door");
  TriggerVolume& volume = door.AddComponent<TriggerVolume>();
  EntryLog& log = door.AddComponent<EntryLog>();
  const Vector3 inside{0.5f, 0, 0};
  const Vector3 outside{5, 0, 0};
};

TEST_F(PhysicsTest, EntryIsDeliveredOncePerEntryToComponentsThenTheEvent) {
  SceneObject& warrior = Body("warrior", outside);
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());

  warrior.transform.position = inside;
  Frames(10);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior"));

  warrior.transform.position = outside;
  Frames(3);
  warrior.transform.position = Vector3{1.4f, 0, 0};  // radius 0.5 touches the box's face at 1
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior")) << "leaving and coming back";

  warrior.SetActive(false);
  warrior.SetActive(true);
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior")) << "reactivation is a new entry";
}

TEST_F(PhysicsTest, AcceptTagsFilterWhoEnters) {
  volume.acceptTags = {"Player"};
  Body("horse", inside, "Horse");
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());
  Body("warrior", inside);
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior"));
}

TEST_F(PhysicsTest, SphereVolumesAndTurnedBoxes) {
  volume.size = Vector3{4, 0.2f, 0.2f};  // a thin bar along x
  SceneObject& warrior = Body("warrior", Vector3{0, 0, 1.5f});
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());
  door.transform.SetEulerAngles(Vector3{0, 90, 0});  // now the bar lies along z
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior"));

  warrior.transform.position = outside;
  Frames(3);
  volume.radius = 4.6f;  // a sphere reaching the body's surface at 4.5
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior"));
}

TEST_F(PhysicsTest, AVolumeThatSwitchesItselfOffHearsNoFurtherEntries) {
  log.deactivateOnEntry = true;
  Body("first", inside);
  Body("second", inside);
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter first")) << "neither the event nor the second entry follow";
  EXPECT_EQ(engine.GetPhysics().OverlapCount(), 0u);
}

TEST_F(PhysicsTest, NothingIsDeliveredAboutADestroyedCollider) {
  door.SetActive(false);
  SceneObject& warrior = Body("warrior", inside);
  engine.Destroy(warrior);
  Frames(1);
  door.SetActive(true);
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(engine.GetPhysics().ColliderCount(), 1u) << "only the door's own";

  Body("again", inside);
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter again", "event again"));
  engine.Destroy(*ActiveScene().Find("again"));
  Frames(1);
  EXPECT_EQ(engine.GetPhysics().OverlapCount(), 0u) << "the pair goes with the collider";
}

TEST(PhysicsLineCastTest, FindsTheNearestSolidColliderOnTheSegment) {
  Engine engine;
  Scene& scene = engine.Scenes().Active();
  auto body = [&](const char* name, Vector3 at, float radius) -> Collider& {
    SceneObject& object = scene.CreateRoot(name);
    object.transform.position = at;
    auto& collider = object.AddComponent<Collider>();
    collider.radius = radius;
    return collider;
  };
  body("start", Vector3{0, 0, 0}, 0.5f);  // contains the start: a cast out of a body ignores it
  body("near", Vector3{0, 0, 5}, 1.0f);
  body("far", Vector3{0, 0, 10}, 1.0f);
  body("sensor", Vector3{0, 0, 2}, 0.5f).isTrigger = true;
  body("hidden", Vector3{0, 0, 3}, 0.5f).Object().SetActive(false);

  const struct {
    Vector3 to;
    const char* hits;  // null: a miss
    float distance;
  } cases[] = {
      {{0, 0, 20}, "near", 4.0f},    {{0, 0, 4.5f}, "near", 4.0f},
      {{0, 0, 3.9f}, nullptr, 0.0f},                              // stops short
      {{0, 0, -20}, nullptr, 0.0f},                               // everything is behind
      {{20, 0, 0}, nullptr, 0.0f},   {{0, 0, 0}, nullptr, 0.0f},  // no length
  };
  for (const auto& c : cases) {
    LineHit hit;
    const bool found = engine.GetPhysics().LineCast(Vector3{}, c.to, &hit);
    ASSERT_EQ(found, c.hits != nullptr) << "to z " << c.to.z << " x " << c.to.x;
    if (!found) continue;
    EXPECT_EQ(hit.object->Name(), c.hits);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
  }
  LineHit back;
  ASSERT_TRUE(engine.GetPhysics().LineCast(Vector3{0, 0, 20}, Vector3{}, &back));
  EXPECT_EQ(back.object->Name(), "far") << "nearest to the start, whichever way the line runs";
}

}  // namespace
}  // namespace engine::testing
