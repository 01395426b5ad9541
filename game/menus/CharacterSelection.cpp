/*
 * Runs a weapon shop around one index, currentCharacterIndex, which picks the model, skin buttons,
 * ratings, price and lock state. Enabling the screen hides all weapons, loads the stored index and
 * then refreshes price and lock. Browsing hides the old weapon, changes the index and shows the
 * new one. Buying and selecting write to PrefsManager, and the lock widgets are set from what is
 * stored there. A viewer camera is made for each weapon shown and given up at the next change or
 * when the screen is disabled.
 */
#include "game/menus/CharacterSelection.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TemplateObject.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/level/GameData.h"
#include "game/menus/ButtonClick.h"
#include "game/menus/DragMouseOrbit.h"
#include "game/menus/GunSkins.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PrefsManager.h"

namespace game {

namespace {

// Turns an index outside the list into null, so callers treat a missing entry and an empty slot
// alike. The index can come from stored preferences, which need not match the length of the
// scene's lists.
template <class T>
T* At(const std::vector<T*>& items, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
  return items[static_cast<std::size_t>(index)];
}


}  // namespace

// HideGesture is registered under the same constant that ScheduleCall receives, so the name in the
// table and the name of the delayed call cannot drift apart.
const engine::ClassInfo& CharacterSelection::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<CharacterSelection, engine::Component>("CharacterSelection")
          .Field("currentCharacterIndex", &CharacterSelection::currentCharacterIndex)
          .Field("gunCamera", &CharacterSelection::gunCamera)
          .Field("gunsRoot", &CharacterSelection::gunsRoot)
          .Field("gunCameraIns", &CharacterSelection::gunCameraIns)
          .Field("cam", &CharacterSelection::cam)
          .Field("guns", &CharacterSelection::guns)
          .Field("gunSkinsButtons", &CharacterSelection::gunSkinsButtons)
          .Field("gesture", &CharacterSelection::gesture)
          .Field("gameData", &CharacterSelection::gameData)
          .Field("lockImageOfChar", &CharacterSelection::lockImageOfChar)
          .Field("selectCharacterButton", &CharacterSelection::selectCharacterButton)
          .Field("purchaseCharacterButton", &CharacterSelection::purchaseCharacterButton)
          .Field("damageImg", &CharacterSelection::damageImg)
          .Field("accuracyImg", &CharacterSelection::accuracyImg)
          .Field("rangeImg", &CharacterSelection::rangeImg)
          .Field("ammoImg", &CharacterSelection::ammoImg)
          .Field("topBar", &CharacterSelection::topBar)
          .Field("gunPriceText", &CharacterSelection::gunPriceText)
          .Field("buttonAudioSource", &CharacterSelection::buttonAudioSource)
          .Field("previousScreen", &CharacterSelection::previousScreen)
          .Field("characterSelectionScreen", &CharacterSelection::characterSelectionScreen)
          .Field("needCashDialoge", &CharacterSelection::needCashDialoge)
          .Field("infoDialoge", &CharacterSelection::infoDialoge)
          .Operation("HideAllCharacters", &CharacterSelection::HideAllCharacters)
          .Operation("CharacterInitialization", &CharacterSelection::CharacterInitialization)
          .Operation("UpdatePrices", &CharacterSelection::UpdatePrices)
          .Operation("CheckForLocks", &CharacterSelection::CheckForLocks)
          .Operation("SetCharacterStats", &CharacterSelection::SetCharacterStats)
          .Operation("NextCharacter", &CharacterSelection::NextCharacter)
          .Operation("PreviousCharacter", &CharacterSelection::PreviousCharacter)
          .Operation("SelectCharacterByIndex", &CharacterSelection::SelectCharacterByIndex)
          .Operation("SelectSkin", &CharacterSelection::SelectSkin)
          .Operation("BuyCharacter", &CharacterSelection::BuyCharacter)
          .Operation("SelectCharacter", &CharacterSelection::SelectCharacter)
          .Operation(Calls::HideGesture, &CharacterSelection::HideGesture)
          .Operation("TakeMyReference", &CharacterSelection::TakeMyReference)
          .Operation("GoToPreviousScreen", &CharacterSelection::GoToPreviousScreen)
          .Operation("YesCharacterSelectionReward", &CharacterSelection::YesCharacterSelectionReward)
          .Operation("GoogleRewardPlayer", &CharacterSelection::GoogleRewardPlayer)
          .Operation("NoCharacterSelectionReward", &CharacterSelection::NoCharacterSelectionReward)
          .Operation("AdsOnBackButton", &CharacterSelection::AdsOnBackButton);
  return info;
}

const std::array<const char*, 4>* WeaponRatings(std::int32_t gunID) {
  static constexpr std::array<std::array<const char*, 4>, 5> kRatings = {{
      {"50 %", "55 %", "60 %", "45 %"},
      {"55 %", "60 %", "65 %", "50 %"},
      {"60 %", "65 %", "70 %", "55 %"},
      {"65 %", "75 %", "75 %", "65 %"},
      {"70 %", "75 %", "80 %", "67 %"},
  }};
  // The table's size sets the limit: 4 gives the last row, 5 gives null. The rows are static, so
  // the returned pointer stays valid after the call.
  if (gunID < 0 || gunID >= static_cast<std::int32_t>(kRatings.size())) return nullptr;
  return &kRatings[static_cast<std::size_t>(gunID)];
}

// The order matters: CharacterInitialization loads the index that UpdatePrices and CheckForLocks
// read, and hiding comes before it because ShowWeapon only turns things on.
void CharacterSelection::OnEnable() {
  HideAllCharacters();
  CharacterInitialization();
  if (topBar != nullptr) topBar->Initialization();
  UpdatePrices();
  CheckForLocks();
  if (gesture != nullptr) {
    gesture->SetActive(true);
    ScheduleCall(Calls::HideGesture, 3.0f);
  }
}

void CharacterSelection::OnDisable() {
  // The viewer draws over the menus' backdrop only while the armoury is open.
  // A scene closing may have freed the camera first.
  if (cam != nullptr && !camAlive_.expired()) GetEngine().Destroy(*cam);
  // Cleared whether or not the camera was still alive, so that ShowWeapon does not try to destroy
  // it again when the screen reopens.
  cam = nullptr;
}

// Replaces whatever the scene assigned, so GoToPreviousScreen hides the object this component sits
// on.
void CharacterSelection::OnFirstFrame() { characterSelectionScreen = &Object(); }

// Goes through every slot instead of the current index alone, since the weapon left showing may
// differ from the stored one about to be loaded.
void CharacterSelection::HideAllCharacters() {
  for (GunSkins* model : guns) {
    if (model != nullptr) model->Object().SetActive(false);
  }
  for (engine::SceneObject* group : gunSkinsButtons) engine::SetObjectActive(group, false);
}

void CharacterSelection::CharacterInitialization() {
  currentCharacterIndex = PrefsManager::GetCurrentlySelectedPlayer();
  ShowWeapon();
}

// Expects the previous weapon to be hidden already. An index without a model still gets a camera,
// but the orbit is then given no target.
void CharacterSelection::ShowWeapon() {
  SetCharacterStats(currentCharacterIndex);
  GunSkins* model = At(guns, currentCharacterIndex);
  if (model != nullptr) model->Object().SetActive(true);
  engine::SetObjectActive(At(gunSkinsButtons, currentCharacterIndex), true);
  engine::Engine& engine = GetEngine();
  // The earlier camera is destroyed before its pointer is dropped, or it would stay in the scene
  // with nothing here to remove it.
  if (cam != nullptr) engine.Destroy(*cam);
  cam = nullptr;
  if (gunCamera == nullptr) return;
  // Without a placement object the camera is made at the default transform.
  const engine::Transform at = gunCameraIns != nullptr ? gunCameraIns->transform : engine::Transform{};
  cam = &gunCamera->Instantiate(engine, at.position, at.rotation);
  // Renewed with each camera; a token kept from an earlier one would have expired, and OnDisable
  // would then leave the new camera in place.
  camAlive_ = cam->Liveness();
  // DragMouseOrbit skips its update while its target is null, so the camera cannot orbit until it
  // is given the model.
  if (auto* orbit = cam->GetComponent<DragMouseOrbit>(); orbit != nullptr && model != nullptr) {
    orbit->SetTarget(&model->Object());
  }
}

// Works on the index still in place, so it has to run before Browse assigns the new one.
void CharacterSelection::HideWeapon() {
  if (GunSkins* model = At(guns, currentCharacterIndex)) model->Object().SetActive(false);
  engine::SetObjectActive(At(gunSkinsButtons, currentCharacterIndex), false);
}

void CharacterSelection::UpdatePrices() {
  if (gunPriceText == nullptr || gameData == nullptr) return;
  // A weapon without a price entry leaves the previous text standing.
  if (currentCharacterIndex < 0 || static_cast<std::size_t>(currentCharacterIndex) >= gameData->gunPrice.size()) return;
  gunPriceText->text = std::to_string(gameData->gunPrice[static_cast<std::size_t>(currentCharacterIndex)]);
}

void CharacterSelection::CheckForLocks() {
  // Any stored value other than FlagYes counts as locked. The buy and select buttons get opposite
  // states, so only one of the two is offered.
  const bool unlocked = PrefsManager::GetUnlockPlayer(currentCharacterIndex) == PrefsManager::FlagYes;
  engine::SetObjectActive(lockImageOfChar, !unlocked);
  engine::SetObjectActive(purchaseCharacterButton, !unlocked);
  // Switches the text's parent, so the whole price panel goes with the number.
  if (gunPriceText != nullptr) engine::SetObjectActive(gunPriceText->Object().Parent(), !unlocked);
  engine::SetObjectActive(selectCharacterButton, unlocked);
}

void CharacterSelection::SetCharacterStats(std::int32_t gunID) {
  const std::array<const char*, 4>* ratings = WeaponRatings(gunID);
  if (ratings == nullptr) return;
  // Listed in the column order of WeaponRatings; swapping two entries would show a rating in the
  // wrong place.
  engine::Text* texts[] = {damageImg, accuracyImg, rangeImg, ammoImg};
  for (std::size_t i = 0; i < ratings->size(); ++i) {
    if (texts[i] != nullptr) texts[i]->text = (*ratings)[i];
  }
}

// Going from 1 to 2 hides model 1, moves the index, then shows model 2. Assigning the index
// earlier would leave model 1 visible. An unchanged index still clicks and remakes the camera.
void CharacterSelection::Browse(std::int32_t index) {
  ButtonClick(buttonAudioSource);
  HideWeapon();
  currentCharacterIndex = index;
  ShowWeapon();
  CheckForLocks();
  UpdatePrices();
}

void CharacterSelection::NextCharacter() {
  // With 5 models the last index is 4. With none it is -1, so a stored index of 0 stays where it
  // is.
  const auto last = static_cast<std::int32_t>(guns.size()) - 1;
  Browse(currentCharacterIndex < last ? currentCharacterIndex + 1 : currentCharacterIndex);
}

void CharacterSelection::PreviousCharacter() {
  Browse(currentCharacterIndex > 0 ? currentCharacterIndex - 1 : currentCharacterIndex);
}

void CharacterSelection::SelectCharacterByIndex(std::int32_t i) {
  // Only the scene's buttons pass an index; one beyond the models keeps the weapon shown.
  Browse(i >= 0 && static_cast<std::size_t>(i) < guns.size() ? i : currentCharacterIndex);
}

void CharacterSelection::SelectSkin(std::int32_t j) {
  if (GunSkins* model = At(guns, currentCharacterIndex)) model->ActiveGun(j);
}

void CharacterSelection::BuyCharacter() {
  ButtonClick(buttonAudioSource);
  // A weapon without a price entry cannot be bought; after the click nothing happens.
  if (gameData == nullptr || currentCharacterIndex < 0 ||
      static_cast<std::size_t>(currentCharacterIndex) >= gameData->gunPrice.size()) {
    return;
  }
  const std::int32_t price = gameData->gunPrice[static_cast<std::size_t>(currentCharacterIndex)];
  // Coins equal to the price suffice: at a price of 500, 500 coins buy and 499 open the dialog.
  if (PrefsManager::GetCash() < price) {
    engine::SetObjectActive(needCashDialoge, true);
    GetEngine().GetDevice().Vibrate();
    return;
  }
  PrefsManager::SetUnlockPlayer(currentCharacterIndex, PrefsManager::FlagYes);
  PrefsManager::DeductCash(price);
  // Follows both writes, because it reads the unlock back from the preferences to swap the buy
  // button for the select button.
  CheckForLocks();
  if (topBar != nullptr) topBar->Initialization();
}

void CharacterSelection::SelectCharacter() {
  ButtonClick(buttonAudioSource);
  // CharacterInitialization reads this value the next time the screen opens; browsing alone does
  // not store anything.
  PrefsManager::SetCurrentlySelectedPlayer(currentCharacterIndex);
}

void CharacterSelection::HideGesture() { engine::SetObjectActive(gesture, false); }

// Whoever opens this screen passes itself here, before the back button can lead there.
void CharacterSelection::TakeMyReference(engine::SceneObject* reference) { previousScreen = reference; }

void CharacterSelection::GoToPreviousScreen() {
  engine::SetObjectActive(characterSelectionScreen, false);
  engine::SetObjectActive(previousScreen, true);
}

void CharacterSelection::YesCharacterSelectionReward() {
  PrefsManager::SetCash(kRewardCoins);
  engine::SetObjectActive(needCashDialoge, false);
  // The amount is spelled out in the text, so it has to change together with kRewardCoins.
  if (infoDialoge != nullptr) infoDialoge->ShowInformation("You received 100 coins");
  if (topBar != nullptr) topBar->Initialization();
}

void CharacterSelection::GoogleRewardPlayer() { YesCharacterSelectionReward(); }

// Closes the dialog and leaves the coins as they are.
void CharacterSelection::NoCharacterSelectionReward() {
  engine::SetObjectActive(needCashDialoge, false);
  if (infoDialoge != nullptr) infoDialoge->ShowInformation("No video found! Try again later.");
}

}  // namespace game
