// Which marks the minimap shows, where they stand from its target and of which kind.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "kit/minimap/MiniMap.h"
#include "kit/minimap/MiniMapItem.h"

namespace kit {
namespace {

using engine::Vector3;

// Builds a small scene around one engine, then moves a single map through its states: no target, a
// turned target, a newly shown item, north up, hidden and destroyed items. Each step relies on the
// state left by the one before, so the order of the calls matters.
class MiniMapTest : public ::testing::Test {
 protected:
  void TearDown() override { engine.Shutdown(); }
  // The returned item belongs to its scene object, so the reference is good only while that object
  // lives.
  MiniMapItem& Item(const char* name, Vector3 at, MiniMapKind kind, bool shown) {
    engine::SceneObject& object = engine.CreateObject(name);
    object.transform.position = at;
    MiniMapItem& item = object.AddComponent<MiniMapItem>();
    item.kind = kind;
    item.shown = shown;
    return item;
  }

  engine::Engine engine;
};

TEST_F(MiniMapTest, ShownItemsWithinRangeStandRelativeToTheTarget) {
  engine::SceneObject& warrior = engine.CreateObject("warrior");
  warrior.transform.position = Vector3{10, 0, 10};
  warrior.transform.SetEulerAngles(Vector3{0, 90, 0});  // facing +x
  MiniMap& map = engine.CreateObject("map").AddComponent<MiniMap>();
  map.range = 30.0f;
  MiniMapItem& enemy = Item("enemy", Vector3{15, 0, 10}, MiniMapKind::Enemy, true);
  MiniMapItem& companion = Item("companion", Vector3{10, 3, 7}, MiniMapKind::Companion, false);
  // Only 4 m from the warrior and shown, so inactivity alone must keep it out.
  Item("horse", Vector3{10, 0, 14}, MiniMapKind::Horse, true).Object().SetActive(false);
  // 50 m away against a range of 30.
  Item("door", Vector3{60, 0, 10}, MiniMapKind::Objective, true);

  std::vector<MiniMapBlip> blips;
  map.Collect(blips);
  EXPECT_TRUE(blips.empty()) << "no target, nothing to show";

  map.SetTarget(&warrior);
  map.Collect(blips);
  ASSERT_EQ(blips.size(), 1u) << "the companion is hidden, the horse inactive, the door out of range";
  EXPECT_EQ(blips[0].item, &enemy);
  EXPECT_NEAR(blips[0].ahead, 5.0f, 1e-4f);
  EXPECT_NEAR(blips[0].right, 0.0f, 1e-4f);

  companion.Show();
  // Two blips, not three, show that Collect replaces the old contents. The enemy stays first
  // although the companion is nearer.
  map.Collect(blips);
  ASSERT_EQ(blips.size(), 2u);
  EXPECT_EQ(blips[1].kind, MiniMapKind::Companion);
  EXPECT_NEAR(blips[1].right, 3.0f, 1e-4f) << "3 m south of a warrior facing east is on its right";
  EXPECT_NEAR(blips[1].distance, 3.0f, 1e-4f) << "heights do not count";

  // Ahead now means +z: 7 - 10 = -3.
  map.rotateWithTarget = false;
  map.Collect(blips);
  EXPECT_NEAR(blips[1].ahead, -3.0f, 1e-4f) << "a map that keeps north up";
  EXPECT_EQ(map.Count(MiniMapKind::Enemy), 1);
  enemy.Hide();
  EXPECT_EQ(map.Count(MiniMapKind::Enemy), 0);
  EXPECT_EQ(map.Count(MiniMapKind::Companion), 1);
  engine.Destroy(companion.Object());
  // The count is read only after a frame has followed Destroy.
  engine.Step(1.0 / 60.0);
  EXPECT_EQ(map.Count(MiniMapKind::Companion), 0);
}

}  // namespace
}  // namespace kit
