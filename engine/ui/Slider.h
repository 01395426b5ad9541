#pragma once
// A slider over a range of values.

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// A value between minValue and maxValue, whole numbers only if asked; raises onValueChanged with
/// the new float when the value changes.
class Slider : public Component {
  ENGINE_CLASS(Slider)

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;  // values are rounded to whole numbers
  bool interactable = true;
  BoundEvent onValueChanged;  // payload: the new value (float)

  float Value() const { return value_; }
  /// Sets the value, clamped to the range and rounded when wholeNumbers; raises onValueChanged when
  /// it changes.
  void SetValue(float value);
  /// Sets the value (clamped and rounded) without raising anything.
  void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
  /// The value the slider would take for `value`.
  float Constrain(float value) const;

 private:
  float value_ = 0.0f;
};

}  // namespace engine
