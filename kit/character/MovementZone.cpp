/*
 * Remembers which bodies with a motor are inside a trigger, and pairs the Begin of each with an
 * End when it leaves or the zone is disabled. Bodies are kept as handles, since one may be
 * destroyed while inside; such handles resolve to null and are passed over.
 */
#include "kit/character/MovementZone.h"

#include <algorithm>

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/CharacterMotor.h"

namespace kit {

const engine::ClassInfo& MovementZone::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<MovementZone, engine::Component>("MovementZone").Abstract();
  return info;
}

std::size_t MovementZone::Occupants() const {
  return static_cast<std::size_t>(std::count_if(
      inside_.begin(), inside_.end(), [](const engine::ObjectHandle& h) { return h.Get() != nullptr; }));
}

void MovementZone::OnTriggerEnter(engine::SceneObject& other) {
  CharacterMotor* motor = other.GetComponent<CharacterMotor>();
  if (motor == nullptr) return;
  // Handles of destroyed bodies are swept out here, so they do not pile up.
  std::erase_if(inside_, [](const engine::ObjectHandle& h) { return h.Get() == nullptr; });
  inside_.emplace_back(&other);
  Begin(*motor);
  onBegin.Raise(engine::Value(&other));
}

void MovementZone::OnTriggerExit(engine::SceneObject& other) {
  const auto it = std::find_if(inside_.begin(), inside_.end(),
                               [&](const engine::ObjectHandle& h) { return h.Get() == &other; });
  // Not recorded: the body had no motor when it entered, or OnDisable has already ended its stay.
  if (it == inside_.end()) return;
  // Removed before End and the event, so that Occupants no longer counts the body when they run.
  inside_.erase(it);
  if (CharacterMotor* motor = other.GetComponent<CharacterMotor>()) End(*motor);
  onEnd.Raise(engine::Value(&other));
}

void MovementZone::OnDisable() {
  std::vector<engine::ObjectHandle> leaving;
  // Emptying the member first keeps callbacks from disturbing the loop, and a later exit of the
  // same body finds nothing to end twice.
  leaving.swap(inside_);
  for (const engine::ObjectHandle& handle : leaving) {
    if (engine::SceneObject* other = handle.Get()) {
      if (CharacterMotor* motor = other->GetComponent<CharacterMotor>()) End(*motor);
      onEnd.Raise(engine::Value(other));
    }
  }
}

}  // namespace kit
