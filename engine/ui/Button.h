#pragma once
// A button that the player clicks.

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// Raises onClick when clicked while interactable.
class Button : public Component {
  ENGINE_CLASS(Button)

  bool interactable = true;  // a locked button shows but does not respond
  BoundEvent onClick;        // raised without payload

  /// Clicks the button as the player would; false (and nothing raised) when it is not interactable
  /// or its object is not active in the hierarchy.
  bool Click();
};

}  // namespace engine
