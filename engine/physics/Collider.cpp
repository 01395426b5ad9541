#include "engine/physics/Collider.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const ClassInfo& Collider::StaticClass() {
  static const ClassInfo info = ClassBuilder<Collider, Component>("Collider")
                                    .Field("radius", &Collider::radius)
                                    .Field("isTrigger", &Collider::isTrigger);
  return info;
}

Vector3 Collider::Center() const { return Object().transform.position; }

void Collider::OnEnable() { GetEngine().GetPhysics().Add(*this); }

void Collider::OnDisable() { GetEngine().GetPhysics().Remove(*this); }

}  // namespace engine
