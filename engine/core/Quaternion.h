#pragma once

#include "engine/core/Vector3.h"

namespace engine {

/// A rotation in the left-handed, y-up world. Angles are in degrees throughout; a positive angle
/// turns clockwise as seen from the tip of the axis, so yaw 90 turns Forward into Right and
/// pitch 90 turns it down.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  /// No rotation.
  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  /// Rotation by `degrees` around `axis` (need not be unit length); Identity() for a zero axis.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// Roll degrees.z around z, then pitch degrees.x around x, then yaw degrees.y around y.
  static Quaternion Euler(Vector3 degrees);
  /// Euler({x, y, z}).
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
  /// Rotation whose Forward is `forward` and whose Up is as close to `up` as possible. Identity()
  /// for a zero forward; the shortest turn from Forward when `up` is parallel to `forward`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  /// Smallest angle in degrees, in [0, 180], that turns one rotation into the other.
  static float Angle(Quaternion a, Quaternion b);
  /// Four-dimensional dot product; its magnitude is 1 for equal unit rotations.
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }

  /// Degrees {pitch, yaw, roll} with Euler(EulerAngles()) the same rotation, each in [0, 360).
  /// Pitch comes back within 90 of zero; at pitch +-90 the roll folds into the yaw and reads 0.
  Vector3 EulerAngles() const;
  /// The opposite rotation; Identity() for a zero quaternion.
  Quaternion Inverse() const;
  /// Unit length, or Identity() when too short to carry a rotation.
  Quaternion Normalized() const;

  /// Applies `b` first, then `a`: (a * b) * v == a * (b * v).
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  /// `v` rotated by `q`, which must be unit length.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    /// v + 2w(u x v) + 2u x (u x v): fewer operations than building q v q^-1.
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
  }
};

}  // namespace engine
