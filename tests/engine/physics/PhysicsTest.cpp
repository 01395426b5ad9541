/*
 * Checks trigger volumes, line casts, sliding spheres and ground heights against small scenes with
 * known geometry. The trigger tests move bodies, run frames and then compare a shared journal, in
 * which components and event handlers write in the order they are called. The query tests call
 * Physics directly, and the last of them compares answers given during a fixed step with answers
 * given outside one.
 */
#include <gmock/gmock.h>

#include "engine/EngineFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ground.h"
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
  // When set, the volume's own object goes inactive in the middle of a delivery, which tests what
  // happens to the notifications still due.
  bool deactivateOnEntry = false;

 protected:
  void OnTriggerEnter(SceneObject& other) override {
    journal->push_back("enter " + other.Name());
    if (deactivateOnEntry) Object().SetActive(false);
  }
  void OnTriggerExit(SceneObject& other) override { journal->push_back("exit " + other.Name()); }
};

const ClassInfo& EntryLog::StaticClass() {
  static const ClassInfo info = ClassBuilder<EntryLog, Component>("EntryLog");
  return info;
}

// Scene with one door at the origin that carries a volume reaching from -1 to 1 on each axis.
// Components write "enter" and "exit", the volume's events write "event" and "left", so the
// journal shows both who was told and in what order.
class PhysicsTest : public EngineFixture {
 protected:
  void SetUp() override {
    volume.size = Vector3{2, 2, 2};
    door.AddComponent<Collider>();  // the door's own body never enters its own volume
    log.journal = &journal;
    volume.onTriggerEnter.Add(
        [this](const Value& v) { journal.push_back("event " + v.Or<SceneObject*>(nullptr)->Name()); });
    volume.onTriggerExit.Add(
        [this](const Value& v) { journal.push_back("left " + v.Or<SceneObject*>(nullptr)->Name()); });
  }
  // Empties the journal as it returns it, so each check sees only what happened since the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  // Places and tags the object before adding its collider, so the collider never exists at the
  // origin, inside the door's volume.
  SceneObject& Body(const char* name, Vector3 at, const char* tag = "Player") {
    SceneObject& object = ActiveScene().CreateRoot(name);
    object.SetTag(tag);
    object.transform.position = at;
    object.AddComponent<Collider>();
    return object;
  }

  std::vector<std::string> journal;
  // Members are initialised in declaration order, so the door has to come before the volume and
  // the log that are added to it.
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
  // Staying inside for ten frames still yields a single entry.
  Frames(10);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior"));

  warrior.transform.position = outside;
  Frames(3);
  // The body reaches from 0.9 to 1.9 along x, so it overlaps the volume although its centre is
  // outside.
  warrior.transform.position = Vector3{1.4f, 0, 0};  // radius 0.5 touches the box's face at 1
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("exit warrior", "left warrior", "enter warrior", "event warrior"))
      << "leaving and coming back";

  // No frame runs between the two calls, yet the overlap is forgotten and the body counts as new.
  warrior.SetActive(false);
  warrior.SetActive(true);
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior"))
      << "reactivation is a new entry; switching off was no exit";
}

TEST_F(PhysicsTest, AnObjectMovingFromOneVolumeIntoTheNextLeavesBeforeItEnters) {
  SceneObject& next = ActiveScene().CreateRoot("next");
  next.transform.position = Vector3{3, 0, 0};
  // This volume spans x from 2 to 4. A body at 3 with radius 0.5 is therefore clear of the door's
  // volume, and one move causes both the exit and the entry.
  next.AddComponent<TriggerVolume>().size = Vector3{2, 2, 2};
  next.GetComponent<TriggerVolume>()->onTriggerEnter.Add(
      [this](const Value& v) { journal.push_back("next " + v.Or<SceneObject*>(nullptr)->Name()); });
  SceneObject& warrior = Body("warrior", inside);
  Frames(3);
  // Drops the first entry, which is not what this test is about.
  Take();
  warrior.transform.position = Vector3{3, 0, 0};
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("exit warrior", "left warrior", "next warrior"));
}

TEST_F(PhysicsTest, AcceptTagsFilterWhoEnters) {
  volume.acceptTags = {"Player"};
  Body("horse", inside, "Horse");
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());
  // The horse is still inside, so only the tag can explain why one body is reported and the other
  // is not.
  Body("warrior", inside);
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior"));
}

TEST_F(PhysicsTest, SphereVolumesAndTurnedBoxes) {
  volume.size = Vector3{4, 0.2f, 0.2f};  // a thin bar along x
  // The body's surface begins at z 1.0, while the bar reaches only to 0.1 on that axis. Once
  // turned, the bar reaches to 2.
  SceneObject& warrior = Body("warrior", Vector3{0, 0, 1.5f});
  Frames(3);
  EXPECT_THAT(Take(), IsEmpty());
  door.transform.SetEulerAngles(Vector3{0, 90, 0});  // now the bar lies along z
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior"));

  warrior.transform.position = outside;
  Frames(3);
  Take();
  // The size is still set, so this also shows that a radius takes over from the box.
  volume.radius = 4.6f;  // a sphere reaching the body's surface at 4.5
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter warrior", "event warrior"));
}

TEST_F(PhysicsTest, AVolumeThatSwitchesItselfOffHearsNoFurtherEntries) {
  log.deactivateOnEntry = true;
  Body("first", inside);
  // Both bodies are inside at the same time, so the second entry is already due when the first one
  // switches the volume off.
  Body("second", inside);
  Frames(3);
  EXPECT_THAT(Take(), ElementsAre("enter first")) << "neither the event nor the second entry follow";
  EXPECT_EQ(engine.GetPhysics().OverlapCount(), 0u);
}

TEST_F(PhysicsTest, NothingIsDeliveredAboutADestroyedCollider) {
  // With the door off, the body lives and dies without an overlap. If its collider lingered,
  // switching the door on again would report it.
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
  // This time the body is destroyed while inside, so an existing overlap has to be removed.
  engine.Destroy(*ActiveScene().Find("again"));
  Frames(1);
  EXPECT_EQ(engine.GetPhysics().OverlapCount(), 0u) << "the pair goes with the collider";
}

TEST(PhysicsLineCastTest, FindsTheNearestSolidColliderOnTheSegment) {
  Engine engine;
  Scene& scene = engine.Scenes().Active();
  // Returns the collider so that a caller can turn it into a trigger or switch its object off in
  // the same statement.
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
  // This sensor and the hidden body lie in front of "near", so a cast that wrongly counted either
  // would report a distance below 4.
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
    // A fresh result for each case keeps an earlier hit from passing as the current one.
    LineHit hit;
    const bool found = engine.GetPhysics().LineCast(Vector3{}, c.to, &hit);
    ASSERT_EQ(found, c.hits != nullptr) << "to z " << c.to.z << " x " << c.to.x;
    if (!found) continue;
    EXPECT_EQ(hit.object->Name(), c.hits);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The casts that hit run along z from the origin, so the z of the hit point equals the
    // distance.
    EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
  }
  LineHit back;
  // From z 20 the first surface met is that of "far" at 11, although "near" was nearer in the
  // other direction.
  ASSERT_TRUE(engine.GetPhysics().LineCast(Vector3{0, 0, 20}, Vector3{}, &back));
  EXPECT_EQ(back.object->Name(), "far") << "nearest to the start, whichever way the line runs";
}

TEST(PhysicsShapeTest, BoxesAndOffsetCentresMeetLineCasts) {
  Engine engine;
  Scene& scene = engine.Scenes().Active();
  SceneObject& wall = scene.CreateRoot("wall");
  wall.transform.position = Vector3{0, 0, 5};
  auto& box = wall.AddComponent<Collider>();
  box.size = Vector3{4, 2, 1};  // faces at z 4.5 and 5.5, x from -2 to 2
  SceneObject& raised = scene.CreateRoot("raised");
  raised.transform.position = Vector3{10, 0, 0};
  // The centre offset lifts the sphere to y 2. With radius 0.5 its lowest point is at 1.5, so a
  // cast at height 0 passes below.
  raised.AddComponent<Collider>().center = Vector3{0, 2, 0};

  const struct {
    Vector3 from, to;
    const char* hits;
    float distance;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 10}, "wall", 4.5f},     {{0, 0, 10}, {0, 0, 0}, "wall", 4.5f},  // from the far side
      {{3, 0, 0}, {3, 0, 10}, nullptr, 0},                                               // beside it
      {{0, 0, 5}, {0, 0, 10}, nullptr, 0},                                               // from inside it
      {{-5, 0, 5}, {5, 0, 5}, "wall", 3.0f},      // along it, into its end
      {{10, 0, -5}, {10, 0, 5}, nullptr, 0},      // under the raised sphere
      {{10, 2, -5}, {10, 2, 5}, "raised", 4.5f},  // through its centre
  };
  for (const auto& c : cases) {
    LineHit hit;
    const bool found = engine.GetPhysics().LineCast(c.from, c.to, &hit);
    ASSERT_EQ(found, c.hits != nullptr) << c.from.x << "," << c.from.z << " to " << c.to.x << "," << c.to.z;
    if (!found) continue;
    EXPECT_EQ(hit.object->Name(), c.hits);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  }
  wall.transform.SetEulerAngles(Vector3{0, 90, 0});  // now 4 deep along z and 1 wide along x
  LineHit hit;
  // No step runs after the turn, so the query has to use the current rotation. The near face is
  // now at 5 - 2 = 3.
  ASSERT_TRUE(engine.GetPhysics().LineCast(Vector3{0, 0, 0}, Vector3{0, 0, 10}, &hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
}

// A sphere of radius 0.5 is moved by one step and pushed out of what it meets, so its centre ends
// at least 0.5 from a blocking surface. For the wall's near face at 1.5, that is z 1.0.
TEST(PhysicsShapeTest, BodiesSlideAlongWallsAndStopAtOtherBodies) {
  Engine engine;
  Scene& scene = engine.Scenes().Active();
  SceneObject& wall = scene.CreateRoot("wall");
  wall.transform.position = Vector3{0, 1, 2};
  wall.AddComponent<Collider>().size = Vector3{10, 2, 1};  // its near face at z 1.5
  SceneObject& post = scene.CreateRoot("post");
  post.transform.position = Vector3{-5, 1, -2};
  post.AddComponent<Collider>().radius = 0.5f;
  SceneObject& sensor = scene.CreateRoot("sensor");
  // Sits at the origin together with the moving object's own collider, so a step ending there
  // tests that neither of them blocks.
  sensor.AddComponent<Collider>().isTrigger = true;
  SceneObject& self = scene.CreateRoot("self");
  Collider& own = self.AddComponent<Collider>();
  const Physics& physics = engine.GetPhysics();

  // Walking diagonally into the wall keeps the sideways part of the step.
  const Vector3 slid = physics.SlideSphere(Vector3{0, 1, 0.5f}, Vector3{1, 0, 1}, 0.5f, &own);
  EXPECT_NEAR(slid.z, 1.0f, 1e-4f);
  EXPECT_NEAR(slid.x, 1.0f, 1e-4f);
  // Straight at another body: stopped at its surface.
  const Vector3 stopped = physics.SlideSphere(Vector3{-5, 1, -4}, Vector3{0, 0, 2}, 0.5f, &own);
  EXPECT_NEAR(stopped.z, -3.0f, 1e-4f);
  // A step that would jump into the middle of the wall goes back out the way it came.
  const Vector3 back = physics.SlideSphere(Vector3{3, 1, 0.5f}, Vector3{0, 0, 1.5f}, 0.5f, &own);
  EXPECT_NEAR(back.z, 1.0f, 1e-4f);
  // Triggers, its own collider and things overhead do not block.
  EXPECT_EQ(physics.SlideSphere(Vector3{0, 0, -1}, Vector3{0, 0, 1}, 0.5f, &own), (Vector3{0, 0, 0}));
  // The wall's top is at y 2 and the sphere's lowest point at 2.5, so the whole step is kept and
  // can be compared exactly.
  EXPECT_EQ(physics.SlideSphere(Vector3{0, 3, 0.5f}, Vector3{0, 0, 2}, 0.5f, &own), (Vector3{0, 3, 2.5f}));
}

TEST(PhysicsShapeTest, TheGroundUnderAPointIsTheHighestOneWithinReach) {
  Engine engine;
  Scene& scene = engine.Scenes().Active();
  auto ground = [&](const char* name, Vector3 at, float width, float depth, float yaw) {
    SceneObject& object = scene.CreateRoot(name);
    object.transform.position = at;
    object.transform.SetEulerAngles(Vector3{0, yaw, 0});
    Ground& g = object.AddComponent<Ground>();
    g.width = width;
    g.depth = depth;
  };
  const Physics& physics = engine.GetPhysics();
  EXPECT_FALSE(physics.HasGround());
  ground("floor", Vector3{0, 0, 0}, 20, 20, 0);
  ground("ledge", Vector3{0, 3, 5}, 2, 10, 90);  // turned: 10 along x, 2 along z
  EXPECT_TRUE(physics.HasGround());
  // The point at z 7 proves that the turn counts: the ledge covers z 4 to 6, but unturned it would
  // reach from 0 to 10 and give height 3.
  const struct {
    float x, z, maxHeight;
    std::optional<float> height;
  } cases[] = {
      {0, 0, 1, 0.0f}, {4, 5, 1, 0.0f},          {4, 5, 3.5f, 3.0f},        // the ledge only within reach
      {0, 7, 5, 0.0f}, {11, 0, 5, std::nullopt}, {0, 0, -1, std::nullopt},  // off the floor; below it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(physics.GroundHeight(c.x, c.z, c.maxHeight), c.height)
        << c.x << "," << c.z << " up to " << c.maxHeight;
  }
}

// Runs queries inside a fixed step, where they go through the grid.
class StepQueries : public Component {
  ENGINE_CLASS(StepQueries)

  std::vector<Vector3> starts;
  std::vector<LineHit> hits;
  std::vector<Vector3> slides;

 protected:
  void OnFixedUpdate() override {
    // One engine step may run several fixed steps, and the queries are wanted only once. The
    // starting points have to be filled in before the first one.
    if (!hits.empty()) return;
    for (Vector3 from : starts) {
      LineHit hit;
      GetEngine().GetPhysics().LineCast(from, from + Vector3{7, 0, 5}, &hit);
      // Misses are stored too, which keeps each result at the same index as its starting point.
      hits.push_back(hit);
      slides.push_back(GetEngine().GetPhysics().SlideSphere(from, Vector3{0.8f, 0, 0.6f}, 0.5f, nullptr));
    }
  }
};

const ClassInfo& StepQueries::StaticClass() {
  static const ClassInfo info = ClassBuilder<StepQueries, Component>("StepQueries");
  return info;
}

TEST(PhysicsShapeTest, QueriesInAFixedStepAnswerAsASearchOfEveryCollider) {
  Engine engine;
  Scene& scene = engine.Scenes().Active();
  // A fixed seed gives the same scene on each run, and the braced initialisers below draw their
  // numbers from left to right.
  Random random(3);
  for (int i = 0; i < 600; ++i) {
    SceneObject& body = scene.CreateRoot("body" + std::to_string(i));
    body.transform.position = Vector3{random.Range(-60.0f, 60.0f), 0, random.Range(-60.0f, 60.0f)};
    body.transform.SetEulerAngles(Vector3{0, random.Range(0.0f, 360.0f), 0});
    Collider& collider = body.AddComponent<Collider>();
    // Every third body is a turned box up to 9 long, so some shapes are much larger than the
    // spheres around them.
    if (i % 3 == 0) collider.size = Vector3{random.Range(0.5f, 9.0f), 2, random.Range(0.5f, 2.0f)};
    collider.radius = random.Range(0.2f, 1.0f);
  }
  StepQueries& queries = scene.CreateRoot("queries").AddComponent<StepQueries>();
  for (int i = 0; i < 300; ++i)
    queries.starts.push_back({random.Range(-60.0f, 60.0f), 0, random.Range(-60.0f, 60.0f)});
  engine.Step(kFrame * 2);  // at least one fixed step
  ASSERT_EQ(queries.hits.size(), queries.starts.size());
  for (std::size_t i = 0; i < queries.starts.size(); ++i) {
    // Nothing moves after the step, so the same queries asked from outside it serve as the
    // reference. Two misses also compare equal here, as both leave the object at its default.
    const Vector3 from = queries.starts[i];
    LineHit hit;
    engine.GetPhysics().LineCast(from, from + Vector3{7, 0, 5}, &hit);
    EXPECT_EQ(hit.object, queries.hits[i].object) << "cast " << i;
    const Vector3 slid = engine.GetPhysics().SlideSphere(from, Vector3{0.8f, 0, 0.6f}, 0.5f, nullptr);
    EXPECT_NEAR(Vector3::Distance(slid, queries.slides[i]), 0.0f, 1e-4f) << "slide " << i;
  }
}

}  // namespace
}  // namespace engine::testing
