#pragma once
// The main screen of the menu scene.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game {

class GameSettings;
class InfoDialoge;
class Settings;
class TopBarScript;

/// Opens on the main screen, or on the level selection when the player left a level for it
/// ("Next" = 3); pays the rewarded-video coins; quits on the back key; opens store and web pages.
class MainMenu : public engine::Component {
  ENGINE_CLASS(MainMenu)

  engine::AudioSource* buttonAudioSource = nullptr;  // the click sound
  engine::SceneObject* mainMenuScreen = nullptr;     // the main screen; this object from the first frame on
  engine::SceneObject* levelSelection = nullptr;     // the level-selection screen
  TopBarScript* topBar = nullptr;                    // the top bar
  Settings* settings = nullptr;                      // the settings screen
  engine::SceneObject* exitButton = nullptr;         // the quit button
  bool playerReward = false;                         // kept for the scenes; no operation uses it
  InfoDialoge* infoDialoge = nullptr;                // the information dialog
  const GameSettings* addresses = nullptr;           // the store, developer and social-media addresses

  /// The coins a watched main-menu video pays.
  static constexpr std::int32_t kRewardCoins = 100;

  /// Shows the quit button.
  void CheckForExitButton();
  /// Click, then quit the app.
  void Exit();
  /// Click, then a rewarded video for the coins (purpose 1) from whichever network has one.
  void GetFreeCoins();
  /// Pays the coins, says so, and refreshes the top bar.
  void YesMainMenuReward();
  /// The same payment.
  void GoogleRewardPlayer();
  /// Tells the player that no video is available.
  void NoMainMenuReward();
  /// Hides the main screen; the scene's bindings show the weapon selection.
  void CharacterSelection();
  /// Click, then this app's page on the store.
  void RateUs();
  /// Click, then the store page of the app `s`.
  void Promotion(std::string s);
  /// Click, then the maker's page on the store.
  void MoreGames();
  /// Click, then the maker's social-media page.
  void FaceBook();
  /// Click, then the web address `val`.
  void OpenURL(std::string val);
  /// Click, then shows `target` when hidden and hides it when shown.
  void ToggleObject(engine::SceneObject* target);
  /// Game services are not offered: these do nothing.
  void PlayServicesInit() {}
  void InitializeName() {}
  void ShowAchievements() {}
  void ShowLeaderboard() {}

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnUpdate() override;

 private:
  void Open(const std::string& address);
};

}  // namespace game
