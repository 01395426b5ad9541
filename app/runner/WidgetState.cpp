#include "app/runner/WidgetState.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace app {

std::optional<Reading> WidgetState::Of(const engine::Component& component) {
  if (const auto* text = dynamic_cast<const engine::Text*>(&component)) return Reading::OfText(text->text);
  if (const auto* input = dynamic_cast<const engine::TextInput*>(&component))
    return Reading::OfText(input->Text());
  if (const auto* toggle = dynamic_cast<const engine::Toggle*>(&component)) {
    return Reading::OfWord(toggle->IsOn() ? "on" : "off");
  }
  if (const auto* slider = dynamic_cast<const engine::Slider*>(&component))
    return Reading::Float(slider->Value());
  if (const auto* image = dynamic_cast<const engine::Image*>(&component))
    return Reading::Float(image->FillAmount());
  if (const auto* button = dynamic_cast<const engine::Button*>(&component)) {
    return Reading::OfWord(button->interactable ? "interactable" : "locked");
  }
  return std::nullopt;
}

std::optional<Reading::Shape> WidgetState::ShapeOf(const engine::ClassInfo& cls) {
  if (cls.IsA(engine::Text::StaticClass()) || cls.IsA(engine::TextInput::StaticClass()))
    return Reading::Shape::Text;
  if (cls.IsA(engine::Slider::StaticClass()) || cls.IsA(engine::Image::StaticClass()))
    return Reading::Shape::Number;
  if (cls.IsA(engine::Toggle::StaticClass()) || cls.IsA(engine::Button::StaticClass()))
    return Reading::Shape::Word;
  return std::nullopt;
}

std::pair<std::string, std::string> WidgetState::WordsOf(const engine::ClassInfo& cls) {
  if (cls.IsA(engine::Toggle::StaticClass())) return {"on", "off"};
  if (cls.IsA(engine::Button::StaticClass())) return {"interactable", "locked"};
  return {};
}

std::optional<std::string> WidgetState::Describe(const engine::Component& component) {
  std::optional<Reading> state = Of(component);
  if (!state) return std::nullopt;
  return component.GetClass().Name() + " " + state->Show();
}

}  // namespace app
