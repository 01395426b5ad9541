// The free rules of the character framework: seeing, striking, guarding and turning.

#include <gtest/gtest.h>

#include "kit/character/CombatRules.h"
#include "kit/character/Detection.h"
#include "kit/character/Steering.h"

namespace kit {
namespace {

using engine::Vector3;

// Checks the plain functions behind seeing, hitting, guarding and turning, without an engine or a
// scene. Each test feeds in positions, directions and angles and compares the single result. Most
// cases sit just inside or just outside a limit, so that a shifted limit or a swapped comparison
// shows. Forward is +z throughout, and angles are in degrees.
TEST(DetectionTest, SeenInTheConeUpToTheMaximumAndFromAnySideWithinTheMinimum) {
  // In order: the full cone in degrees, the maximum, the minimum and the lose distance. The target
  // at (7, 0, 5) is only 8.6 away, so its angle alone rules it out.
  const DetectionSettings settings{95.0f, 10.0f, 3.0f, 15.0f};
  const Vector3 eye{0, 0, 0};
  const Vector3 forward{0, 0, 1};
  const struct {
    Vector3 target;
    bool seen;
    const char* what;
  } cases[] = {
      {{0, 0, 9.5f}, true, "ahead within the maximum"},
      {{0, 0, 10.5f}, false, "ahead beyond the maximum"},
      {{6, 0, 6}, true, "45 degrees off, inside the 47.5 of the half cone"},
      {{7, 0, 5}, false, "54 degrees off, outside the cone"},
      {{0, 0, -5}, false, "behind beyond the minimum"},
      {{0, 0, -2.5f}, true, "behind within the minimum"},
      {{3, 0, 0}, true, "beside, exactly at the minimum"},
      {{0, 8, 9}, true, "heights do not count"},
  };
  for (const auto& c : cases) EXPECT_EQ(Detects(settings, eye, forward, c.target), c.seen) << c.what;

  // Losing a target depends on distance alone, not on facing. Seeing ends at 10 and losing starts
  // at 15, so a target near the maximum is not gained and lost in turn.
  EXPECT_FALSE(LosesTarget(settings, eye, Vector3{0, 0, -14.9f}));
  EXPECT_TRUE(LosesTarget(settings, eye, Vector3{15.1f, 0, 0})) << "beyond the lose distance: lost";
  const DetectionSettings blind{0.0f, 10.0f, 0.0f, 15.0f};
  EXPECT_TRUE(Detects(blind, eye, forward, Vector3{0, 0, 5})) << "a zero cone still sees straight ahead";
  // This target is about 6 degrees off, which is enough to fall outside a cone of zero.
  EXPECT_FALSE(Detects(blind, eye, forward, Vector3{0.5f, 0, 5}));
}

TEST(CombatRulesTest, ABlowLandsWithinReachInItsArc) {
  const Vector3 at{0, 0, 0};
  const Vector3 forward{0, 0, 1};
  // Reach is measured to the edge of a body of radius 0.4: a target at 2 is struck with 1.6, one
  // at 2.2 is not. The arc is the full angle, so 90 allows 45 to each side. Inside the body
  // neither counts.
  const struct {
    Vector3 target;
    float reach, arc;
    bool lands;
    const char* what;
  } cases[] = {
      {{0, 0, 2}, 1.6f, 90, true, "the body's edge at 1.6"},
      {{0, 0, 2.2f}, 1.6f, 90, false, "its edge beyond the reach"},
      {{1.5f, 0, 1.5f}, 2.0f, 90, true, "45 degrees off in a 90 degree arc"},
      {{1.6f, 0, 1.2f}, 2.0f, 90, false, "53 degrees off"},
      {{0, 0, -1.2f}, 1.6f, 360, true, "behind, in an arc all round"},
      {{0, 0, -1.2f}, 1.6f, 180, false, "behind"},
      {{0.1f, 0, 0.1f}, 0.0f, 0, true, "standing inside the body"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InStrike(at, forward, c.reach, c.arc, c.target, 0.4f), c.lands) << c.what;
  }
}

TEST(CombatRulesTest, AGuardStopsPartOfABlowFromTheFrontOnly) {
  const Vector3 at{0, 0, 0};
  const Vector3 forward{0, 0, 1};
  EXPECT_TRUE(FromFront(at, forward, Vector3{0, 0, 3}));
  EXPECT_TRUE(FromFront(at, forward, Vector3{2.5f, 0, 2}));  // 51 degrees off
  // This blow comes from about 72 degrees off, so the front ends somewhere between 51 and 72
  // degrees to the side.
  EXPECT_FALSE(FromFront(at, forward, Vector3{3, 0, 1}));
  EXPECT_FALSE(FromFront(at, forward, Vector3{0, 0, -3}));

  // Defense is the share held back: 0.5 turns 20 into 10. A negative defense adds no damage, and a
  // negative damage becomes 0 and does not heal.
  const struct {
    float damage;
    bool front;
    float defense;
    float taken;
  } cases[] = {
      {20, true, 0.5f, 10},  {20, false, 0.5f, 20},
      {20, true, 0.0f, 20},  {20, true, 1.0f, 1},  // never all of it
      {20, true, -0.5f, 20}, {-5, true, 0.5f, 0},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(DamageTaken(c.damage, c.front, c.defense), c.taken)
        << c.damage << (c.front ? " front " : " back ") << c.defense;
  }
}

TEST(SteeringTest, HeadingsAndTurnsTheShortWayRound) {
  EXPECT_FLOAT_EQ(YawOf(Vector3{0, 0, 1}), 0.0f);
  EXPECT_FLOAT_EQ(YawOf(Vector3{1, 0, 0}), 90.0f);
  // Straight back comes out as -180 and not as 180; both are the same heading, but the check tells
  // them apart.
  EXPECT_FLOAT_EQ(YawOf(Vector3{0, 0, -1}), -180.0f);
  // A zero vector has no heading and gives 0, so a body that is not moving still gets a usable
  // number.
  EXPECT_FLOAT_EQ(YawOf(Vector3{}), 0.0f);
  // From 170 to -170 the short way is 20 degrees through 180, so a step of 15 reaches 185, written
  // as -175. A step past the target stops at it, and a negative step does not turn.
  const struct {
    float current, target, step, result;
  } cases[] = {
      {0, 90, 30, 30},      {0, 90, 120, 90}, {170, -170, 15, -175},
      {-170, 170, 15, 175}, {10, 350, 5, 5},  {0, 45, -5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(TurnTowards(c.current, c.target, c.step), c.result, 1e-4f) << c.current << " to " << c.target;
  }
  EXPECT_NEAR(DirectionOf(90.0f).x, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace kit
