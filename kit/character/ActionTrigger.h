#pragma once
// A place where the warrior can do something: its trigger volume offers the action button.

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"

namespace kit {

class Character;

/// Sits beside a TriggerVolume. When a player-controlled character comes in, the action prompt
/// shows (onPromptShown) and its action button uses this trigger; when it goes out, or the trigger
/// is switched off while it is inside, the prompt hides (onPromptHidden). Payloads: the character's
/// object.
class ActionTrigger : public engine::Component {
  ENGINE_CLASS(ActionTrigger)

  engine::BoundEvent onPromptShown;
  engine::BoundEvent onPromptHidden;

  /// The action, done by `user`.
  virtual void Use(Character& user) = 0;
  /// True while a player-controlled character is inside.
  bool IsOccupied() const { return occupant_.Get() != nullptr; }

 protected:
  void OnTriggerEnter(engine::SceneObject& other) override;
  void OnTriggerExit(engine::SceneObject& other) override;
  void OnDisable() override;

 private:
  void Hide(engine::SceneObject& other);

  engine::ObjectHandle occupant_;
};

}  // namespace kit
