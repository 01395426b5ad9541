#pragma once
// The foot of a ladder.

#include "kit/character/ActionTrigger.h"

namespace engine {
class SceneObject;
}

namespace kit {

/// Used, it takes the warrior up the ladder to the place of `top`.
class LadderTrigger : public ActionTrigger {
  ENGINE_CLASS(LadderTrigger)

  engine::SceneObject* top = nullptr;

  void Use(Character& user) override;
  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace kit
