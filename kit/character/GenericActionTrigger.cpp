/*
 * Hands each use straight to whatever the level has bound: Use raises onAction with the user's
 * scene object as the value, and StaticClass publishes that event to content.
 */
#include "kit/character/GenericActionTrigger.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/Character.h"

namespace kit {

const engine::ClassInfo& GenericActionTrigger::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<GenericActionTrigger, ActionTrigger>("GenericActionTrigger")
          .Event("onAction", &GenericActionTrigger::onAction, engine::ValueKind::Object);
  return info;
}

void GenericActionTrigger::Use(Character& user) { onAction.Raise(engine::Value(&user.Object())); }

}  // namespace kit
