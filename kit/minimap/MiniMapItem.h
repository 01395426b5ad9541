#pragma once
// The mark of one object on the minimap.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/minimap/MiniMapKind.h"

namespace kit {

/// Marks its object on every minimap while `shown` and while it is active and enabled. Items start
/// hidden unless the content shows them; the game shows them when play begins.
class MiniMapItem : public engine::Component {
  ENGINE_CLASS(MiniMapItem)

  MiniMapKind kind = MiniMapKind::Enemy;
  bool shown = false;

  void Show() { shown = true; }
  void Hide() { shown = false; }
  /// True while it is on the map.
  bool OnMap() const { return shown && IsActiveAndEnabled(); }

  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kit
