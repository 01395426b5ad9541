/*
 * Fills the top bar from the stored profile each time the component is enabled. Initialization
 * writes balance and name, then hands over to InitEnergyBar, which EnergyBar also calls after
 * adding a point. That second step writes to the profile as well as reading from it.
 */
#include "game/menus/TopBarScript.h"

#include <string>

#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/InfoDialoge.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& TopBarScript::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<TopBarScript, engine::Component>("TopBarScript")
          .Field("nameText", &TopBarScript::nameText)
          .Field("cashText", &TopBarScript::cashText)
          .Field("energyBar", &TopBarScript::energyBar)
          .Field("infoDia", &TopBarScript::infoDia)
          .Operation("Initialization", &TopBarScript::Initialization)
          .Operation("InitEnergyBar", &TopBarScript::InitEnergyBar);
  return info;
}

void TopBarScript::OnEnable() { Initialization(); }

void TopBarScript::Initialization() {
  if (cashText != nullptr) cashText->text = std::to_string(PrefsManager::GetCash());
  if (nameText != nullptr) nameText->text = PrefsManager::GetPlayerName();
  InitEnergyBar();
}

void TopBarScript::InitEnergyBar() {
  if (energyBar != nullptr) {
    engine::SceneObject& widget = energyBar->Object();
    // The button sits on the parent, which stays active when the widget is hidden, so it has to be
    // locked separately.
    if (engine::SceneObject* parent = widget.Parent()) {
      if (auto* button = parent->GetComponent<engine::Button>()) button->interactable = false;
    }
    widget.SetActive(false);
  }
  // Stored even without a widget, and before the read below, so the fill comes out as 10 / 10 =
  // 1.0.
  PrefsManager::SetEnergy(10);
  if (energyBar != nullptr) energyBar->SetFillAmount(static_cast<float>(PrefsManager::GetEnergy()) / 10.0f);
}

}  // namespace game
