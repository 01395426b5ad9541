// Moving on the level: walls, the ground's edge, jumps; and the zones and triggers with their hooks.

#include <gtest/gtest.h>

#include "engine/physics/TriggerVolume.h"
#include "kit/character/CharacterFixture.h"
#include "kit/character/ClimbZone.h"
#include "kit/character/GenericActionTrigger.h"
#include "kit/character/LadderTrigger.h"
#include "kit/character/SwimZone.h"
#include "kit/touch/TouchControls.h"

namespace kit::testing {
namespace {

using engine::Vector3;

// Moves bodies through small levels of grounds, walls and trigger volumes, and compares both where
// they end up and which hooks fired on the way. Place puts a zone and its volume on one object,
// Listen turns each raise of an event into a line of text, and Take hands over the lines gathered
// so far. Motion comes from the motor directly, from the input axis, or from setting a transform.
// In each case frames must run before a zone notices the body.
class MotorAndZonesTest : public CharacterFixture {
 protected:
  // Notes "NAME PAYLOAD" for every raise of `event`.
  void Listen(engine::BoundEvent& event, std::string name) {
    // The name is captured by value because the handler outlives this call; the notes go to the
    // fixture's own list.
    event.Add([this, name](const engine::Value& v) {
      engine::SceneObject* object = v.Or<engine::SceneObject*>(nullptr);
      hooks.push_back(name + " " + (object != nullptr ? object->Name() : "?"));
    });
  }
  // Taking the notes also empties the list, so each check sees only what fired since the one
  // before, and a hook raised twice shows up.
  std::vector<std::string> Take() { return std::exchange(hooks, {}); }
  template <class Zone>
  Zone& Place(const char* name, Vector3 at, Vector3 size) {
    engine::SceneObject& object = engine.CreateObject(name);
    object.transform.position = at;
    object.AddComponent<engine::TriggerVolume>().size = size;
    return object.AddComponent<Zone>();
  }
  void Walk(float vertical, double seconds) {
    engine.Axes().Set("Vertical", vertical);
    Seconds(seconds);
    // The axis keeps its value until it is set again, so without this the body would walk on
    // during the next wait.
    engine.Axes().Set("Vertical", 0.0f);
    Frames(1);
  }

  std::vector<std::string> hooks;
};

TEST_F(MotorAndZonesTest, WallsAndTheEdgeOfTheGroundStopAWalkingBody) {
  Ground(10, 10);
  Wall(Vector3{0, 1, 3}, Vector3{4, 2, 1});  // its near face at z 2.5
  Fighter f = Make({.name = "f", .side = CharacterSide::Warriors});
  f.motor->Move(Vector3{0, 0, 1});
  Seconds(2);
  EXPECT_NEAR(f.Position().z, 2.5f - 0.45f, 0.02f) << "against the wall";
  // The wall blocks the z part of the move while the x part goes on. Past the wall's end at x 2
  // the z part is free again.
  f.motor->Move(Vector3{1, 0, 1});
  Seconds(3);
  EXPECT_NEAR(f.Position().x, 5.0f, 0.1f) << "slid along the wall to the ground's edge";
  // The ground reaches from -5 to 5. Its edge holds the centre of the body, while a wall holds the
  // body off by its radius of 0.45.
  EXPECT_LE(f.Position().x, 5.0f);
  EXPECT_GT(f.Position().z, 2.5f) << "and on along the edge past the wall";

  f.motor->Stop();
  Frames(2);
  f.motor->Jump();
  float highest = 0.0f;
  // 90 frames are 1.5 s, long enough to hold both the top of the jump and the landing.
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    highest = std::max(highest, f.Position().y);
  }
  EXPECT_GT(highest, 0.6f);
  EXPECT_FLOAT_EQ(f.Position().y, 0.0f) << "landed";
  EXPECT_TRUE(f.motor->IsGrounded());
}

TEST_F(MotorAndZonesTest, SwimAndClimbHooksFireAsABodyComesInAndGoesOut) {
  Ground(10, 60, Vector3{0, 0, 20});
  // The water reaches from z 3 to z 7, so the warrior starts on dry ground.
  SwimZone& water = Place<SwimZone>("Lake", Vector3{0, 0, 5}, Vector3{10, 2, 4});
  // A cliff 3 m high from z 14 to 18, a ledge on it, and the climbing zone on its face.
  Wall(Vector3{0, 1.5f, 16}, Vector3{10, 3, 4});
  Ground(10, 4, Vector3{0, 3, 16});
  // The zone spans z 12.5 to 14.5 and goes up to y 5. It reaches in front of the face at z 14 and
  // above the ledge at y 3, so the climb can carry on over the top.
  ClimbZone& wall = Place<ClimbZone>("Cliff", Vector3{0, 2, 13.5f}, Vector3{10, 6, 2});
  Listen(water.onBegin, "swim start");
  Listen(water.onEnd, "swim end");
  Listen(wall.onBegin, "climb start");
  Listen(wall.onEnd, "climb end");
  // The SwimZone's own names for them, as content binds them.
  ASSERT_NE(SwimZone::StaticClass().FindEvent("onSwimStart"), nullptr);
  ASSERT_NE(ClimbZone::StaticClass().FindEvent("onClimbEnd"), nullptr);

  Fighter warrior = Make({.name = "warrior", .side = CharacterSide::Warriors, .player = true});
  engine.Axes().Set("Vertical", 1.0f);
  bool swam = false;
  // The loop leaves in the frame in which the swim begins, so the 3.5 s below are counted from the
  // water's near side.
  for (int i = 0; i < 60 * 2 && !swam; ++i) {
    Frames(1);
    swam = warrior.motor->IsSwimming();
  }
  ASSERT_TRUE(swam);
  EXPECT_EQ(Take(), (std::vector<std::string>{"swim start warrior"}));
  Seconds(3.5);  // 4 m of water at 2 m/s
  EXPECT_FALSE(warrior.motor->IsSwimming());
  EXPECT_EQ(Take(), (std::vector<std::string>{"swim end warrior"}));

  Seconds(2);
  EXPECT_TRUE(warrior.motor->IsClimbing());
  EXPECT_EQ(Take(), (std::vector<std::string>{"climb start warrior"}));
  for (int i = 0; i < 60 * 6 && warrior.motor->IsClimbing(); ++i) Frames(1);  // up the face, over the top
  // The stick is let go only after the climb is over, because holding it forward is what drives
  // the warrior up.
  engine.Axes().Set("Vertical", 0.0f);
  Seconds(1);
  EXPECT_FALSE(warrior.motor->IsClimbing());
  EXPECT_EQ(Take(), (std::vector<std::string>{"climb end warrior"}));
  EXPECT_FLOAT_EQ(warrior.Position().y, 3.0f) << "standing on the ledge";
  EXPECT_GT(warrior.Position().z, 14.0f);

  // A zone switched off with a body inside ends its swim.
  warrior.object->transform.position = Vector3{0, 0, 5};
  // Setting the transform raises nothing by itself; the zone finds the body during the next
  // frames.
  Frames(3);
  EXPECT_TRUE(warrior.motor->IsSwimming());
  // No frame runs between this call and the checks, so switching the zone off must end the swim
  // and raise its hook within the call.
  water.Object().SetActive(false);
  EXPECT_FALSE(warrior.motor->IsSwimming());
  EXPECT_EQ(Take(), (std::vector<std::string>{"swim start warrior", "swim end warrior"}));
}

TEST_F(MotorAndZonesTest, ActionTriggersOfferTheirActionToTheWarriorOnly) {
  Ground(40, 40);
  GenericActionTrigger& lever = Place<GenericActionTrigger>("Lever", Vector3{0, 0, 4}, Vector3{2, 2, 2});
  Listen(lever.onPromptShown, "shown");
  Listen(lever.onPromptHidden, "hidden");
  Listen(lever.onAction, "used");
  LadderTrigger& ladder = Place<LadderTrigger>("Ladder", Vector3{8, 0, 0}, Vector3{2, 2, 2});
  engine::SceneObject& top = engine.CreateObject("LadderTop");
  top.transform.position = Vector3{8, 4, 1};
  // The loft covers z 1 to 3, so the ladder's top at z 1 lies on its edge and the warrior has
  // ground under it on arrival.
  Ground(2, 2, Vector3{8, 4, 2});  // the loft the ladder leads to
  ladder.top = &top;
  Listen(ladder.onPromptShown, "ladder shown");

  // The enemy stands in the middle of the lever's volume from the start, so the empty list below
  // is not due to distance.
  Make({.name = "enemy", .at = {0, 0, 4}});
  Fighter warrior = Make({.name = "warrior", .side = CharacterSide::Warriors, .player = true});
  TouchControls& touch = TouchControls::Of(engine);
  Frames(3);
  EXPECT_TRUE(Take().empty()) << "an enemy standing in it is offered nothing";
  Walk(1.0f, 1.0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"shown warrior"}));
  EXPECT_EQ(warrior.control->CurrentAction(), &lever);
  // A press takes effect when the warrior's control runs, so frames must follow before the hook
  // can be seen.
  touch.Press(TouchButton::Action);
  Frames(2);
  EXPECT_EQ(Take(), (std::vector<std::string>{"used warrior"}));
  // Walking out must do two things: raise the hidden hook and clear the current action, on which
  // the next press depends.
  Walk(-1.0f, 1.5);
  EXPECT_EQ(Take(), (std::vector<std::string>{"hidden warrior"}));
  EXPECT_EQ(warrior.control->CurrentAction(), nullptr);
  touch.Press(TouchButton::Action);
  Frames(2);
  EXPECT_TRUE(Take().empty()) << "outside, the action button does nothing";

  warrior.object->transform.position = Vector3{8, 0, 0};
  Frames(3);
  EXPECT_EQ(Take(), (std::vector<std::string>{"ladder shown warrior"}));
  touch.Press(TouchButton::Action);
  Seconds(4);
  // The comparison is exact: the climb has to end on the top's own position, not merely near it.
  EXPECT_EQ(warrior.Position(), (Vector3{8, 4, 1})) << "at the top of the ladder";
}

}  // namespace
}  // namespace kit::testing
