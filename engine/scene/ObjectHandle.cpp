/*
 * Guards a raw object pointer with a weak liveness token, tested before the pointer is
 * dereferenced to ask about teardown.
 */
#include "engine/scene/ObjectHandle.h"

#include "engine/scene/SceneObject.h"

namespace engine {

ObjectHandle::ObjectHandle(SceneObject* object) : object_(object) {
  if (object != nullptr) alive_ = object->Liveness();
}

SceneObject* ObjectHandle::Get() const {
  if (object_ == nullptr || alive_.expired() || object_->IsTornDown()) return nullptr;
  return object_;
}

}  // namespace engine
