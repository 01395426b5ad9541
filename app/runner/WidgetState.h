#pragma once
// The state a widget shows the player: what `dump` prints and conditions on widget fields compare.

#include <optional>
#include <string>
#include <utility>

#include "app/runner/Reading.h"

namespace engine {
class ClassInfo;
class Component;
}  // namespace engine

namespace app {

/// Widget states as scripts read them, from each kind's description (engine/ui/WidgetKind): a
/// text's or text input's text, a toggle's on/off, a slider's value, an image's fill amount, a
/// button's interactable/locked.
class WidgetState {
 public:
  WidgetState() = delete;

  /// The state of `component`, or nullopt when it is no widget.
  static std::optional<Reading> Of(const engine::Component& component);
  /// The shape every state of class `cls` has (Text, Number or Word), or nullopt for a non-widget.
  static std::optional<Reading::Shape> ShapeOf(const engine::ClassInfo& cls);
  /// The two state words of a class whose states are words ("on"/"off"), else empty strings.
  static std::pair<std::string, std::string> WordsOf(const engine::ClassInfo& cls);
  /// "Text \"100 %\"", "Button locked", ...; nullopt for a non-widget.
  static std::optional<std::string> Describe(const engine::Component& component);
};

}  // namespace app
