#include "game/menus/Tips.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

const engine::ClassInfo& Tips::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<Tips, engine::Component>("Tips")
                                            .Field("text", &Tips::text)
                                            .Field("tips", &Tips::tips)
                                            .Operation("ShowTip", &Tips::ShowTip);
  return info;
}

void Tips::OnEnable() { ShowTip(); }

void Tips::ShowTip() {
  text = Object().GetComponent<engine::Text>();
  // One space, assigned as a count: g++ 12 warns falsely (-Wrestrict) on a one-letter literal here.
  if (text != nullptr) text->text.assign(1, ' ');
}

}  // namespace game
