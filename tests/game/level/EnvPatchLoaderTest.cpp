/*
 * Tests that of a list of patches only the chosen one is active, and that an index outside the
 * list hides them all.
 */
#include "game/GameFixture.h"
#include "game/level/EnvPatchLoader.h"

namespace game::testing {
namespace {

class EnvPatchLoaderTest : public GameFixture {
 protected:
  void SetUp() override {
    engine::SceneObject& root = ActiveScene().CreateRoot("env");
    for (const char* name : {"a", "b", "c"}) patches.push_back(&root.CreateChild(name));
    loader = &root.AddComponent<EnvPatchLoader>();
    loader->patches = patches;
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const engine::SceneObject* p : patches) shown.push_back(p->ActiveSelf());
    return shown;
  }
  std::vector<engine::SceneObject*> patches;
  EnvPatchLoader* loader = nullptr;
};

TEST_F(EnvPatchLoaderTest, ShowsExactlyTheChosenPatch) {
  // The cases share one loader, so each starts from what the one before left shown, and that patch
  // must go.
  const struct {
    int index;
    std::vector<bool> shown;
  } cases[] = {{1, {false, true, false}},
               {0, {true, false, false}},
               {-1, {false, false, false}},
               {3, {false, false, false}}};
  for (const auto& c : cases) {
    loader->LoadPatch(c.index);
    EXPECT_EQ(Shown(), c.shown) << "index " << c.index;
  }
  // The last case left everything hidden, so one patch is shown first to give the next call
  // something to hide.
  loader->LoadPatch(2);
  loader->HideAllPatches();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
}

}  // namespace
}  // namespace game::testing
