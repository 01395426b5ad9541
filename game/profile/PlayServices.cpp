#include "game/profile/PlayServices.h"

#include "engine/reflect/ClassBuilder.h"

namespace game {

const engine::ClassInfo& PlayServices::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<PlayServices>("PlayServices", &engine::Component::StaticClass());
  return info;
}

}  // namespace game
