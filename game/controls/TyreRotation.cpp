/*
 * Spins an object by multiplying the same small rotation onto it each frame.
 */
#include "game/controls/TyreRotation.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace game {

const engine::ClassInfo& TyreRotation::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<TyreRotation, engine::Component>("TyreRotation")
                                            .Field("rotationVector", &TyreRotation::rotationVector)
                                            .Field("speed", &TyreRotation::speed);
  return info;
}

void TyreRotation::OnUpdate() {
  engine::Transform& transform = Object().transform;
  // The step is the right-hand factor, which makes it turn about the object's own axes. With the
  // default vector, a `speed` of 5 gives 5 degrees a frame about x.
  transform.rotation = transform.rotation * engine::Quaternion::Euler(rotationVector * speed);
}

}  // namespace game
