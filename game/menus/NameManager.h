#pragma once
// The name-entry panel: a typed prompt, an input field and a check that the name is not empty.

#include <string>
#include <string_view>

#include "engine/reflect/OperationName.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class TextTyper;

/// Each time the panel opens: types its prompt, shows the input and confirm button after two
/// seconds, and on confirmation stores a non-empty name and refreshes every active top bar.
class NameManager : public engine::Component {
  ENGINE_CLASS(NameManager)

  engine::SceneObject* namePanel = nullptr;          // the panel
  TextTyper* nameText = nullptr;                     // the typed prompt; its object carries a text widget
  engine::SceneObject* nameInput = nullptr;          // carries the text field the name is typed into
  engine::SceneObject* okButton = nullptr;           // the confirm button, bound to SetName
  engine::SceneObject* placeholderText = nullptr;    // carries the text shown in the empty field
  engine::SceneObject* required = nullptr;           // shown when an empty name is confirmed
  std::string name;                                  // the last name accepted
  engine::AudioSource* buttonAudioSource = nullptr;  // the click sound

  /// The operations this class runs as delayed calls, under their names in its reflection table.
  struct Calls {
    static constexpr engine::OperationName EnterNameMethod{"EnterNameMethod"};
    static constexpr engine::OperationName ActiveButtons{"ActiveButtons"};
  };

  /// Clears the prompt, shows the stored name as the placeholder, hides the field and buttons, and
  /// schedules the prompt's typing (0.1 s) and the field's appearance (2 s).
  void Initialization();
  /// Types the prompt.
  void EnterNameMethod();
  /// Shows the field and the confirm button.
  void ActiveButtons();
  /// Click; an empty name vibrates and shows the marker, any other is stored as typed.
  void SetName();

 protected:
  void OnEnable() override;
};

}  // namespace game
