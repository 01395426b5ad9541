/*
 * Gathers the control classes into one registration call, so the caller needs none of their
 * headers.
 */
#include "game/controls/ControlClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "game/controls/CustomActionCamera.h"
#include "game/controls/LevelHooks.h"
#include "game/controls/LookAt.h"
#include "game/controls/MiniMapActivator.h"
#include "game/controls/PlayerUIManager.h"
#include "game/controls/SelectedWeapon.h"
#include "game/controls/TyreRotation.h"

namespace game {

void RegisterControlClasses(engine::ClassRegistry& registry) {
  // A new control class must join this list before content files can name it.
  registry.Add<PlayerUIManager, MiniMapActivator, LevelHooks, LookAt, CustomActionCamera, TyreRotation,
               SelectedWeapon>();
}

}  // namespace game
