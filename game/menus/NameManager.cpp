/*
 * Runs the name-entry panel as a short timed sequence. Enabling it resets the widgets and
 * schedules two delayed calls: one types the prompt, the other reveals the field and the confirm
 * button. Confirming either refuses an empty name and leaves the panel open, or stores the name,
 * closes the panel and refreshes the active top bars.
 */
#include "game/menus/NameManager.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/menus/ButtonClick.h"
#include "game/menus/TextTyper.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& NameManager::StaticClass() {
  // The two delayed operations are registered through the same Calls constants that ScheduleCall
  // uses, so the table and the scheduled names cannot drift apart.
  static const engine::ClassInfo info =
      engine::ClassBuilder<NameManager, engine::Component>("NameManager")
          .Field("namePanel", &NameManager::namePanel)
          .Field("nameText", &NameManager::nameText)
          .Field("nameInput", &NameManager::nameInput)
          .Field("okButton", &NameManager::okButton)
          .Field("placeholderText", &NameManager::placeholderText)
          .Field("required", &NameManager::required)
          .Field("name", &NameManager::name)
          .Field("buttonAudioSource", &NameManager::buttonAudioSource)
          .Operation("Initialization", &NameManager::Initialization)
          .Operation(Calls::EnterNameMethod, &NameManager::EnterNameMethod)
          .Operation(Calls::ActiveButtons, &NameManager::ActiveButtons)
          .Operation("SetName", &NameManager::SetName);
  return info;
}

void NameManager::OnEnable() { Initialization(); }

void NameManager::Initialization() {
  if (nameText != nullptr) {
    // The prompt's object is shown and its old text cleared now, so the panel does not open with
    // the previous prompt while the typing waits to start.
    nameText->Object().SetActive(true);
    if (auto* prompt = nameText->Object().GetComponent<engine::Text>()) prompt->text.clear();
  }
  if (placeholderText != nullptr) {
    if (auto* placeholder = placeholderText->GetComponent<engine::Text>()) {
      placeholder->text = PrefsManager::GetPlayerName();
    }
  }
  engine::SetObjectActive(nameInput, false);
  engine::SetObjectActive(okButton, false);
  engine::SetObjectActive(required, false);
  // With the panel opened at 0 s, typing starts at about 0.1 s and the field and button appear at
  // about 2 s. Both delays count from here, so the second does not wait for the typing to end.
  ScheduleCall(Calls::EnterNameMethod, 0.1f);
  ScheduleCall(Calls::ActiveButtons, 2.0f);
}

void NameManager::EnterNameMethod() {
  if (nameText != nullptr) nameText->StartTexting("Enter your name......!");
}

void NameManager::ActiveButtons() {
  engine::SetObjectActive(nameInput, true);
  engine::SetObjectActive(okButton, true);
}

void NameManager::SetName() {
  ButtonClick(buttonAudioSource);
  const engine::TextInput* input = nameInput != nullptr ? nameInput->GetComponent<engine::TextInput>() : nullptr;
  // A missing field object or text component gives an empty string, which is then refused just
  // like an empty entry. The test is for length alone, so a single space counts as a name.
  const std::string typed = input != nullptr ? input->Text() : std::string();
  // The variable shares its name with the namespace; engine:: below still means the namespace,
  // because lookup before :: ignores variables.
  engine::Engine& engine = GetEngine();
  if (typed.empty()) {
    engine.GetDevice().Vibrate();
    engine::SetObjectActive(required, true);
    return;
  }
  name = typed;
  PrefsManager::SetPlayerName(name);
  PrefsManager::SetIsPlayerNameSet(PrefsManager::FlagYes);
  engine::SetObjectActive(namePanel, false);
  // The marker may still be showing from an earlier refused attempt.
  engine::SetObjectActive(required, false);
  // Runs after the name is stored, so a bar that reads it gets the new one. The bars are found by
  // type across the objects, which spares this class a reference to each; inactive or disabled
  // ones are passed over.
  engine.ForEachObject([](engine::SceneObject& object) {
    for (const auto& component : object.Components()) {
      auto* bar = dynamic_cast<TopBarScript*>(component.get());
      if (bar != nullptr && bar->IsActiveAndEnabled()) bar->Initialization();
    }
  });
}

}  // namespace game
