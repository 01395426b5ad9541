/*
 * Fills a live engine's active scene with renderers, a camera and a sky, has WorldScene collect
 * the engine's render list, and checks the batches, instances and lighting that result. Instances
 * lie in one array, and each batch names a run of it by its first index and count. A collection
 * reflects the scene as it stands at that moment, so tests change an object and collect again. The
 * view matrix is checked on its own, without a collection.
 */
#include "app/desktop/world/WorldScene.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/Engine.h"
#include "engine/anim/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sky.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace app {
namespace {

class WorldSceneTest : public ::testing::Test {
 protected:
  void TearDown() override { engine.Shutdown(); }

  // Puts one renderer on a new root object. The returned reference lets a test set materials, size
  // or visibility before it collects.
  engine::Renderer& Add(const std::string& name, const std::string& mesh, engine::Vector3 at = {}) {
    engine::SceneObject& object = engine.Scenes().Active().CreateRoot(name);
    object.transform.position = at;
    auto& renderer = object.AddComponent<engine::Renderer>();
    renderer.mesh = mesh;
    return renderer;
  }
  engine::Camera& AddCamera(engine::Vector3 at, float yaw = 0.0f) {
    engine::SceneObject& object = engine.Scenes().Active().CreateRoot("Camera");
    object.transform.position = at;
    object.transform.SetEulerAngles({0.0f, yaw, 0.0f});
    return object.AddComponent<engine::Camera>();
  }
  // Gives false when the scene has no camera. The aspect ratio is fixed at 16:9.
  bool Collect() { return scene.Collect(engine.Context<engine::RenderList>(), 16.0f / 9.0f); }
  // The instances of the batch of `mesh` and `surface`; empty when there is none.
  std::vector<WorldInstance> BatchOf(engine::Primitive mesh, engine::Surface surface) const {
    // Stops at the first match, which is complete only because a mesh and surface pair has a
    // single batch, as a test below checks. The instances are copied out, so the result outlives
    // the next collection.
    for (const WorldScene::Batch& batch : scene.Batches()) {
      if (batch.mesh == mesh && batch.surface == surface) {
        const auto first = scene.Instances().begin() + static_cast<std::ptrdiff_t>(batch.first);
        return {first, first + static_cast<std::ptrdiff_t>(batch.count)};
      }
    }
    return {};
  }

  engine::Engine engine;
  WorldScene scene;
};

// The rock is there in both collections; adding the camera is the only change between them.
TEST_F(WorldSceneTest, WithoutACameraThereIsNothingToDraw) {
  Add("Rock", "Rock");
  EXPECT_FALSE(Collect());
  EXPECT_TRUE(scene.Batches().empty());
  AddCamera({0.0f, 1.0f, -5.0f});
  EXPECT_TRUE(Collect());
  EXPECT_FALSE(scene.Batches().empty());
}

TEST_F(WorldSceneTest, PartsOfEveryRendererAreBatchedOncePerMeshAndSurface) {
  AddCamera({0.0f, 1.0f, -5.0f});
  Add("Warrior1", "Warrior");
  Add("Warrior2", "Warrior", {2.0f, 0.0f, 0.0f});
  Add("Crate", "Box").materials = {"Planks"};
  // Neither the invisible renderer nor the one without a mesh name may add instances, as the total
  // below confirms.
  Add("Hidden", "Horse").visible = false;
  Add("Nothing", "");
  ASSERT_TRUE(Collect());
  std::set<std::pair<engine::Primitive, engine::Surface>> keys;
  std::size_t next = 0;
  for (const WorldScene::Batch& batch : scene.Batches()) {
    EXPECT_TRUE(keys.insert({batch.mesh, batch.surface}).second) << "one batch per mesh and surface";
    // The running sum makes gaps and overlaps show: batches of 3 and 2 instances must start at 0
    // and 3, and the sum must end at 5, the size of the whole array.
    EXPECT_EQ(batch.first, next) << "batches follow each other in the instance buffer";
    next += batch.count;
  }
  EXPECT_EQ(next, scene.Instances().size());
  // Two warriors with all their parts, and one instance for the crate.
  EXPECT_EQ(scene.Instances().size(), 2 * engine::FindModel("Warrior")->parts.size() + 1);
  EXPECT_EQ(BatchOf(engine::Primitive::Box, engine::Surface::Planks).size(), 1u);
  // A second frame of the same world gathers the same.
  const std::size_t batches = scene.Batches().size();
  // Gathering must start afresh, or the batches of the first frame would still be there.
  ASSERT_TRUE(Collect());
  EXPECT_EQ(scene.Batches().size(), batches);
}

// The material gives colour and shine, the texture replaces the material's surface, and the
// renderer's colour multiplies the material's: red is halved by 0.5, green is kept by 1. Shine
// travels in the alpha channel.
TEST_F(WorldSceneTest, TheRenderersMaterialTextureAndColourDressOnlyTintedParts) {
  AddCamera({0.0f, 1.0f, -5.0f});
  engine::Renderer& box = Add("Box", "Box");
  box.materials = {"Steel"};
  box.textures = {"Camo"};
  box.colour = {0.5f, 1.0f, 1.0f};
  ASSERT_TRUE(Collect());
  const std::vector<WorldInstance> camo = BatchOf(engine::Primitive::Box, engine::Surface::Camo);
  ASSERT_EQ(camo.size(), 1u);
  const engine::Material& steel = *engine::FindMaterial("Steel");
  EXPECT_FLOAT_EQ(camo[0].colour.r, steel.colour.x * 0.5f);
  EXPECT_FLOAT_EQ(camo[0].colour.g, steel.colour.y);
  EXPECT_FLOAT_EQ(camo[0].colour.a, steel.shine);

  // The horse's coat takes the material; its saddle and hooves keep theirs.
  box.SetEnabled(false);
  Add("Horse", "Horse").materials = {"HorseBlack"};
  ASSERT_TRUE(Collect());
  const engine::Model& horse = *engine::FindModel("Horse");
  std::size_t tinted = 0;
  std::size_t blackOfTheirOwn = 0;  // the muzzle and the eyes
  // Works out the expected count from the model: tinted parts turn black through the renderer, and
  // some untinted parts are black already. Leaving the latter out would make the count below too
  // small.
  for (const engine::ModelPart& part : horse.parts) {
    tinted += part.tinted ? 1 : 0;
    blackOfTheirOwn += !part.tinted && part.material == "HorseBlack" ? 1 : 0;
  }
  const engine::Material& black = *engine::FindMaterial("HorseBlack");
  std::size_t coats = 0;
  for (const WorldInstance& instance : scene.Instances())
    coats += glm::vec3(instance.colour) == glm::vec3(black.colour.x, black.colour.y, black.colour.z) ? 1 : 0;
  EXPECT_EQ(coats, tinted + blackOfTheirOwn);
  // Guards the check above: if every part were tinted, dressing all of them without looking at the
  // flag would pass as well.
  EXPECT_LT(tinted, horse.parts.size());
}

// The corner (0.5, 0, 0.5) scales to (150, 0, 100), turns to (100, 0, -150) and moves by x = 10 to
// (110, 0, -150). In height, the object's -0.5 and the offset's 0.5 cancel out. The unequal sizes
// in x and z would expose a swap of the two.
TEST_F(WorldSceneTest, PartsAreScaledByTheRendererAndPlacedAtItsObjectAndOffset) {
  AddCamera({0.0f, 1.0f, -5.0f});
  engine::Renderer& ground = Add("Ground", "Plane", {10.0f, -0.5f, 0.0f});
  ground.size = {300.0f, 1.0f, 200.0f};
  ground.offset = {0.0f, 0.5f, 0.0f};
  ground.Object().transform.SetEulerAngles({0.0f, 90.0f, 0.0f});
  ASSERT_TRUE(Collect());
  const std::vector<WorldInstance> plane = BatchOf(engine::Primitive::Plane, engine::Surface::Plain);
  ASSERT_EQ(plane.size(), 1u);
  // The plane's corner (0.5, 0, 0.5), scaled, then turned a quarter to the right: +z becomes +x.
  const glm::vec4 corner = plane[0].model * glm::vec4(0.5f, 0.0f, 0.5f, 1.0f);
  EXPECT_NEAR(corner.x, 10.0f + 100.0f, 1e-3f);
  EXPECT_NEAR(corner.y, 0.0f, 1e-4f);
  EXPECT_NEAR(corner.z, -150.0f, 1e-3f);
  // The scale is also stored beside the matrix, and it stays unrotated.
  EXPECT_EQ(glm::vec3(plane[0].scale), glm::vec3(300.0f, 1.0f, 200.0f));
}

// View space has +z ahead and +x to the right. At yaw 90 the camera faces +x, so the world point
// (10, 0, 0) must land at depth 10 with no sideways part, and (0, 0, -1) at x = 1. The camera sits
// at the origin, so rotation alone is tested.
TEST_F(WorldSceneTest, TheViewLooksAlongTheCamerasForwardWithRightOnTheRight) {
  const struct {
    float yaw;
    glm::vec3 ahead;  // a point 10 m ahead of a camera at the origin
    glm::vec3 right;  // a point 1 m to its right
  } cases[] = {{0.0f, {0, 0, 10}, {1, 0, 0}}, {90.0f, {10, 0, 0}, {0, 0, -1}}, {180.0f, {0, 0, -10}, {-1, 0, 0}}};
  for (const auto& c : cases) {
    const engine::Quaternion q = engine::Quaternion::Euler(0.0f, c.yaw, 0.0f);
    const glm::mat4 view = WorldScene::ViewMatrix(glm::vec3(0.0f), {q.x, q.y, q.z, q.w});
    const glm::vec4 ahead = view * glm::vec4(c.ahead, 1.0f);
    const glm::vec4 right = view * glm::vec4(c.right, 1.0f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f) << "yaw " << c.yaw;
    EXPECT_NEAR(ahead.x, 0.0f, 1e-4f) << "yaw " << c.yaw;
    EXPECT_NEAR(right.x, 1.0f, 1e-4f) << "yaw " << c.yaw;
  }
}

TEST_F(WorldSceneTest, TheScenesSkyAndSunLightTheWorldElseDefaultsDo) {
  AddCamera({0.0f, 1.0f, -5.0f});
  ASSERT_TRUE(Collect());
  // The vector points from the world to the sun, so a large y means light from above.
  EXPECT_GT(scene.Lighting().toSun.y, 0.5f) << "the default sun stands high";
  EXPECT_GT(scene.Lighting().fogEnd, scene.Lighting().fogStart);
  // Added after the first collection: the next one has to pick up this sky's fog in place of the
  // defaults.
  engine::Sky& sky = engine.Scenes().Active().CreateRoot("Sky").AddComponent<engine::Sky>();
  sky.fogStart = 5.0f;
  sky.fogEnd = 9.0f;
  ASSERT_TRUE(Collect());
  EXPECT_EQ(scene.Lighting().fogStart, 5.0f);
  EXPECT_EQ(scene.Lighting().fogEnd, 9.0f);
}

}  // namespace
}  // namespace app
