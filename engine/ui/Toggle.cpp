/*
 * Holds an on/off state and raises its event only when SetIsOn really changes it; writing the isOn
 * property through reflection stays silent.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/ClassBuilder.h"

namespace engine {

const ClassInfo& Toggle::StaticClass() {
  static const ClassInfo info = ClassBuilder<Toggle, Component>("Toggle")
                                    .Field("interactable", &Toggle::interactable)
                                    .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
                                    .Event("onValueChanged", &Toggle::onValueChanged, ValueKind::Bool)
                                    .Operation("SetIsOn", &Toggle::SetIsOn)
                                    .SpriteField("offSprite", &Toggle::offSprite)
                                    .SpriteField("onSprite", &Toggle::onSprite);
  return info;
}

void Toggle::SetIsOn(bool on) {
  if (isOn_ == on) return;
  // The state is stored before raising, so a handler that calls SetIsOn with the same value
  // returns at once instead of raising again.
  isOn_ = on;
  onValueChanged.Raise(Value(on));
}

}  // namespace engine
