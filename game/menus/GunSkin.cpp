/*
 * Registers the two lists under their field names; entries pair up by index alone, so adding or
 * removing one means editing both lists.
 */
#include "game/menus/GunSkin.h"

#include "engine/anim/Renderer.h"
#include "engine/reflect/ClassBuilder.h"

namespace game {

const engine::ClassInfo& GunSkin::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<GunSkin, engine::Component>("GunSkin")
                                            .Field("mesh", &GunSkin::mesh)
                                            .Field("mat", &GunSkin::mat);
  return info;
}

}  // namespace game
