#pragma once
// A single-line text field that the player types into.

#include <string>

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// Holds the typed text; raises onValueChanged with the new text when it changes.
class TextInput : public Component {
  ENGINE_CLASS(TextInput)

  bool interactable = true;
  int characterLimit = 0;     // 0: no limit; counted in bytes of UTF-8 cut at a whole character
  std::string placeholder;    // shown while the text is empty
  BoundEvent onValueChanged;  // payload: the new text (string)

  const std::string& Text() const { return text_; }
  /// Sets the text (cut to the limit); raises onValueChanged when it changes.
  void SetText(std::string text);
  /// Sets the text (cut to the limit) without raising anything.
  void SetTextWithoutNotify(std::string text);

 private:
  std::string Limit(std::string text) const;
  std::string text_;
};

}  // namespace engine
