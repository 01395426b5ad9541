/*
 * Tests three small scene props: a component that turns its object towards a target, a slow-motion
 * shot that detaches a weapon and changes the time scale, and a wheel that turns by a fixed step
 * each frame.
 */
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/GameFixture.h"
#include "game/controls/CustomActionCamera.h"
#include "game/controls/LookAt.h"
#include "game/controls/TyreRotation.h"

namespace game::testing {
namespace {

// Compares by angle, so tiny rounding differences pass.
bool Same(engine::Quaternion a, engine::Quaternion b) { return engine::Quaternion::Angle(a, b) < 1e-3f; }

class PropsTest : public GameFixture {};

TEST_F(PropsTest, LookAtFacesItsTargetUntilTheTargetGoes) {
  engine::SceneObject& turret = ActiveScene().CreateRoot("Turret");
  auto& look = turret.AddComponent<LookAt>();
  Frames(1);
  const engine::Quaternion still = turret.transform.rotation;
  engine::SceneObject& target = ActiveScene().CreateRoot("Target");
  target.transform.position = {10, 0, 0};
  look.SetLookObject(&target);
  Frames(1);
  const engine::Vector3 forward = turret.transform.Forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
  EXPECT_FALSE(Same(turret.transform.rotation, still));

  engine.Destroy(target);
  Frames(1);
  // Putting the old rotation back makes any further turning visible: had the component still aimed
  // at the old target, the next frames would change it.
  turret.transform.rotation = still;
  Frames(2);  // a destroyed target is never read
  EXPECT_TRUE(Same(turret.transform.rotation, still));
}

TEST_F(PropsTest, TheSlowMotionShotFreesItsWeaponAndAlwaysRestoresFullSpeed) {
  engine::SceneObject& shot = ActiveScene().CreateRoot("Shot");
  shot.SetActive(false);
  engine::SceneObject& gun = shot.CreateChild("Gun");
  gun.transform.position = {1, 2, 3};
  shot.AddComponent<CustomActionCamera>().dummyGun = &gun;
  engine.GetTime().SetTimeScale(0.0f);  // under the pause screen
  shot.SetActive(true);
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.05f);
  EXPECT_EQ(gun.Parent(), nullptr);
  EXPECT_EQ(ActiveScene().Find("Gun"), &gun);
  EXPECT_EQ(gun.transform.position, (engine::Vector3{1, 2, 3}));
  shot.SetActive(false);
  // The scale was 0 before the shot, so the 1 checked here shows that full speed is set outright,
  // not the earlier value put back.
  EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 1.0f);
  EXPECT_TRUE(gun.ActiveInHierarchy()) << "the freed weapon no longer follows the shot";
}

TEST_F(PropsTest, AWheelTurnsAStepAFrameWhateverTheTimeScale) {
  engine::SceneObject& wheel = ActiveScene().CreateRoot("Wheel");
  auto& tyre = wheel.AddComponent<TyreRotation>();
  Frames(3);
  EXPECT_TRUE(Same(wheel.transform.rotation, engine::Quaternion::Identity())) << "speed 0 does not turn";
  tyre.speed = 10.0f;
  engine.GetTime().SetTimeScale(0.0f);
  Frames(3);
  // Three frames at 10 degrees a frame give 30, although the time scale is 0.
  const engine::Vector3 angles = wheel.transform.EulerAngles();
  EXPECT_NEAR(angles.x, 30.0f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
