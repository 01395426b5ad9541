#pragma once
// An object that a button or an animation's end can hide.

#include "engine/scene/Component.h"

namespace game {

/// Hides its own object on request.
class HideObject : public engine::Component {
  ENGINE_CLASS(HideObject)

  /// Hides this component's scene object.
  void HideThis();
};

}  // namespace game
