#pragma once
// A single-line text field that the player types into.

#include <string>
#include <vector>

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// Holds the typed text; raises onValueChanged with the new text when it changes. Shows its sprite as
/// the field and the text, or the placeholder dimmed while it is empty, at its left.
class TextInput : public Component {
  ENGINE_CLASS(TextInput)

  bool interactable = true;
  int characterLimit = 0;     // 0: no limit; counted in bytes of UTF-8 cut at a whole character
  std::string placeholder;    // shown while the text is empty
  BoundEvent onValueChanged;  // payload: the new text (string)
  std::string sprite;         // the field's look
  float fontSize = 32.0f;     // line height in reference units
  std::string color = "#FFFFFF";  // the text's colour

  const std::string& Text() const { return text_; }
  /// Sets the text (cut to the limit); raises onValueChanged when it changes.
  void SetText(std::string text);
  /// Sets the text (cut to the limit) without raising anything.
  void SetTextWithoutNotify(std::string text);
  /// Where the text shows inside the field's rectangle `field`: a margin in from its left and right.
  static UiRect TextArea(const UiRect& field);
  /// A known colour and a positive size only.
  void CheckContent(std::vector<std::string>& problems) const override;

 private:
  std::string Limit(std::string text) const;
  std::string text_;
};

}  // namespace engine
