#pragma once
// An on/off switch.

#include <string>

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// Holds on or off; raises onValueChanged with the new bool when the value changes. Shows the sprite of
/// its state, greyed while not interactable.
class Toggle : public Component {
  ENGINE_CLASS(Toggle)

  bool interactable = true;
  BoundEvent onValueChanged;  // payload: the new value (bool)
  std::string offSprite;      // the look while off
  std::string onSprite;       // the look while on

  bool IsOn() const { return isOn_; }
  /// Sets the value; raises onValueChanged when it changes.
  void SetIsOn(bool on);
  /// Sets the value without raising anything (a screen showing stored settings).
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

 private:
  bool isOn_ = false;
};

}  // namespace engine
