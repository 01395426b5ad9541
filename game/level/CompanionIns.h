#pragma once
// A level's companion spawn point.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class TemplateObject;
}

namespace game {

/// Creates one companion, chosen at random, where it stands, then hides itself.
class CompanionIns : public engine::Component {
  ENGINE_CLASS(CompanionIns)

  std::vector<const engine::TemplateObject*> companions;  // the companions that may appear (at least one)

  /// Picks one of `companions` uniformly, creates it at this object's position and rotation and
  /// deactivates this object.
  void InstantiateCompanion();

  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace game
