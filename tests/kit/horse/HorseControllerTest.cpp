// Mounting within reach, riding with the rider carried, and getting off again.

#include <gtest/gtest.h>

#include <cmath>

#include "kit/character/CharacterFixture.h"
#include "kit/horse/HorseController.h"
#include "kit/touch/TouchControls.h"

namespace kit::testing {
namespace {

using engine::Vector3;

// Puts a warrior beside horses and checks who rides whom, where both stand, and which hooks fired.
// The touch buttons ask for mounting and dismounting, and the vertical axis moves the horse while
// there is a rider and the warrior when there is none. While mounted, the warrior's motor is
// carried and its position follows the saddle. Horse builds the animal, and Press always runs
// frames after the button so that the request has been handled before a check.
class HorseControllerTest : public CharacterFixture {
 protected:
  void SetUp() override { Ground(200, 200); }

  HorseController& Horse(const char* name, Vector3 at) {
    auto object = std::make_unique<engine::SceneObject>(name);
    object->transform.position = at;
    object->SetTag("Horse");
    auto& body = object->AddComponent<engine::Collider>();
    body.radius = 0.7f;
    body.center = Vector3{0, 0.9f, 0};
    object->AddComponent<CharacterMotor>().speed = 9.0f;
    auto& horse = object->AddComponent<HorseController>();
    // The name is captured as a pointer, so it must outlive the horse; the string literals passed
    // by the tests do.
    horse.onMounted.Add(
        [this, name](const engine::Value&) { hooks.push_back(std::string("mounted ") + name); });
    horse.onDismounted.Add(
        [this, name](const engine::Value&) { hooks.push_back(std::string("dismounted ") + name); });
    // Instantiate takes over the object and leaves the local pointer empty, so the controller is
    // fetched from the object it returns.
    return *engine.Instantiate(std::move(object)).GetComponent<HorseController>();
  }
  void Press(TouchButton button) {
    TouchControls::Of(engine).Press(button);
    Frames(2);
  }

  std::vector<std::string> hooks;
};

TEST_F(HorseControllerTest, TheWarriorMountsWithinReachRidesFasterAndDismounts) {
  Fighter warrior = Make({.name = "warrior", .side = CharacterSide::Warriors, .player = true});
  HorseController& horse = Horse("black", Vector3{3, 0, 0});
  Frames(1);
  // This press has to lapse without effect. The single mounted hook further down shows that it was
  // not kept for later.
  Press(TouchButton::Mount);
  EXPECT_EQ(horse.Rider(), nullptr) << "3 m away, beyond the reach of 2.5";
  // From x 1 to the horse at x 3 is 2 m, within the reach.
  warrior.object->transform.position = Vector3{1, 0, 0};
  Press(TouchButton::Mount);
  ASSERT_EQ(horse.Rider(), warrior.character);
  EXPECT_EQ(hooks, (std::vector<std::string>{"mounted black"}));
  EXPECT_TRUE(warrior.motor->IsCarried());

  engine.Axes().Set("Vertical", 1.0f);
  Seconds(1);
  engine.Axes().Set("Vertical", 0.0f);
  Frames(2);
  // The horse's place is noted here and used again at the end to show that it has not moved since.
  const Vector3 at = horse.Object().transform.position;
  EXPECT_NEAR(at.z, 9.0f, 0.5f) << "a horse gallops at its own speed, more than twice a walk";
  EXPECT_NEAR(Vector3::Distance(warrior.Position(), at + Vector3{0, horse.saddleHeight, 0}), 0.0f, 1e-4f)
      << "the rider sits in the saddle";

  Press(TouchButton::Dismount);
  EXPECT_EQ(horse.Rider(), nullptr);
  EXPECT_FALSE(warrior.motor->IsCarried());
  EXPECT_EQ(hooks.back(), "dismounted black");
  Seconds(0.5);
  EXPECT_FLOAT_EQ(warrior.Position().y, 0.0f) << "down on the ground";
  // Only the distance is checked, so the rider may get off on any side of the horse.
  EXPECT_NEAR(Vector3::Distance(warrior.Position(), horse.Object().transform.position), horse.dismountOffset,
              0.1f);
  engine.Axes().Set("Vertical", 1.0f);
  Seconds(0.5);
  EXPECT_NEAR(horse.Object().transform.position.z, at.z, 1e-4f) << "a horse without rider stands";
  // Half a second of walking at 4 m/s gives about 2 m, so 1 m leaves room for getting under way.
  EXPECT_GT(warrior.Position().z, at.z + 1.0f) << "the warrior walks by itself again";
}

TEST_F(HorseControllerTest, TheNearestFreeHorseTakesTheWarriorAndADeadRiderFalls) {
  Fighter warrior = Make({.name = "warrior", .side = CharacterSide::Warriors, .player = true});
  // Both horses are within the reach of 2.5, at 2.2 and 1.6. The far one is made first, so taking
  // the first horse found would fail.
  HorseController& far = Horse("far", Vector3{-2.2f, 0, 0});
  HorseController& near = Horse("near", Vector3{0, 0, 1.6f});
  Frames(1);
  Press(TouchButton::Mount);
  EXPECT_EQ(near.Rider(), warrior.character);
  EXPECT_EQ(far.Rider(), nullptr);
  Press(TouchButton::Mount);
  EXPECT_EQ(far.Rider(), nullptr) << "a rider mounts no second horse";

  // Nobody presses Dismount here: the death alone must free the saddle and still raise the
  // dismounted hook.
  warrior.character->Kill();
  Frames(2);
  EXPECT_EQ(near.Rider(), nullptr);
  EXPECT_EQ(hooks, (std::vector<std::string>{"mounted near", "dismounted near"}));
}

}  // namespace
}  // namespace kit::testing
