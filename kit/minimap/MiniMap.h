#pragma once
// The minimap: the marked objects around its target.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectHandle.h"
#include "kit/minimap/MiniMapKind.h"

namespace engine {
class SceneObject;
}

namespace kit {

class MiniMapItem;

/// One mark as the minimap shows it: where it stands from the target, in metres to the target's
/// right and ahead of it (or east and north, when the map does not turn with the target).
struct MiniMapBlip {
  const MiniMapItem* item = nullptr;
  MiniMapKind kind = MiniMapKind::Enemy;
  float right = 0.0f;
  float ahead = 0.0f;
  float distance = 0.0f;
};

/// Shows the items on the map within `range` metres of its target, turning with the target when
/// `rotateWithTarget`. Without a target it shows nothing.
class MiniMap : public engine::Component {
  ENGINE_CLASS(MiniMap)

  float range = 60.0f;
  bool rotateWithTarget = true;

  engine::SceneObject* Target() const { return target_.Get(); }
  void SetTarget(engine::SceneObject* target) { target_ = target; }

  /// The marks shown now, in the order their items became active; `out` is cleared first.
  void Collect(std::vector<MiniMapBlip>& out) const;
  /// How many marks of `kind` are shown now.
  std::int32_t Count(MiniMapKind kind) const;

 private:
  engine::ObjectHandle target_;
};

}  // namespace kit
