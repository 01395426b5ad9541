#pragma once
// Keeps an object facing a target.

#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Every frame, turns its object so that its forward axis points at `lookObject`, the world's up as
/// up. Nothing while there is no target, or once the target is gone.
class LookAt : public engine::Component {
  ENGINE_CLASS(LookAt)

  engine::SceneObject* lookObject = nullptr;  // the target to face

  /// Faces `obj` from now on.
  void SetLookObject(engine::SceneObject* obj);

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  engine::ObjectHandle target_;  // `lookObject`, held so that a destroyed target is noticed
};

}  // namespace game
