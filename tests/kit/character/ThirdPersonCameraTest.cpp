// The camera behind the warrior: following, orbiting with the drag axes, and the walk it steers.

#include <gtest/gtest.h>

#include <cmath>

#include "kit/character/CharacterFixture.h"
#include "kit/character/ThirdPersonCamera.h"

namespace kit::testing {
namespace {

using engine::Vector3;

class ThirdPersonCameraTest : public CharacterFixture {};

TEST_F(ThirdPersonCameraTest, FollowsItsTargetOrbitsWithTheDragAndSteersTheWalk) {
  Ground(100, 100);
  Fighter warrior = Make({.name = "warrior", .side = CharacterSide::Warriors, .yaw = 90, .player = true});
  engine::SceneObject& rig = engine.CreateObject("CameraRig");
  engine::SceneObject& lens = rig.CreateChild("Camera");
  ThirdPersonCamera& camera = rig.AddComponent<ThirdPersonCamera>();
  camera.pitch = 0.0f;
  camera.SetTarget(warrior.object);
  EXPECT_NEAR(camera.yaw, 90.0f, 1e-3f) << "it starts behind the way the target faces";
  Frames(1);
  EXPECT_NEAR(Vector3::Distance(lens.transform.position, Vector3{-camera.distance, camera.height, 0}), 0.0f,
              1e-3f);

  engine.Axes().Set("Vertical", 1.0f);  // up on the stick walks away from the camera: east
  Seconds(1);
  engine.Axes().Set("Vertical", 0.0f);
  EXPECT_NEAR(warrior.Position().x, 4.0f, 0.2f);
  EXPECT_NEAR(warrior.Position().z, 0.0f, 0.05f);
  EXPECT_NEAR(rig.transform.position.x, warrior.Position().x, 1e-4f) << "the rig stands at the target";

  engine.Axes().Set("Mouse X", 1.0f);
  Seconds(0.5);  // 180 degrees a second at full drag
  engine.Axes().Set("Mouse X", 0.0f);
  EXPECT_NEAR(std::abs(camera.yaw), 180.0f, 2.0f) << "half a turn";
  engine.Axes().Set("Mouse Y", -1.0f);
  Seconds(2);
  engine.Axes().Set("Mouse Y", 0.0f);
  EXPECT_FLOAT_EQ(camera.pitch, camera.maxPitch) << "pitch stops at its limit";

  const float x = warrior.Position().x;
  engine.Axes().Set("Vertical", 1.0f);  // now the camera looks south
  Seconds(1);
  engine.Axes().Set("Vertical", 0.0f);
  EXPECT_NEAR(warrior.Position().x, x, 0.1f);
  EXPECT_LT(warrior.Position().z, -3.5f);
  EXPECT_EQ(CharacterWorld::Of(engine).CameraFollowing(*warrior.object), &camera);
}

}  // namespace
}  // namespace kit::testing
