#pragma once
// An action trigger whose action is whatever the level binds to it (a lever, a door, a chest).

#include "kit/character/ActionTrigger.h"

namespace kit {

/// Raises onAction, with the user's object, when the warrior uses it.
class GenericActionTrigger : public ActionTrigger {
  ENGINE_CLASS(GenericActionTrigger)

  engine::BoundEvent onAction;

  void Use(Character& user) override;
};

}  // namespace kit
