/*
 * Describes the button to the reflection system and carries out its click, which reaches listeners
 * through the onClick event.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// The static is built on the first call, and later calls return the same object.
const ClassInfo& Button::StaticClass() {
  static const ClassInfo info = ClassBuilder<Button, Component>("Button")
                                    .Field("interactable", &Button::interactable)
                                    .Event("onClick", &Button::onClick)
                                    .Operation("Click", &Button::Click)
                                    .SpriteField("sprite", &Button::sprite)
                                    .SpriteField("pressedSprite", &Button::pressedSprite)
                                    .SpriteField("lockedSprite", &Button::lockedSprite);
  return info;
}

bool Button::Click() {
  // A locked button returns here before its object is consulted.
  if (!interactable || !Object().ActiveInHierarchy()) return false;
  onClick.Raise();
  return true;
}

}  // namespace engine
