/*
 * Registers the component under its class name alone, with no fields or operations to expose.
 */
#include "game/profile/PlayServices.h"

#include "engine/reflect/ClassBuilder.h"

namespace game {

const engine::ClassInfo& PlayServices::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<PlayServices, engine::Component>("PlayServices");
  return info;
}

}  // namespace game
