#pragma once
// A button that the player clicks.

#include <string>

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// Raises onClick when clicked while interactable. Its face is a sprite for each look; a look without
/// its own sprite shows the normal one darkened (pressed) or greyed (locked), and a button without
/// any sprite is an invisible area over what its object shows.
class Button : public Component {
  ENGINE_CLASS(Button)

  bool interactable = true;   // a locked button shows but does not respond
  BoundEvent onClick;         // raised without payload
  std::string sprite;         // the normal look
  std::string pressedSprite;  // while the pointer holds it down
  std::string lockedSprite;   // while not interactable

  /// Clicks the button as the player would; false (and nothing raised) when it is not interactable
  /// or its object is not active in the hierarchy.
  bool Click();
};

}  // namespace engine
