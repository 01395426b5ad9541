#pragma once
// An on/off switch.

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// Holds on or off; raises onValueChanged with the new bool when the value changes.
class Toggle : public Component {
  ENGINE_CLASS(Toggle)

  bool interactable = true;
  BoundEvent onValueChanged;  // payload: the new value (bool)

  bool IsOn() const { return isOn_; }
  /// Sets the value; raises onValueChanged when it changes.
  void SetIsOn(bool on);
  /// Sets the value without raising anything (a screen showing stored settings).
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

 private:
  bool isOn_ = false;
};

}  // namespace engine
