#pragma once

#include <cmath>

namespace engine {

/// A point or direction in world space. The space is left-handed: x right, y up, z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  /// (0, 0, 0).
  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  /// (1, 1, 1).
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  /// (0, 1, 0).
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  /// (0, 0, 1): the direction an unrotated object faces.
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  /// (1, 0, 0).
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }

  /// Sum of the products of matching components.
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  /// Perpendicular to both; Cross(Up, Forward) == Right in this left-handed space.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  /// Euclidean distance between two points.
  static float Distance(Vector3 a, Vector3 b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude(); }

  /// Euclidean length.
  float Magnitude() const { return std::sqrt(Dot(*this, *this)); }
  /// Same direction with length 1, or Zero() when too short to have a meaningful direction.
  Vector3 Normalized() const {
    const float length = Magnitude();
    if (length < 1e-5f) {
      return Zero();
    }
    return {x / length, y / length, z / length};
  }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3& operator+=(Vector3 other) {
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 other) {
    x -= other.x;
    y -= other.y;
    z -= other.z;
    return *this;
  }
  constexpr Vector3& operator*=(float factor) {
    x *= factor;
    y *= factor;
    z *= factor;
    return *this;
  }
  /// The divisor must not be zero.
  constexpr Vector3& operator/=(float divisor) {
    x /= divisor;
    y /= divisor;
    z /= divisor;
    return *this;
  }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return a += b; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return a -= b; }
  friend constexpr Vector3 operator*(Vector3 v, float factor) { return v *= factor; }
  friend constexpr Vector3 operator*(float factor, Vector3 v) { return v *= factor; }
  /// The divisor must not be zero.
  friend constexpr Vector3 operator/(Vector3 v, float divisor) { return v /= divisor; }
  /// Exact component-wise equality; compare computed vectors with a tolerance instead.
  friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace engine
