/*
 * Keeps a slider's value inside its range and converts between values and positions along the
 * track. Both setters pass through Constrain, but only SetValue raises the event. Reflection
 * writes the value property through the silent setter and offers SetValue as an operation.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/ClassBuilder.h"

namespace engine {

const ClassInfo& Slider::StaticClass() {
  static const ClassInfo info = ClassBuilder<Slider, Component>("Slider")
                                    .Field("minValue", &Slider::minValue)
                                    .Field("maxValue", &Slider::maxValue)
                                    .Field("wholeNumbers", &Slider::wholeNumbers)
                                    .Field("interactable", &Slider::interactable)
                                    .Property("value", &Slider::Value, &Slider::SetValueWithoutNotify)
                                    .Event("onValueChanged", &Slider::onValueChanged, ValueKind::Float)
                                    .Operation("SetValue", &Slider::SetValue)
                                    .SpriteField("trackSprite", &Slider::trackSprite)
                                    .SpriteField("fillSprite", &Slider::fillSprite)
                                    .SpriteField("handleSprite", &Slider::handleSprite);
  return info;
}

float Slider::Constrain(float value) const {
  if (std::isnan(value)) value = minValue;
  // std::clamp needs its bounds in order, so a range written backwards is sorted first.
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  return wholeNumbers ? std::round(value) : value;
}

float Slider::Fraction() const {
  const float span = maxValue - minValue;
  // An empty, infinite or NaN span cannot be divided by meaningfully and counts as position 0.
  if (!(span != 0.0f) || !std::isfinite(span)) return 0.0f;
  // A backwards range works too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue) / span, 0.0f, 1.0f);
}

float Slider::ValueAt(float fraction) const {
  if (std::isnan(fraction)) fraction = 0.0f;
  return minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
  const float constrained = Constrain(value);
  // The comparison uses the constrained value, so with whole numbers a move from 3 to 3.2 raises
  // nothing.
  if (constrained == value_) return;
  // Stored before raising, so a handler that reads Value() sees the new value.
  value_ = constrained;
  onValueChanged.Raise(engine::Value(value_));
}

}  // namespace engine
