#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  if (Vector3::Distance(actual, expected) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                     << ") is not near (" << expected.x << ", " << expected.y << ", "
                                     << expected.z << ")";
}

testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float degrees = 0.01f) {
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= degrees) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Distance between two angles around the circle, so 359.9999 and 0 count as equal.
float AngleGap(float a, float b) {
  const float gap = std::fmod(std::abs(a - b), 360.0f);
  return std::min(gap, 360.0f - gap);
}

TEST(QuaternionTest, TurnsAxesTheLeftHandedWay) {
  struct Case {
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
  };
  const std::vector<Case> cases{
      {Quaternion::Euler(0, 90, 0), Vector3::Forward(), Vector3::Right()},
      {Quaternion::Euler(0, 90, 0), Vector3::Right(), -Vector3::Forward()},
      {Quaternion::Euler(0, -90, 0), Vector3::Forward(), -Vector3::Right()},
      {Quaternion::AngleAxis(90, {0, 5, 0}), Vector3::Forward(), Vector3::Right()},
      {Quaternion::Euler(90, 0, 0), Vector3::Forward(), -Vector3::Up()},
      {Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up()},
      {Quaternion::Euler(0, 180, 0), {1, 2, 3}, {-1, 2, -3}},
      // Roll comes before pitch, and pitch before yaw; any other order lands elsewhere.
      {Quaternion::Euler(90, 0, 90), Vector3::Up(), -Vector3::Right()},
      {Quaternion::Euler(90, 90, 0), Vector3::Forward(), -Vector3::Up()},
      {Quaternion::Euler(0, 90, 90), Vector3::Up(), Vector3::Forward()},
      {Quaternion::AngleAxis(30, Vector3::Zero()), {1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(c.rotation * c.input, c.expected))
        << "rotating (" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")";
  }
}

TEST(QuaternionTest, ProductAppliesTheRightOperandFirst) {
  const Quaternion yaw = Quaternion::Euler(0, 90, 0);
  const Quaternion pitch = Quaternion::Euler(90, 0, 0);
  EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), -Vector3::Up()));
  EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));

  const Quaternion any = Quaternion::Euler(12, 34, 56);
  const Vector3 v{0.3f, -2, 5};
  EXPECT_TRUE(Near((any * pitch) * v, any * (pitch * v), 1e-4f));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 degrees;
    // Whether these exact angles come back: pitch within 90 of zero and away from the lock.
    bool canonical;
  };
  const std::vector<Case> cases{
      {{0, 0, 0}, true},
      {{30, 45, 60}, true},
      {{-30, 200, -170}, true},
      {{10, 370, 0}, true},
      {{0, 180, 0}, true},
      {{45, 0, 180}, true},
      {{89, 10, 20}, true},
      {{-89, 350, 5}, true},
      {{0.01f, 359.99f, 0}, true},
      // Gimbal lock: roll folds into yaw.
      {{90, 30, 20}, false},
      {{-90, 30, 20}, false},
      {{270, 0, 45}, false},
      // Pitch past 90: the same orientation is reported with pitch folded back.
      {{120, 30, 40}, false},
      {{180, 0, 0}, false},
      {{-135, 10, 300}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Euler(" << c.degrees.x << ", " << c.degrees.y << ", " << c.degrees.z
                                    << ")");
    const Quaternion rotation = Quaternion::Euler(c.degrees);
    const Vector3 angles = rotation.EulerAngles();
    for (float angle : {angles.x, angles.y, angles.z}) {
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), rotation));
    if (c.canonical) {
      EXPECT_LT(AngleGap(angles.x, c.degrees.x), 1e-3f);
      EXPECT_LT(AngleGap(angles.y, c.degrees.y), 1e-3f);
      EXPECT_LT(AngleGap(angles.z, c.degrees.z), 1e-3f);
    }
  }
  const Vector3 locked = Quaternion::Euler(90, 30, 20).EulerAngles();
  EXPECT_LT(AngleGap(locked.x, 90), 1e-3f);
  EXPECT_EQ(locked.z, 0.0f);
}

TEST(QuaternionTest, InverseUndoesAndNormalizedRescales) {
  const Quaternion q = Quaternion::Euler(20, -70, 130);
  const Vector3 v{1, -2, 3};
  EXPECT_TRUE(Near(q.Inverse() * (q * v), v, 1e-4f));
  EXPECT_TRUE(SameRotation(q * q.Inverse(), Quaternion::Identity()));

  // Not unit length: the inverse must divide by the squared length, not just conjugate.
  const Quaternion doubled{2 * q.x, 2 * q.y, 2 * q.z, 2 * q.w};
  const Quaternion product = doubled * doubled.Inverse();
  EXPECT_NEAR(product.w, 1.0f, 1e-5f);
  EXPECT_TRUE(Near({product.x, product.y, product.z}, Vector3::Zero()));
  EXPECT_TRUE(SameRotation(doubled.Normalized(), q));
  EXPECT_NEAR(Quaternion::Dot(doubled.Normalized(), doubled.Normalized()), 1.0f, 1e-6f);

  const Quaternion zero{0, 0, 0, 0};
  EXPECT_EQ(zero.Inverse().w, 1.0f);
  EXPECT_EQ(zero.Normalized().w, 1.0f);
}

TEST(QuaternionTest, AngleBetweenRotations) {
  struct Case {
    Quaternion a;
    Quaternion b;
    float degrees;
  };
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  const std::vector<Case> cases{
      {Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 90},
      {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 20},
      {Quaternion::Identity(), Quaternion::Euler(0, 0, 180), 180},
      // q and -q are the same rotation.
      {q, {-q.x, -q.y, -q.z, -q.w}, 0},
      // Small enough that acos of the dot product would round to 0.
      {Quaternion::Identity(), Quaternion::AngleAxis(0.01f, Vector3::Up()), 0.01f},
      {q, q * Quaternion::AngleAxis(45, {1, 1, 0}), 45},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(c.b, c.a), c.degrees, 1e-3f);
  }
}

TEST(QuaternionTest, LookRotationFacesForwardWithUpKeptUp) {
  struct Case {
    Vector3 forward;
    Vector3 up;
    Quaternion expected;
  };
  // Among these are bases whose matrix trace is not positive, one for each remaining branch.
  const std::vector<Case> cases{
      {Vector3::Forward(), Vector3::Up(), Quaternion::Identity()},
      {Vector3::Right(), Vector3::Up(), Quaternion::Euler(0, 90, 0)},
      {{0, 0, -3}, Vector3::Up(), Quaternion::Euler(0, 180, 0)},
      {Vector3::Forward(), -Vector3::Up(), Quaternion::Euler(0, 0, 180)},
      {-Vector3::Forward(), -Vector3::Up(), Quaternion::Euler(180, 0, 0)},
      {Vector3::Forward(), Vector3::Right(), Quaternion::Euler(0, 0, -90)},
      {{1, -1, 0}, {0, 2, 0}, Quaternion::Euler(45, 90, 0)},
      // Up parallel to forward: the shortest turn, so looking down is a plain pitch.
      {-Vector3::Up(), Vector3::Up(), Quaternion::Euler(90, 0, 0)},
      {Vector3::Up(), Vector3::Up(), Quaternion::Euler(-90, 0, 0)},
      {Vector3::Zero(), Vector3::Up(), Quaternion::Identity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "forward (" << c.forward.x << ", " << c.forward.y << ", "
                                    << c.forward.z << ")");
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected));
  }

  // Any rotation is recovered from its own forward and up. The half turns about tilted axes
  // reach every way of reading the basis, with off-diagonal terms that catch a sign slip.
  const std::vector<Quaternion> rotations{Quaternion::Euler(30, 45, 60), Quaternion::Euler(-80, 200, 10),
                                          Quaternion::AngleAxis(170, {1, 0.2f, 0.1f}),
                                          Quaternion::AngleAxis(170, {0.1f, 1, 0.2f}),
                                          Quaternion::AngleAxis(170, {0.2f, 0.1f, 1})};
  for (const Quaternion& rotation : rotations) {
    EXPECT_TRUE(SameRotation(
        Quaternion::LookRotation(rotation * Vector3::Forward(), rotation * Vector3::Up()), rotation));
  }

  const Vector3 forward{1, 2, 3};
  const Quaternion look = Quaternion::LookRotation(forward);
  EXPECT_TRUE(Near(look * Vector3::Forward(), forward.Normalized()));
  // Up stays in the plane of world up and forward, on the upper side.
  const Vector3 up = look * Vector3::Up();
  EXPECT_NEAR(Vector3::Dot(up, Vector3::Cross(Vector3::Up(), forward).Normalized()), 0.0f, 1e-5f);
  EXPECT_GT(up.y, 0.0f);
}

TEST(TransformTest, AxesFollowTheRotation) {
  Transform transform;
  EXPECT_TRUE(Near(transform.Forward(), Vector3::Forward()));

  transform.SetEulerAngles({0, 90, 0});
  EXPECT_TRUE(Near(transform.Forward(), Vector3::Right()));
  EXPECT_TRUE(Near(transform.Right(), -Vector3::Forward()));
  EXPECT_TRUE(Near(transform.Up(), Vector3::Up()));
  EXPECT_TRUE(Near(transform.EulerAngles(), {0, 90, 0}, 1e-3f));

  transform.SetEulerAngles({-30, 0, 0});
  EXPECT_TRUE(Near(transform.EulerAngles(), {330, 0, 0}, 1e-3f));
  EXPECT_GT(transform.Forward().y, 0.0f);  // Negative pitch looks up.
}

}  // namespace
}  // namespace engine
