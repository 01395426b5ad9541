#pragma once
// A slider over a range of values.

#include <string>

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// A value between minValue and maxValue, whole numbers only if asked; raises onValueChanged with
/// the new float when the value changes. Drawn across its rectangle: a track, the part of it up to the
/// value filled, and a round handle at the value.
class Slider : public Component {
  ENGINE_CLASS(Slider)

  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;  // values are rounded to whole numbers
  bool interactable = true;
  BoundEvent onValueChanged;  // payload: the new value (float)
  std::string trackSprite;
  std::string fillSprite;
  std::string handleSprite;

  float Value() const { return value_; }
  /// Sets the value, clamped to the range and rounded when wholeNumbers; raises onValueChanged when
  /// it changes.
  void SetValue(float value);
  /// Sets the value (clamped and rounded) without raising anything.
  void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
  /// The value the slider would take for `value`.
  float Constrain(float value) const;
  /// Where the value lies in the range, 0 to 1 (0 for an empty range).
  float Fraction() const;
  /// The value at `fraction` (clamped to 0..1) of the range, before rounding.
  float ValueAt(float fraction) const;

 private:
  float value_ = 0.0f;
};

}  // namespace engine
