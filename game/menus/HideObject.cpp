/*
 * Exposes one named operation that deactivates the component's own object; nothing here activates
 * it again, so showing it is up to other code.
 */
#include "game/menus/HideObject.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace game {

const engine::ClassInfo& HideObject::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<HideObject, engine::Component>("HideObject")
                                            .Operation("HideThis", &HideObject::HideThis);
  return info;
}

void HideObject::HideThis() { Object().SetActive(false); }

}  // namespace game
