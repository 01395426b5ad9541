/*
 * Turns a reflected engine value into text for display, or into a Reading that a condition can
 * compare. Print picks its branch by the type the variant holds; Read tests the alternatives one
 * after another and hands what it has no special rule for to Print. The two differ on references:
 * for a live object Print gives its path, while Read gives its state.
 */
#include "app/runner/ValueText.h"

#include <type_traits>

#include "app/runner/ScriptText.h"
#include "app/runner/WidgetState.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/reflect/DataAsset.h"
#include "engine/scene/SceneObject.h"
#include "engine/content/TemplateObject.h"

namespace app {

namespace {

// A Button on an object whose path is Menu/Play prints as Menu/Play:Button.
std::string PrintComponent(const engine::Component& component) {
  return component.Object().Path() + ":" + component.GetClass().Name();
}

// Quotes keep a text with a comma in it apart from two elements. Anything but a text goes back
// through Print, so the two functions call each other for nested values.
std::string PrintArrayElement(const engine::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value.data)) return ScriptText::Quote(*text);
  return ValueText::Print(value);
}

}  // namespace

std::string ValueText::Print(const engine::Value& value) {
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return "";
        } else if constexpr (std::is_same_v<T, bool>) {
          return held ? "true" : "false";
        } else if constexpr (std::is_same_v<T, std::int32_t>) {
          return std::to_string(held);
        } else if constexpr (std::is_same_v<T, float>) {
          return ScriptText::FormatFloat(held);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else if constexpr (std::is_same_v<T, engine::Vector3>) {
          std::string text = "(";
          text += ScriptText::FormatFloat(held.x);
          text += ", ";
          text += ScriptText::FormatFloat(held.y);
          text += ", ";
          text += ScriptText::FormatFloat(held.z);
          return text + ")";
        } else if constexpr (std::is_same_v<T, engine::SceneObject*>) {
          return held != nullptr ? held->Path() : "null";
        } else if constexpr (std::is_same_v<T, engine::Component*>) {
          return held != nullptr ? PrintComponent(*held) : "null";
        } else if constexpr (std::is_same_v<T, const engine::TemplateObject*>) {
          return held != nullptr ? held->Name() : "null";
        } else if constexpr (std::is_same_v<T, const engine::DataAsset*>) {
          return held != nullptr ? held->AssetName() : "null";
        } else {
          // Takes whatever type the branches above did not name, so it must have size() and
          // indexing. An empty array prints as [], and the separator goes before each element but
          // the first.
          std::string out = "[";
          for (std::size_t i = 0; i < held.size(); ++i) {
            if (i > 0) out += ", ";
            out += PrintArrayElement(held[i]);
          }
          return out + "]";
        }
      },
      value.data);
}

Reading ValueText::Read(const engine::Value& value) {
  if (const auto* b = std::get_if<bool>(&value.data)) return Reading::OfWord(*b ? "true" : "false");
  if (const auto* i = std::get_if<std::int32_t>(&value.data)) return Reading::Int(*i);
  if (const auto* f = std::get_if<float>(&value.data)) return Reading::Float(*f);
  if (const auto* s = std::get_if<std::string>(&value.data)) return Reading::OfText(*s);
  if (const auto* object = std::get_if<engine::SceneObject*>(&value.data)) {
    // get_if yields a pointer to the held pointer: the outer test asks for the type, this one for
    // a null reference.
    if (*object == nullptr) return Reading::Null();
    return Reading::OfWord((*object)->ActiveInHierarchy() ? "active" : "inactive");
  }
  if (const auto* component = std::get_if<engine::Component*>(&value.data)) {
    if (*component == nullptr) return Reading::Null();
    // The widget's own state comes first, so a widget on an inactive object still reads as its
    // text, value or word and not as "inactive".
    if (std::optional<Reading> state = WidgetState::Of(**component)) return *state;
    return Reading::OfWord((*component)->Object().ActiveInHierarchy() ? "active" : "inactive");
  }
  // Only a null reference is handled here, so that it compares as Null and not as the text "null".
  // A live template or asset goes on to the last line and reads as its name.
  if (const auto* t = std::get_if<const engine::TemplateObject*>(&value.data);
      t != nullptr && *t == nullptr) {
    return Reading::Null();
  }
  if (const auto* a = std::get_if<const engine::DataAsset*>(&value.data); a != nullptr && *a == nullptr) {
    return Reading::Null();
  }
  return Reading::OfText(Print(value));
}

}  // namespace app
