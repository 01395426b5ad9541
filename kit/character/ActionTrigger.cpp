/*
 * Ties the action prompt to one occupant at a time, remembered by an object handle. Entering tells
 * the player control before the shown event is raised; leaving and being disabled share one path
 * that undoes both.
 */
#include "kit/character/ActionTrigger.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/PlayerControl.h"

namespace kit {

const engine::ClassInfo& ActionTrigger::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<ActionTrigger, engine::Component>("ActionTrigger")
          .Event("onPromptShown", &ActionTrigger::onPromptShown, engine::ValueKind::Object)
          .Event("onPromptHidden", &ActionTrigger::onPromptHidden, engine::ValueKind::Object)
          .Abstract();
  return info;
}

void ActionTrigger::OnTriggerEnter(engine::SceneObject& other) {
  PlayerControl* control = other.GetComponent<PlayerControl>();
  // A second player-controlled character is ignored while the first is inside, and its exit then
  // changes nothing.
  if (control == nullptr || IsOccupied()) return;
  occupant_ = &other;
  control->EnterAction(*this);
  onPromptShown.Raise(engine::Value(&other));
}

void ActionTrigger::OnTriggerExit(engine::SceneObject& other) {
  if (occupant_.Get() == &other) Hide(other);
}

void ActionTrigger::OnDisable() {
  if (engine::SceneObject* other = occupant_.Get()) Hide(*other);
}

void ActionTrigger::Hide(engine::SceneObject& other) {
  // Cleared first, so IsOccupied() is already false when the control and the event's listeners
  // run.
  occupant_ = nullptr;
  if (PlayerControl* control = other.GetComponent<PlayerControl>()) control->LeaveAction(*this);
  onPromptHidden.Raise(engine::Value(&other));
}

}  // namespace kit
