/*
 * Slows the engine's time while the component is enabled. The time scale in force before the shot
 * is not saved, so OnDisable writes a plain 1, and a missing placeholder weapon skips just the
 * detaching.
 */
#include "game/controls/CustomActionCamera.h"

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace game {

const engine::ClassInfo& CustomActionCamera::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<CustomActionCamera, engine::Component>("CustomActionCamera")
          .Field("dummyGun", &CustomActionCamera::dummyGun);
  return info;
}

void CustomActionCamera::OnEnable() {
  if (dummyGun != nullptr) dummyGun->DetachFromParent();
  GetEngine().GetTime().SetTimeScale(kSlowMotion);
}

void CustomActionCamera::OnDisable() { GetEngine().GetTime().SetTimeScale(1.0f); }

}  // namespace game
