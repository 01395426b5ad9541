// The bow: arrows that hit or are stopped, the bow control's hooks, aiming's pace, archers.

#include <gtest/gtest.h>

#include "kit/character/CharacterFixture.h"

namespace kit::testing {
namespace {

using engine::Vector3;

// Lets characters draw and shoot and follows each arrow to its end: a hit, a stop or the end of
// its range. Shoot() only starts the draw; the arrow appears in the CharacterWorld after 0.5 s and
// flies at 30 m/s, so the waits are the draw time plus the distance divided by that speed. Results
// are read from the target's health and from the world's counts of hits and stops. The later tests
// cover the hooks for holding a bow, the slower walk while aiming, and an archer that acts by
// itself.
class ShooterTest : public CharacterFixture {
 protected:
  void SetUp() override { Ground(100, 100); }
};

TEST_F(ShooterTest, AnArrowHitsTheCharacterAheadAndAWallStopsTheNext) {
  Fighter archer = Make({.name = "archer", .side = CharacterSide::Warriors, .items = {kBow}});
  Fighter target = Make({.name = "target", .at = {0, 0, 10}});
  CharacterWorld& world = CharacterWorld::Of(engine);
  Frames(1);
  archer.shooter->Shoot();
  Seconds(0.3);
  EXPECT_TRUE(archer.shooter->IsDrawing());
  EXPECT_TRUE(world.Arrows().empty()) << "still drawing (0.5 s)";
  // At 0.6 s in all, the arrow has flown for about 0.1 s and covered some 3 m.
  Seconds(0.3);
  EXPECT_EQ(world.Arrows().size(), 1u) << "in flight: 10 m at 30 m/s";
  // At 1 s the arrow has had time for 15 m, so the target at 10 m has been reached.
  Seconds(0.4);
  EXPECT_FLOAT_EQ(target.character->health, 80.0f);
  EXPECT_EQ(world.ArrowHits(), 1);
  EXPECT_TRUE(world.Arrows().empty());

  Wall(Vector3{0, 1, 5}, Vector3{4, 2, 0.5f});
  archer.shooter->Shoot();
  Seconds(1.5);
  EXPECT_FLOAT_EQ(target.character->health, 80.0f);
  EXPECT_EQ(world.ArrowsStopped(), 1);
  // Shots counts both arrows, whether they hit or were stopped.
  EXPECT_EQ(archer.shooter->Shots(), 2);
}

TEST_F(ShooterTest, AnArrowFliesNoFurtherThanItsRangeAndSparesItsOwnSide) {
  // The range now ends 2 m short of the target, so the arrow must vanish on its way.
  bow.range = 8.0f;
  Fighter archer = Make({.name = "archer", .side = CharacterSide::Warriors, .items = {kBow}});
  Fighter far = Make({.name = "far", .at = {0, 0, 10}});
  Frames(1);
  archer.shooter->Shoot();
  // The draw and the 8 m of flight take about 0.8 s, so the arrow's time is over well before the
  // check.
  Seconds(1.5);
  EXPECT_FLOAT_EQ(far.character->health, 100.0f) << "out of range";
  EXPECT_TRUE(CharacterWorld::Of(engine).Arrows().empty());

  Fighter friendly = Make({.name = "friend", .side = CharacterSide::Warriors, .at = {0, 0, 4}});
  archer.shooter->Shoot();
  Seconds(1.5);
  EXPECT_FLOAT_EQ(friendly.character->health, 100.0f);
  // The count is 1 and not 2: the first arrow ran out of range, and that does not count as
  // stopped.
  EXPECT_EQ(CharacterWorld::Of(engine).ArrowsStopped(), 1) << "a body of its own side stops it unharmed";
}

TEST_F(ShooterTest, TheBowControlIsEnabledWhileABowIsHeldAndAimingSlowsTheWarrior) {
  Fighter warrior =
      Make({.name = "warrior", .side = CharacterSide::Warriors, .items = {kSword}, .player = true});
  std::vector<std::string> hooks;
  warrior.shooter->onBowEnabled.Add([&](const engine::Value&) { hooks.push_back("enabled"); });
  warrior.shooter->onBowDisabled.Add([&](const engine::Value&) { hooks.push_back("disabled"); });
  Frames(2);
  EXPECT_TRUE(hooks.empty());
  warrior.items->AutoEquip(kBow, 1);
  Seconds(0.4);
  EXPECT_TRUE(hooks.empty()) << "not before the bow is in hand";
  // The bow is in hand between 0.4 and 0.7 s after the equip began, and the hook fires then, not
  // at the request.
  Seconds(0.3);
  EXPECT_EQ(hooks, (std::vector<std::string>{"enabled"}));

  // Walks for one second with or without aiming and returns the distance covered. The stick is
  // released before measuring, so the next walk starts from rest.
  const auto walked = [&](bool aim) {
    warrior.shooter->SetAlwaysAim(aim);
    const Vector3 from = warrior.Position();
    engine.Axes().Set("Vertical", 1.0f);
    Seconds(1);
    engine.Axes().Set("Vertical", 0.0f);
    Frames(2);
    return Vector3::Distance(from, warrior.Position());
  };
  const float free = walked(false);
  const float aiming = walked(true);
  EXPECT_NEAR(free, 4.0f, 0.2f);
  // The expected distance is built from the measured free walk and the factor itself, so the check
  // still holds when the factor is tuned.
  EXPECT_NEAR(aiming, free * warrior.shooter->aimSpeedFactor, 0.2f);

  warrior.items->Unequip(1);
  Frames(2);
  EXPECT_EQ(hooks, (std::vector<std::string>{"enabled", "disabled"}));
  // Always-aim is still switched on from the second walk, so it is the missing bow that ends the
  // aiming.
  EXPECT_FALSE(warrior.shooter->IsAiming()) << "always-aim without a bow aims nothing";
}

TEST_F(ShooterTest, AnAIArcherKeepsItsDistanceAndShoots) {
  Fighter archer = Make(
      {.name = "archer", .at = {0, 0, 20}, .yaw = 180, .items = {kBow}, .ai = true, .kind = AIKind::Archer});
  // They start 20 m apart, so the archer must see at least that far, and the lose distance has to
  // lie beyond it.
  archer.ai->maxDetectDistance = 25.0f;
  archer.ai->distanceToLostTarget = 30.0f;
  archer.ai->preferredRange = 9.0f;
  // The warrior has no AI and stands still, so any change in distance is the archer's doing. Its
  // high health keeps it alive as a target for the full 6 s.
  Fighter warrior = Make({.name = "warrior", .side = CharacterSide::Warriors, .health = 1000});
  Seconds(6);
  EXPECT_GT(archer.shooter->Shots(), 0);
  EXPECT_LT(warrior.character->health, 1000.0f);
  const float distance = Vector3::Distance(archer.Position(), warrior.Position());
  // The bounds lie around the preferred range of 9, so the archer must have walked up from 20 m
  // and then stopped.
  EXPECT_GT(distance, 8.0f);
  EXPECT_LT(distance, 10.5f);
}

}  // namespace
}  // namespace kit::testing
