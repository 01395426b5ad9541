/*
 * Sends the character that uses the trigger up a ladder through its motor, with the position of
 * `top` as the goal.
 */
#include "kit/character/LadderTrigger.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"

namespace kit {

const engine::ClassInfo& LadderTrigger::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<LadderTrigger, ActionTrigger>("LadderTrigger")
          .Field("top", &LadderTrigger::top);
  return info;
}

void LadderTrigger::Use(Character& user) {
  // A use is dropped without notice when there is no goal, no motor or no life in the user.
  // CheckContent reports a missing `top`, but does not stop Use from being called.
  if (top == nullptr || user.Motor() == nullptr || !user.IsAlive()) return;
  user.Motor()->ClimbLadder(top->transform.position);
}

void LadderTrigger::CheckContent(std::vector<std::string>& problems) const {
  if (top == nullptr) problems.push_back("/fields/top: a ladder needs the place it leads to");
}

}  // namespace kit
