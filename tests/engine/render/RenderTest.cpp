/*
 * Checks what the renderer is given to draw, without drawing anything. Half of the tests drive
 * cameras, renderers, lights and skies through activation and destruction and watch the engine's
 * RenderList follow. The others need no engine: they spoil one setting of a component and read the
 * complaint from CheckContent, walk the tables of models and materials, and generate surface
 * pixels to measure whether the tile joins up with itself.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/EngineFixture.h"
#include "engine/anim/Renderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/RenderList.h"
#include "engine/render/Sky.h"
#include "engine/render/Surface.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RenderTest : public EngineFixture {
 protected:
  // The list belongs to the engine; components enter and leave it as they go live or idle, so the
  // tests read it and add nothing to it themselves.
  RenderList& list = engine.Context<RenderList>();

  Camera& AddCamera(const std::string& name, float depth) {
    Camera& camera = ActiveScene().CreateRoot(name).AddComponent<Camera>();
    // AddComponent has already enabled the camera at its default depth, so the choice of the
    // active camera has to use the depth as it stands when asked.
    camera.depth = depth;
    return camera;
  }
};

TEST_F(RenderTest, TheActiveCameraHasTheHighestDepthThenWasEnabledLast) {
  EXPECT_EQ(list.ActiveCamera(), nullptr);
  Camera& backdrop = AddCamera("Backdrop", 0.0f);
  Camera& viewer = AddCamera("Viewer", 1.0f);
  Camera& rig = AddCamera("Rig", 0.0f);
  // The depths are 0, 1 and 0: the greater depth wins although Rig was enabled later.
  EXPECT_EQ(list.ActiveCamera(), &viewer);
  // Deactivating the object takes its camera out of the choice, which leaves Backdrop and Rig
  // level at 0.
  viewer.Object().SetActive(false);
  EXPECT_EQ(list.ActiveCamera(), &rig) << "equal depths: the one enabled last";
  backdrop.SetEnabled(false);
  backdrop.SetEnabled(true);
  EXPECT_EQ(list.ActiveCamera(), &backdrop) << "enabled again, it is the latest";
  viewer.Object().SetActive(true);
  EXPECT_EQ(list.ActiveCamera(), &viewer);
  engine.Destroy(viewer.Object());
  // Destruction is carried out at the end of a frame, so one has to run before the camera is gone.
  // Backdrop then beats Rig because it was enabled again after it.
  Frames(1);
  EXPECT_EQ(list.ActiveCamera(), &backdrop);
}

TEST_F(RenderTest, OnlyRenderersOfActiveObjectsAreLive) {
  SceneObject& level = ActiveScene().CreateRoot("Level");
  Renderer& ground = level.CreateChild("Ground").AddComponent<Renderer>();
  Renderer& rock = level.CreateChild("Rock").AddComponent<Renderer>();
  EXPECT_THAT(list.renderers.Items(), ElementsAre(&ground, &rock));
  // Neither child is touched itself: losing the active parent is enough to take both renderers off
  // the list.
  level.SetActive(false);
  EXPECT_THAT(list.renderers.Items(), IsEmpty()) << "an inactive level costs nothing to draw";
  level.SetActive(true);
  rock.SetEnabled(false);
  EXPECT_THAT(list.renderers.Items(), ElementsAre(&ground));
  Light& sun = level.AddComponent<Light>();
  Sky& sky = level.AddComponent<Sky>();
  EXPECT_EQ(list.lights.First(), &sun);
  EXPECT_EQ(list.skies.First(), &sky);
}

// The problems CheckContent reports for one component, joined.
std::string Problems(const Component& component) {
  std::vector<std::string> problems;
  component.CheckContent(problems);
  std::string joined;
  // The line break ends each problem, and a component without problems gives an empty string,
  // which the baseline check relies on.
  for (const std::string& p : problems) joined += p + "\n";
  return joined;
}

TEST(RenderContentTest, MistakesInRenderersCamerasLightsAndSkiesAreNamed) {
  // One row per mistake. spoil receives all four components and changes what it needs, and problem
  // is a part of the expected report: the path of the faulty field, sometimes with the start of
  // the message.
  struct Case {
    const char* what;
    std::function<void(Renderer&, Camera&, Light&, Sky&)> spoil;
    const char* problem;
  };
  // Paths into lists count from 0: with {"Steel", "Chrome"} the unknown name is the second, hence
  // /fields/materials/1. The texture case sets a known material first, so that the texture is the
  // thing at fault.
  const Case cases[] = {
      {"unknown mesh", [](Renderer& r, Camera&, Light&, Sky&) { r.mesh = "Dragon"; },
       "/fields/mesh: no primitive or model is named \"Dragon\""},
      {"unknown material", [](Renderer& r, Camera&, Light&, Sky&) { r.materials = {"Steel", "Chrome"}; },
       "/fields/materials/1: no material"},
      {"unknown texture", [](Renderer& r, Camera&, Light&, Sky&) { r.materials = {"Steel"}; r.textures = {"Polka"}; },
       "/fields/textures/0: no texture"},
      {"colour beyond 1", [](Renderer& r, Camera&, Light&, Sky&) { r.colour = {1.0f, 2.0f, 0.0f}; },
       "/fields/colour"},
      {"negative size", [](Renderer& r, Camera&, Light&, Sky&) { r.size = {1.0f, -1.0f, 1.0f}; }, "/fields/size"},
      {"flat field of view", [](Renderer&, Camera& c, Light&, Sky&) { c.fieldOfView = 180.0f; },
       "/fields/fieldOfView"},
      {"far before near", [](Renderer&, Camera& c, Light&, Sky&) { c.farClipPlane = 0.1f; }, "/fields/farClipPlane"},
      {"near at 0", [](Renderer&, Camera& c, Light&, Sky&) { c.nearClipPlane = 0.0f; }, "/fields/nearClipPlane"},
      {"negative light", [](Renderer&, Camera&, Light& l, Sky&) { l.intensity = -1.0f; }, "/fields/intensity"},
      {"fog ends before it starts", [](Renderer&, Camera&, Light&, Sky& s) { s.fogEnd = 10.0f; s.fogStart = 20.0f; },
       "/fields/fogEnd"},
      {"sky colour", [](Renderer&, Camera&, Light&, Sky& s) { s.horizon = {0.5f, 0.5f, -0.1f}; }, "/fields/horizon"},
  };
  for (const Case& c : cases) {
    // Fresh components for each case keep one mistake from leaking into the next. They belong to
    // no object, so CheckContent must manage without an engine.
    Renderer renderer;
    Camera camera;
    Light light;
    Sky sky;
    renderer.mesh = "Warrior";
    // This baseline gives the next check its meaning: with no complaint beforehand, the expected
    // text can only come from spoil.
    EXPECT_EQ(Problems(renderer) + Problems(camera) + Problems(light) + Problems(sky), "") << "defaults are sound";
    c.spoil(renderer, camera, light, sky);
    EXPECT_THAT(Problems(renderer) + Problems(camera) + Problems(light) + Problems(sky), HasSubstr(c.problem))
        << c.what;
  }
}

TEST(RenderContentTest, EveryModelIsNamedOnceAndDressedInMaterialsThatExist) {
  std::set<std::string_view> names;
  for (const Model& model : Models()) {
    // insert reports false in second when the name is already in the set. The set holds views, not
    // copies, so the names must stay in place while it is used.
    EXPECT_TRUE(names.insert(model.name).second) << model.name << " named twice";
    EXPECT_FALSE(model.parts.empty()) << model.name;
    for (const ModelPart& part : model.parts) {
      // A part may leave its material empty; a name that is given has to exist.
      EXPECT_TRUE(part.material.empty() || FindMaterial(part.material) != nullptr)
          << model.name << ": " << part.material;
    }
  }
  // Names that must stay available: removing or renaming one of these models fails here.
  for (const char* required : {"Box", "Sphere", "Capsule", "Cylinder", "Plane", "Warrior", "Soldier", "Archer",
                               "Brute", "Spearman", "Horse", "Axe", "ShortKatana", "ShortSword", "GreatSword",
                               "Bow", "Shield", "Door", "Rocks", "Tree"}) {
    EXPECT_NE(FindModel(required), nullptr) << required;
  }
  // The unknown mesh case above depends on this name staying unknown.
  EXPECT_EQ(FindModel("Dragon"), nullptr);
  std::set<std::string_view> materials;
  for (const Material& material : Materials()) EXPECT_TRUE(materials.insert(material.name).second) << material.name;
}

// The largest step between neighbouring pixels of one row, and the step across the tile's edge.
int Step(const std::vector<std::uint8_t>& pixels, int side, int row, int from, int to) {
  // A pixel takes 4 bytes and the first one stands for it here. With side 64, row 2 and x 3 the
  // index is (2 * 64 + 3) * 4 = 524.
  const auto at = [&](int x) { return static_cast<int>(pixels[(static_cast<std::size_t>(row * side + x)) * 4]); };
  return std::abs(at(from) - at(to));
}

TEST(RenderContentTest, SurfacesTileAndComeOutTheSameEveryTime) {
  constexpr int kSide = 64;
  for (std::size_t i = 0; i < kSurfaceCount; ++i) {
    const auto surface = static_cast<Surface>(i);
    const std::vector<std::uint8_t> pixels = SurfacePixels(surface, kSide);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSide * kSide * 4));
    // A second call must give identical bytes, so the pattern may not depend on the time or on
    // state left by the first.
    EXPECT_EQ(pixels, SurfacePixels(surface, kSide)) << kSurfaceNames[i];
    // Also ties the two orders together: entry i of kSurfaceNames must name the surface whose
    // value is i.
    EXPECT_EQ(SurfaceFromName(kSurfaceNames[i]), surface);
    // Across the edge the pattern changes no more than it does anywhere inside the tile.
    int inside = 0;
    int edge = 0;
    for (int row = 0; row < kSide; ++row) {
      for (int x = 1; x < kSide; ++x) inside = std::max(inside, Step(pixels, kSide, row, x - 1, x));
      // Columns 63 and 0 become neighbours when the tile is repeated, so their step is held
      // against the largest of the 63 steps within a row.
      edge = std::max(edge, Step(pixels, kSide, row, kSide - 1, 0));
    }
    // The slack is 8 levels of a byte: if the largest inner step is 20, the edge may reach 28.
    EXPECT_LE(edge, inside + 8) << kSurfaceNames[i] << " shows a seam";
  }
  // The generator does not take every side length: 64 works above, 100 is refused with an
  // exception.
  EXPECT_THROW(SurfacePixels(Surface::Grass, 100), std::invalid_argument);
  EXPECT_FALSE(SurfaceFromName("Polka"));
}

}  // namespace
}  // namespace engine::testing
