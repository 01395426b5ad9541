#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Folds any angle into [0, 360); the final check catches -tiny + 360 rounding up to 360.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) {
    wrapped += 360.0;
  }
  const auto result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

// The shortest turn from Forward onto `direction` (unit length); any half turn works when it
// points straight back, so this one keeps the up axis.
Quaternion FromForward(Vector3 direction) {
  const float cosine = direction.z;
  if (cosine < -0.999999f) {
    return Quaternion::AngleAxis(180.0f, Vector3::Up());
  }
  // Half-angle trick: (Forward x d, 1 + Forward . d) normalised is the rotation between them.
  const Vector3 axis = Vector3::Cross(Vector3::Forward(), direction);
  return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  if (unit == Vector3::Zero()) {
    return Identity();
  }
  const double half = degrees * kRadiansPerDegree * 0.5;
  const auto sine = static_cast<float>(std::sin(half));
  return {unit.x * sine, unit.y * sine, unit.z * sine, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
         AngleAxis(degrees.z, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
  // Matrix entries of yaw * pitch * roll, in double so the arcsine near +-90 stays usable.
  const Quaternion q = Normalized();
  const double qx = q.x;
  const double qy = q.y;
  const double qz = q.z;
  const double qw = q.w;
  const double sinPitch = std::clamp(2.0 * (qw * qx - qy * qz), -1.0, 1.0);
  const double pitch = std::asin(sinPitch);
  double yaw = 0.0;
  double roll = 0.0;
  if (std::abs(sinPitch) < 0.999999) {
    yaw = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
    roll = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
  } else {
    // Gimbal lock: yaw and roll turn about the same axis, so only their combination is known.
    yaw = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
  }
  return {WrapDegrees(pitch * kDegreesPerRadian), WrapDegrees(yaw * kDegreesPerRadian),
          WrapDegrees(roll * kDegreesPerRadian)};
}

Quaternion Quaternion::Inverse() const {
  const float lengthSquared = Dot(*this, *this);
  if (lengthSquared == 0.0f) {
    return Identity();
  }
  return {-x / lengthSquared, -y / lengthSquared, -z / lengthSquared, w / lengthSquared};
}

Quaternion Quaternion::Normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length < 1e-6f) {
    return Identity();
  }
  return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) {
    return Identity();
  }
  const Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r == Vector3::Zero()) {
    return FromForward(f);
  }
  const Vector3 u = Vector3::Cross(f, r);

  // The basis (r, u, f) is a rotation matrix with those columns; take the quaternion from
  // its largest diagonal term so the square root never sees a small, noisy number.
  const float trace = r.x + u.y + f.z;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // atan2 of the difference's vector and scalar parts stays accurate for tiny angles, where
  // acos of the dot product would round to zero, and does not care about length.
  const Quaternion difference = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
  const double vectorLength =
      std::sqrt(double{difference.x} * difference.x + double{difference.y} * difference.y +
                double{difference.z} * difference.z);
  const double radians = 2.0 * std::atan2(vectorLength, std::abs(double{difference.w}));
  return static_cast<float>(radians * kDegreesPerRadian);
}

}  // namespace engine
