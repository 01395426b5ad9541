/*
 * Turns an object towards a target through a handle instead of the raw pointer. OnEnable and
 * SetLookObject fill the handle, and OnUpdate reads nothing else, so code that changes the target
 * while enabled must go through SetLookObject.
 */
#include "game/controls/LookAt.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace game {

const engine::ClassInfo& LookAt::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<LookAt, engine::Component>("LookAt")
                                            .Field("lookObject", &LookAt::lookObject)
                                            .Operation("SetLookObject", &LookAt::SetLookObject);
  return info;
}

void LookAt::SetLookObject(engine::SceneObject* obj) {
  lookObject = obj;
  target_ = engine::ObjectHandle(obj);
}

void LookAt::OnEnable() {
  // The scene sets the field; hold it from here on.
  if (lookObject != target_.Get()) target_ = engine::ObjectHandle(lookObject);
}

void LookAt::OnUpdate() {
  engine::SceneObject* target = target_.Get();
  if (target == nullptr) return;
  const engine::Vector3 toTarget = target->transform.position - Object().transform.position;
  // A target at the same position gives a zero vector, which has no direction, so the old rotation
  // stays.
  if (toTarget.Magnitude() <= 0.0f) return;
  Object().transform.rotation = engine::Quaternion::LookRotation(toTarget.Normalized());
}

}  // namespace game
