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
                                    .Operation("SetValue", &Slider::SetValue);
  return info;
}

float Slider::Constrain(float value) const {
  if (std::isnan(value)) value = minValue;
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
  const float constrained = Constrain(value);
  if (constrained == value_) return;
  value_ = constrained;
  onValueChanged.Raise(engine::Value(value_));
}

}  // namespace engine
