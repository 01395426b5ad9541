#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Where an object is and which way it faces, in world space. There is no parent: our scenes are
/// flat, so there is no local space to keep in sync.
struct Transform {
  Vector3 position;
  Quaternion rotation = Quaternion::Identity();

  /// The rotation as {pitch, yaw, roll} degrees, each in [0, 360).
  Vector3 EulerAngles() const { return rotation.EulerAngles(); }
  /// Replaces the rotation with Quaternion::Euler(degrees).
  void SetEulerAngles(Vector3 degrees) { rotation = Quaternion::Euler(degrees); }
  /// The way the object faces.
  Vector3 Forward() const { return rotation * Vector3::Forward(); }
  /// The object's right-hand side.
  Vector3 Right() const { return rotation * Vector3::Right(); }
  /// The object's top.
  Vector3 Up() const { return rotation * Vector3::Up(); }
};

}  // namespace engine
