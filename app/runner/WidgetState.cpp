/*
 * Reads what a UI widget shows by way of the WidgetKind that describes its class. Each function
 * starts from that description, directly or through Of, and returns an empty result where there is
 * none. The kind's shape then decides whether the state becomes a text, a number or one of two
 * words.
 */
#include "app/runner/WidgetState.h"

#include "engine/scene/Component.h"
#include "engine/ui/WidgetKind.h"

namespace app {

namespace {

Reading::Shape ShapeOfKind(const engine::WidgetKind& kind) {
  switch (kind.shape) {
    case engine::WidgetKind::Shape::Text:
      return Reading::Shape::Text;
    case engine::WidgetKind::Shape::Number:
      return Reading::Shape::Number;
    case engine::WidgetKind::Shape::Word:
      // Word leaves the switch and shares the return below it, which also gives the function a
      // result on every path.
      break;
  }
  return Reading::Shape::Word;
}

}  // namespace

std::optional<Reading> WidgetState::Of(const engine::Component& component) {
  const engine::WidgetKind* kind = engine::WidgetKind::Of(component);
  if (kind == nullptr) return std::nullopt;
  const engine::Value state = kind->state(component);
  switch (kind->shape) {
    case engine::WidgetKind::Shape::Text:
      return Reading::OfText(state.Or(std::string()));
    case engine::WidgetKind::Shape::Number:
      return Reading::Float(state.Or(0.0f));
    case engine::WidgetKind::Shape::Word:
      break;
  }
  // A word state is held as a bool, which the kind turns into its on or off word.
  return Reading::OfWord(std::string(kind->Word(state.Or(false))));
}

std::optional<Reading::Shape> WidgetState::ShapeOf(const engine::ClassInfo& cls) {
  const engine::WidgetKind* kind = engine::WidgetKind::Of(cls);
  if (kind == nullptr) return std::nullopt;
  return ShapeOfKind(*kind);
}

std::pair<std::string, std::string> WidgetState::WordsOf(const engine::ClassInfo& cls) {
  const engine::WidgetKind* kind = engine::WidgetKind::Of(cls);
  // A text or number widget gives the same pair of empty strings as a class that is no widget.
  if (kind == nullptr || kind->shape != engine::WidgetKind::Shape::Word) return {};
  return {std::string(kind->onWord), std::string(kind->offWord)};
}

std::optional<std::string> WidgetState::Describe(const engine::Component& component) {
  std::optional<Reading> state = Of(component);
  if (!state) return std::nullopt;
  return component.GetClass().Name() + " " + state->Show();
}

}  // namespace app
