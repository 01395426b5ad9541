#pragma once
// The weapon screen: browse the weapons, buy them with coins, pick a skin and select one.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/reflect/OperationName.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
class TemplateObject;
class Text;
}  // namespace engine

namespace game {

class GameData;
class GunSkins;
class InfoDialoge;
class TopBarScript;

/// Opens on the stored weapon ("CurrentlySelectedPlayer"), one model shown at a time with its skin
/// buttons and a viewer camera of its own. Buying stores the unlock and takes the catalogue's
/// price; selecting stores the weapon. Returns to whichever screen opened it.
class CharacterSelection : public engine::Component {
  ENGINE_CLASS(CharacterSelection)

  std::int32_t currentCharacterIndex = 0;               // the weapon shown
  const engine::TemplateObject* gunCamera = nullptr;    // the viewer camera, with a DragMouseOrbit
  engine::SceneObject* gunsRoot = nullptr;              // parent of the models; read by nothing
  engine::SceneObject* gunCameraIns = nullptr;          // where the viewer camera is made
  engine::SceneObject* cam = nullptr;                   // the live viewer camera
  std::vector<GunSkins*> guns;                          // one model per weapon, in browsing order
  std::vector<engine::SceneObject*> gunSkinsButtons;    // one group of skin buttons per weapon
  engine::SceneObject* gesture = nullptr;               // a drag hint shown for 3 s after opening
  const GameData* gameData = nullptr;                   // the prices, by weapon
  engine::SceneObject* lockImageOfChar = nullptr;       // over a locked weapon
  engine::SceneObject* selectCharacterButton = nullptr;   // bound to SelectCharacter
  engine::SceneObject* purchaseCharacterButton = nullptr;  // bound to BuyCharacter
  engine::Text* damageImg = nullptr;                    // the four ratings
  engine::Text* accuracyImg = nullptr;                  //
  engine::Text* rangeImg = nullptr;                     //
  engine::Text* ammoImg = nullptr;                      //
  TopBarScript* topBar = nullptr;                       // the top bar
  engine::Text* gunPriceText = nullptr;                 // the price; its parent is the price panel
  engine::AudioSource* buttonAudioSource = nullptr;     // the click sound
  engine::SceneObject* previousScreen = nullptr;        // where the back button returns
  engine::SceneObject* characterSelectionScreen = nullptr;  // this screen; its own object from the first frame
  engine::SceneObject* needCashDialoge = nullptr;       // shown when the coins fall short
  InfoDialoge* infoDialoge = nullptr;                   // the information dialog

  /// The operations this class runs as delayed calls, under their names in its reflection table.
  struct Calls {
    static constexpr engine::OperationName HideGesture{"HideGesture"};
  };
  /// The coins the need-cash dialog's video pays.
  static constexpr std::int32_t kRewardCoins = 100;

  /// Hides every weapon model and every group of skin buttons.
  void HideAllCharacters();
  /// Shows the stored weapon, its ratings and a viewer camera on it.
  void CharacterInitialization();
  /// Shows the shown weapon's price.
  void UpdatePrices();
  /// Shows the lock, buy button and price of a locked weapon, or the select button of an unlocked one.
  void CheckForLocks();
  /// Writes the four ratings of weapon `gunID`; any other index changes nothing.
  void SetCharacterStats(std::int32_t gunID);
  /// Click, then the next weapon (the last stays).
  void NextCharacter();
  /// Click, then the previous weapon (the first stays).
  void PreviousCharacter();
  /// Click, then weapon `i`.
  void SelectCharacterByIndex(std::int32_t i);
  /// Shows skin `j` of the shown weapon.
  void SelectSkin(std::int32_t j);
  /// Click; buys the shown weapon when the coins suffice, else shows the need-cash dialog and vibrates.
  void BuyCharacter();
  /// Click, then stores the shown weapon as the selected one.
  void SelectCharacter();
  /// Hides the drag hint.
  void HideGesture();
  /// The screen to return to.
  void TakeMyReference(engine::SceneObject* reference);
  /// Hides this screen and shows the one that opened it.
  void GoToPreviousScreen();
  /// The need-cash dialog's video paid: the coins, a message and the top bar.
  void YesCharacterSelectionReward();
  /// The same payment.
  void GoogleRewardPlayer();
  /// The need-cash dialog found no video.
  void NoCharacterSelectionReward();
  /// Does nothing.
  void AdsOnBackButton() {}

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  // Shows the current weapon, makes its viewer camera and writes its ratings.
  void ShowWeapon();
  // Hides the current weapon and its skin buttons.
  void HideWeapon();
  // Moves to weapon `index`, shown with its lock and price.
  void Browse(std::int32_t index);

  std::weak_ptr<const void> camAlive_;  // while `cam` has not been freed
};

/// The ratings of weapon `gunID` (damage, accuracy, range, ammunition), or null outside 0 to 4.
const std::array<const char*, 4>* WeaponRatings(std::int32_t gunID);

}  // namespace game
