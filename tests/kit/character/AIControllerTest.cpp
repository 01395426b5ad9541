// Enemies that see, chase, give up and patrol; companions that follow the warrior and fight for it.

#include <gtest/gtest.h>

#include <cmath>

#include "kit/character/CharacterFixture.h"

namespace kit::testing {
namespace {

using engine::Vector3;

class AIControllerTest : public CharacterFixture {
 protected:
  void SetUp() override { Ground(200, 200); }
  // Distance along the ground. Height is left out, so a difference in y cannot affect a check.
  static float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_F(AIControllerTest, AnEnemyChasesWhatItSeesAndGivesUpBeyondItsLoseDistance) {
  Fighter enemy = Make({.name = "enemy", .items = {kSword}, .ai = true});
  // The distances form three zones: within 3 the enemy notices a target in any direction, up to 10
  // only ahead of it, and beyond 15 it drops one it had. The gap between 10 and 15 keeps a target
  // at the edge of sight from being gained and lost in turn.
  enemy.ai->minDetectDistance = 3.0f;
  enemy.ai->maxDetectDistance = 10.0f;
  enemy.ai->distanceToLostTarget = 15.0f;
  Fighter warrior =
      Make({.name = "warrior", .side = CharacterSide::Warriors, .at = {0, 0, -5}, .health = 1000});

  Seconds(1);
  EXPECT_EQ(enemy.ai->Target(), nullptr) << "behind it, beyond the minimum distance";
  warrior.object->transform.position = Vector3{0, 0, -2.5f};
  Seconds(0.5);
  EXPECT_EQ(enemy.ai->Target(), warrior.character) << "behind it, within the minimum distance";

  warrior.object->transform.position = Vector3{0, 0, -40};
  Seconds(0.5);
  EXPECT_EQ(enemy.ai->Target(), nullptr) << "beyond the distance to lose it";
  Seconds(3);
  EXPECT_LT(Flat(enemy.Position(), Vector3{}), 0.5f) << "back where it stood";
  EXPECT_EQ(enemy.ai->State(), AIState::Idle);

  // This is about 9.06 away, inside the maximum of 10 but well beyond the minimum of 3. It is seen
  // only because the enemy faces +z again after walking back.
  warrior.object->transform.position = Vector3{1, 0, 9};
  Seconds(0.5);
  EXPECT_EQ(enemy.ai->Target(), warrior.character) << "ahead, within the maximum distance";
  Seconds(1);
  EXPECT_EQ(enemy.ai->State(), AIState::Chase);
  EXPECT_GT(enemy.Position().z, 1.0f);
}

TEST_F(AIControllerTest, AnEnemyHurtFromOutOfSightTurnsOnItsAttacker) {
  Fighter enemy = Make({.name = "enemy", .items = {kSword}, .ai = true});
  Fighter warrior =
      Make({.name = "warrior", .side = CharacterSide::Warriors, .at = {0, 0, -8}, .health = 1000});
  Seconds(1);
  // Confirms that the default distances leave a warrior 8 behind unnoticed, so the damage below is
  // what gives the enemy its target.
  ASSERT_EQ(enemy.ai->Target(), nullptr);
  enemy.character->TakeDamage(10.0f, warrior.Position(), warrior.character);
  Seconds(0.5);
  EXPECT_EQ(enemy.ai->Target(), warrior.character);
}

TEST_F(AIControllerTest, APatrolWandersAroundItsPlace) {
  Fighter guard = Make({.name = "guard", .at = {20, 0, 20}, .items = {kSword}, .ai = true});
  guard.ai->patrolRadius = 4.0f;
  guard.ai->patrolPause = 0.5f;
  float furthest = 0.0f;
  // Twenty seconds at 60 frames each, checked on every frame so that a brief step outside cannot
  // slip by. The limit of 4.5 is the patrol radius of 4 plus half a unit of slack.
  for (int i = 0; i < 20 * 60; ++i) {
    Frames(1);
    const float from = Flat(guard.Position(), Vector3{20, 0, 20});
    furthest = std::max(furthest, from);
    ASSERT_LT(from, 4.5f) << "frame " << i;
  }
  EXPECT_GT(furthest, 1.0f) << "it went somewhere";
  EXPECT_EQ(guard.ai->State(), AIState::Patrol);
}

TEST_F(AIControllerTest, ACompanionFollowsTheWarriorAndFightsEnemiesNearIt) {
  Fighter warrior =
      Make({.name = "warrior", .side = CharacterSide::Warriors, .health = 1000, .player = true});
  Fighter companion = Make({.name = "companion",
                            .side = CharacterSide::Warriors,
                            .at = {2, 0, -2},
                            .health = 300,
                            .items = {kSword},
                            .ai = true,
                            .followTag = "Player"});
  // Far from the warrior and watching the other way: none of the companion's business.
  Fighter distant = Make({.name = "distant", .at = {60, 0, 60}, .yaw = 90, .items = {kSword}, .ai = true});

  // The warrior walks through player input instead of being placed, and keeps walking until the
  // axis is set back to zero. The two seconds after that let the companion catch up.
  engine.Axes().Set("Vertical", 1.0f);
  Seconds(3);
  engine.Axes().Set("Vertical", 0.0f);
  Seconds(2);
  EXPECT_GT(warrior.Position().z, 8.0f);
  EXPECT_EQ(companion.ai->Leader(), warrior.character);
  EXPECT_LT(Flat(companion.Position(), warrior.Position()), companion.ai->followDistance + 0.5f);

  // The raider stands about 5.8 from the warrior and faces it, since a yaw of -90 looks along -x.
  // With 40 health it falls to three sword hits of 15.
  Fighter raider = Make({.name = "raider",
                         .at = {warrior.Position().x + 5, 0, warrior.Position().z + 3},
                         .yaw = -90,
                         .health = 40,
                         .items = {kSword},
                         .ai = true});
  // Stops at the raider's death. The cap of 1200 frames makes an undecided fight fail the next
  // check instead of looping forever.
  for (int i = 0; i < 20 * 60 && raider.character->IsAlive(); ++i) Frames(1);
  EXPECT_FALSE(raider.character->IsAlive());
  EXPECT_GT(companion.attacker->Strikes(), 0) << "the companion fought";
  EXPECT_TRUE(distant.character->IsAlive());
  EXPECT_NE(companion.ai->Target(), distant.character);
  Seconds(3);
  EXPECT_LT(Flat(companion.Position(), warrior.Position()), companion.ai->followDistance + 0.5f)
      << "back at its side";
}

}  // namespace
}  // namespace kit::testing
