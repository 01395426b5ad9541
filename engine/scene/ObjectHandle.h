#pragma once
// A reference to a scene object that may outlive the object.

#include <memory>

namespace engine {

class SceneObject;

/// Refers to a scene object without owning it, for holders that keep an object of another owner
/// (a panel handed to a dialog). Get() turns null as soon as the object's teardown starts (before
/// its destruction callbacks run) and stays null after it is freed, so a holder never reaches a
/// dead object.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  /// Refers to `object`; null refers to nothing.
  ObjectHandle(SceneObject* object);  // implicit: a handle stands in for a pointer

  /// The object, or null when there is none or it has been destroyed.
  SceneObject* Get() const;
  /// True while Get() is not null.
  explicit operator bool() const { return Get() != nullptr; }

 private:
  SceneObject* object_ = nullptr;
  std::weak_ptr<const void> alive_;
};

}  // namespace engine
