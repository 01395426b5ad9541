/*
 * Runs the menu's main screen. When enabled it picks the main screen or the level selection,
 * refreshes the top bar and applies the stored settings; each frame it then polls the back key and
 * the reward flag. A press for free coins only requests a video: a refusal opens a dialog at once,
 * while payment waits for an OnUpdate in which TakeRewardFlag reports a reward. The store and web
 * buttons share one path, through Open to the device. Unset screens, dialogs and addresses are
 * skipped.
 */
#include "game/menus/MainMenu.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSettings.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardHandOff.h"
#include "game/menus/ButtonClick.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/Settings.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& MainMenu::StaticClass() {
  // Built on the first call and kept for the rest of the run, so every caller gets the same
  // object. The quoted names are what a lookup by name sees: changing one breaks content that uses
  // it, while renaming the C++ member behind it does not.
  static const engine::ClassInfo info =
      engine::ClassBuilder<MainMenu, engine::Component>("MainMenu")
          .Field("buttonAudioSource", &MainMenu::buttonAudioSource)
          .Field("mainMenuScreen", &MainMenu::mainMenuScreen)
          .Field("levelSelection", &MainMenu::levelSelection)
          .Field("topBar", &MainMenu::topBar)
          .Field("settings", &MainMenu::settings)
          .Field("exitButton", &MainMenu::exitButton)
          .Field("playerReward", &MainMenu::playerReward)
          .Field("infoDialoge", &MainMenu::infoDialoge)
          .Field("addresses", &MainMenu::addresses)
          .Operation("CheckForExitButton", &MainMenu::CheckForExitButton)
          .Operation("Exit", &MainMenu::Exit)
          .Operation("GetFreeCoins", &MainMenu::GetFreeCoins)
          .Operation("YesMainMenuReward", &MainMenu::YesMainMenuReward)
          .Operation("GoogleRewardPlayer", &MainMenu::GoogleRewardPlayer)
          .Operation("NoMainMenuReward", &MainMenu::NoMainMenuReward)
          .Operation("CharacterSelection", &MainMenu::CharacterSelection)
          .Operation("RateUs", &MainMenu::RateUs)
          .Operation("Promotion", &MainMenu::Promotion)
          .Operation("MoreGames", &MainMenu::MoreGames)
          .Operation("FaceBook", &MainMenu::FaceBook)
          .Operation("OpenURL", &MainMenu::OpenURL)
          .Operation("ToggleObject", &MainMenu::ToggleObject)
          .Operation("PlayServicesInit", &MainMenu::PlayServicesInit)
          .Operation("InitializeName", &MainMenu::InitializeName)
          .Operation("ShowAchievements", &MainMenu::ShowAchievements)
          .Operation("ShowLeaderboard", &MainMenu::ShowLeaderboard);
  return info;
}

void MainMenu::OnEnable() {
  // A stored 3 is a one-time request: it is reset to 0 before the screens swap, so the next
  // enabling without a new request leaves both screens as they are. Other values skip the block
  // and stay stored.
  if (PrefsManager::GetNext() == 3) {
    PrefsManager::SetNext(0);
    if (mainMenuScreen != nullptr) mainMenuScreen->SetActive(false);
    if (levelSelection != nullptr) levelSelection->SetActive(true);
  }
  if (topBar != nullptr) topBar->Initialization();
  CheckForExitButton();
  // Called from here so that the stored sound, music and quality take effect with the menu, even
  // if the player never opens the settings screen.
  if (settings != nullptr) settings->Initialization();
}

void MainMenu::OnFirstFrame() {
  if (AdsManager* ads = AdsManager::instance) ads->DestroyBannerAd();
  // Replaces whatever the scene put in the field, so later uses in OnEnable and CharacterSelection
  // hide the object that carries this component.
  mainMenuScreen = &Object();
}

void MainMenu::OnUpdate() {
  if (GetEngine().GetDevice().KeyDown(engine::Key::Back)) Exit();
  // The null test must come first, because the flag is a member of the ads manager.
  if (AdsManager* ads = AdsManager::instance; ads != nullptr && TakeRewardFlag(ads->mainMenu)) YesMainMenuReward();
}

void MainMenu::CheckForExitButton() {
  if (exitButton != nullptr) exitButton->SetActive(true);
}

void MainMenu::Exit() {
  ButtonClick(buttonAudioSource);
  GetEngine().GetDevice().Quit();
}

void MainMenu::GetFreeCoins() {
  ButtonClick(buttonAudioSource);
  // True means only that a video was asked for, so nothing is paid here.
  if (!AskForRewardedVideo(RewardPurpose::MainMenu)) NoMainMenuReward();
}

void MainMenu::YesMainMenuReward() {
  PrefsManager::SetCash(kRewardCoins);
  // The amount in this text is a literal and does not follow kRewardCoins; change the two
  // together.
  if (infoDialoge != nullptr) infoDialoge->ShowInformation("You received 100 coins");
  // Comes after the cash is stored, so a bar that reads the stored amount shows the new one.
  if (topBar != nullptr) topBar->Initialization();
}

void MainMenu::GoogleRewardPlayer() { YesMainMenuReward(); }

void MainMenu::NoMainMenuReward() {
  if (infoDialoge != nullptr) infoDialoge->ShowInformation("No video found! Try again later.");
}

void MainMenu::CharacterSelection() {
  if (mainMenuScreen != nullptr) mainMenuScreen->SetActive(false);
}

void MainMenu::RateUs() {
  ButtonClick(buttonAudioSource);
  // The identifier is asked of the device at run time, so the page follows the app that is
  // running.
  if (addresses != nullptr) Open(addresses->StoreDetailsFor(GetEngine().GetDevice().ApplicationIdentifier()));
}

void MainMenu::Promotion(std::string s) {
  ButtonClick(buttonAudioSource);
  if (addresses != nullptr) Open(addresses->StoreDetailsFor(s));
}

void MainMenu::MoreGames() {
  ButtonClick(buttonAudioSource);
  if (addresses != nullptr) Open(addresses->developerPageAddress);
}

void MainMenu::FaceBook() {
  ButtonClick(buttonAudioSource);
  if (addresses != nullptr) Open(addresses->socialPageAddress);
}

void MainMenu::OpenURL(std::string val) {
  ButtonClick(buttonAudioSource);
  Open(val);
}

void MainMenu::ToggleObject(engine::SceneObject* target) {
  ButtonClick(buttonAudioSource);
  // The new state is the opposite of the current one, so two presses bring the target back to
  // where it began.
  if (target != nullptr) target->SetActive(!target->ActiveSelf());
}

// The device refuses anything but web and mail addresses.
void MainMenu::Open(const std::string& address) { GetEngine().GetDevice().OpenUrl(address); }

}  // namespace game
