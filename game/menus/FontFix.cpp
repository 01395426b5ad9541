/*
 * Each enable copies the configured font name onto the neighbouring text widget, replacing
 * whatever font it had; an object without such a widget is left alone.
 */
#include "game/menus/FontFix.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace game {

const engine::ClassInfo& FontFix::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<FontFix, engine::Component>("FontFix").Field("theFont", &FontFix::theFont);
  return info;
}

void FontFix::OnEnable() {
  if (auto* text = Object().GetComponent<engine::Text>()) text->font = theFont;
}

}  // namespace game
