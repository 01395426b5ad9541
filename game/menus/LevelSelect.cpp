/*
 * Runs the level selection from stored progress: opening it reads the unlocked count, sets the
 * locks, selects a level and turns to its page. Level buttons and the opening both go through
 * LoadLevel, which moves the highlight and the detail panel, while the page buttons change just
 * the page. PlayLevel stores the selected index and starts a routine that loads the gameplay scene
 * and reports progress each frame. Coins for a watched video arrive separately, through a flag on
 * the ads manager that the update callback polls.
 */
#include "game/menus/LevelSelect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Wrapping.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/LoadProgress.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardHandOff.h"
#include "game/level/GameData.h"
#include "game/menus/ButtonClick.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/LevelObjective.h"
#include "game/menus/TopBarScript.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& LevelSelect::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<LevelSelect, engine::Component>("LevelSelect")
          .Field("gameData", &LevelSelect::gameData)
          .Field("levelSelectionScreen", &LevelSelect::levelSelectionScreen)
          .Field("selectButton", &LevelSelect::selectButton)
          .Field("gearSelection", &LevelSelect::gearSelection)
          .Field("lvlObjective", &LevelSelect::lvlObjective)
          .Field("levelsPage", &LevelSelect::levelsPage)
          .Field("levelsOfStoryOne", &LevelSelect::levelsOfStoryOne)
          .Field("levelPageCounter", &LevelSelect::levelPageCounter)
          .Field("levelCounter", &LevelSelect::levelCounter)
          .Field("selectedImg", &LevelSelect::selectedImg)
          .Field("defaultImg", &LevelSelect::defaultImg)
          .Field("mapText", &LevelSelect::mapText)
          .Field("topBar", &LevelSelect::topBar)
          .Field("buttonAudioSource", &LevelSelect::buttonAudioSource)
          .Field("tutorial", &LevelSelect::tutorial)
          .Field("storySceneName_One", &LevelSelect::storySceneName_One)
          .Field("storySceneName_Two", &LevelSelect::storySceneName_Two)
          .Field("storySceneName_Three", &LevelSelect::storySceneName_Three)
          .Field("Loading", &LevelSelect::Loading)
          .Field("loadingRadial", &LevelSelect::loadingRadial)
          .Field("loadingText", &LevelSelect::loadingText)
          .Field("infoDialoge", &LevelSelect::infoDialoge)
          .Operation("CheckLocks", &LevelSelect::CheckLocks)
          .Operation("InitializeLevels", &LevelSelect::InitializeLevels)
          .Operation("InitializeLevelsPage", &LevelSelect::InitializeLevelsPage)
          .Operation("LoadLevel", &LevelSelect::LoadLevel)
          .Operation("NextButton", &LevelSelect::NextButton)
          .Operation("PreviousButton", &LevelSelect::PreviousButton)
          .Operation("SetMap", &LevelSelect::SetMap)
          .Operation("PlayLevel", &LevelSelect::PlayLevel)
          .Operation("LoadTheLevel", &LevelSelect::LoadTheLevel)
          .Operation("GetFreeCoins", &LevelSelect::GetFreeCoins)
          .Operation("YesLevelSelectReward", &LevelSelect::YesLevelSelectReward)
          .Operation("GoogleRewardPlayer", &LevelSelect::GoogleRewardPlayer)
          .Operation("NoLevelSelectReward", &LevelSelect::NoLevelSelectReward)
          .Operation("CharacterSelection", &LevelSelect::CharacterSelection)
          .Operation("AdsOnBackButton", &LevelSelect::AdsOnBackButton)
          .Operation("ShowAdsOnBackButton", &LevelSelect::ShowAdsOnBackButton);
  return info;
}

std::int32_t PageOfLevel(std::int32_t levelIndex, std::int32_t previousPage) {
  // Five levels share a page, so indices 0 to 4 give page 0, 5 gives page 1 and 29 gives page 5;
  // from 30 on the caller's page is kept.
  if (levelIndex >= 30) return previousPage;
  return levelIndex < 5 ? 0 : levelIndex / 5;
}

std::int32_t ClampPage(std::int32_t page, std::size_t pageCount) {
  // The count is capped at the largest 32-bit value so the cast cannot overflow. No pages make
  // this -1, which the next line raises to 0 because std::clamp needs an upper bound no lower than
  // its lower one.
  const auto last = static_cast<std::int32_t>(std::min<std::size_t>(pageCount, 0x7fffffff)) - 1;
  return std::clamp(page, 0, std::max(last, 0));
}

void LevelSelect::OnEnable() {
  if (topBar != nullptr) topBar->Initialization();
  CheckLocks();
  InitializeLevels();
}

void LevelSelect::OnFirstFrame() { levelSelectionScreen = &Object(); }

void LevelSelect::OnUpdate() {
  // The request for a video returns before it is watched, so the payment waits for this flag and
  // happens in an update of this screen.
  if (AdsManager* ads = AdsManager::instance; ads != nullptr && TakeRewardFlag(ads->levelSelect)) {
    YesLevelSelectReward();
  }
}

void LevelSelect::CheckLocks() {
  // A negative count is raised to 0 before the cast; as an unsigned number it would be huge and
  // open every level.
  const std::size_t unlocked = static_cast<std::size_t>(std::max(PrefsManager::GetLevelsOfStory_One(), 0));
  for (std::size_t i = 0; i < levelsOfStoryOne.size(); ++i) {
    engine::SceneObject* level = levelsOfStoryOne[i];
    if (level == nullptr) continue;
    // The count is compared with a zero-based index: 3 unlocked levels open indices 0 to 2, which
    // are numbered 1 to 3.
    const bool open = i < unlocked;
    const auto& children = level->Children();
    if (!children.empty()) {
      if (auto* number = children[0]->GetComponent<engine::Text>()) number->text = std::to_string(i + 1);
    }
    // The lock marker is the opposite of the button's state, and a button with fewer than two
    // children goes without one.
    if (children.size() > 1) children[1]->SetActive(!open);
    if (auto* button = level->GetComponent<engine::Button>()) button->interactable = open;
  }
}

void LevelSelect::InitializeLevels() {
  // Holds the unlocked count for now; LoadLevel reads it in that sense and, on story one, replaces
  // it with the index. A count of 6 there selects index 5, which lies on page 1.
  levelCounter = PrefsManager::GetLevelsOfStory_One();
  LoadLevel(engine::WrappingSub(levelCounter, 1));
  // A page the scene lacks (after the last level is won, the count points one past the buttons)
  // becomes the last page there is.
  levelPageCounter = ClampPage(PageOfLevel(levelCounter, levelPageCounter), levelsPage.size());
  InitializeLevelsPage();
}

void LevelSelect::InitializeLevelsPage() {
  for (engine::SceneObject* page : levelsPage) {
    if (page != nullptr) page->SetActive(false);
  }
  // Tested after the hiding loop, so a page number out of range leaves no page shown.
  if (levelPageCounter < 0 || static_cast<std::size_t>(levelPageCounter) >= levelsPage.size()) return;
  if (engine::SceneObject* page = levelsPage[static_cast<std::size_t>(levelPageCounter)]) page->SetActive(true);
}

void LevelSelect::LoadLevel(std::int32_t id) {
  ButtonClick(buttonAudioSource);
  if (selectButton != nullptr) {
    // Read before the counter is replaced below. When InitializeLevels calls, it is still the
    // unlocked count, hence the inclusive bound: with 30 buttons, 30 shows the select button and
    // 31 hides it.
    selectButton->SetActive(levelCounter >= 0 && static_cast<std::size_t>(levelCounter) <= levelsOfStoryOne.size());
  }
  for (std::size_t i = 0; i < levelsOfStoryOne.size(); ++i) {
    if (levelsOfStoryOne[i] == nullptr) continue;
    if (auto* background = levelsOfStoryOne[i]->GetComponent<engine::Image>()) {
      // Both sides are compared as signed 64-bit numbers, so an id of -1 matches no button and all
      // get the default image.
      background->sprite = static_cast<std::int64_t>(i) == id ? selectedImg : defaultImg;
    }
  }
  // On other stories the highlight still moves, but the selected index and the details stay as
  // they were.
  if (PrefsManager::GetMap() == 1) {
    levelCounter = id;
    if (lvlObjective != nullptr) lvlObjective->SetObjectiveIndex(id);
  }
}

void LevelSelect::NextButton() {
  ButtonClick(buttonAudioSource);
  // With six pages, going on from page 5 asks for 6 and is clamped back to 5; the wrapping step
  // keeps the addition defined even at the integer limit.
  levelPageCounter = ClampPage(engine::WrappingIncrement(levelPageCounter), levelsPage.size());
  InitializeLevelsPage();
}

void LevelSelect::PreviousButton() {
  ButtonClick(buttonAudioSource);
  levelPageCounter = ClampPage(engine::WrappingSub(levelPageCounter, 1), levelsPage.size());
  InitializeLevelsPage();
}

void LevelSelect::SetMap(std::int32_t value) {
  PrefsManager::SetSMap(value);
  // The label reads the number back from the preferences instead of using the argument, so it has
  // to follow the store.
  if (mapText != nullptr) mapText->text = "Story " + std::to_string(PrefsManager::GetMap());
}

void LevelSelect::PlayLevel() {
  if (lvlObjective != nullptr) lvlObjective->StopTexting();
  // The index is stored before the load starts, so the gameplay scene can find it from its first
  // moment.
  PrefsManager::SetCurrentLevelOfStoryOne(levelCounter);
  StartRoutine(LoadTheLevel(storySceneName_One));
}

// The name is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine LevelSelect::LoadTheLevel(std::string a) {
  ao = GetEngine().Scenes().LoadAsync(a);
  if (Loading != nullptr) Loading->SetActive(true);
  if (loadingRadial != nullptr) loadingRadial->SetFillAmount(0.0f);
  if (loadingText != nullptr) loadingText->text.clear();
  // Yields once per frame while the load runs. The failure test matters because a load that failed
  // without reporting itself done would otherwise keep this loop going.
  while (!ao->IsDone() && !ao->Failed()) {
    ShowLoadProgress(*ao, loadingRadial, loadingText, "%");
    co_await engine::NextFrame{};
  }
}

void LevelSelect::GetFreeCoins() {
  ButtonClick(buttonAudioSource);
  // A false result means no video could be requested, so the player is told at once; otherwise
  // nothing is paid here.
  if (!AskForRewardedVideo(RewardPurpose::LevelSelect)) NoLevelSelectReward();
}

void LevelSelect::YesLevelSelectReward() {
  PrefsManager::SetCash(kRewardCoins);
  // The amount is written out in the message, so it must be changed along with kRewardCoins.
  if (infoDialoge != nullptr) infoDialoge->ShowInformation("You received 100 coins");
  // Follows the payment, so that the refresh works from the new balance.
  if (topBar != nullptr) topBar->Initialization();
}

void LevelSelect::GoogleRewardPlayer() { YesLevelSelectReward(); }

void LevelSelect::NoLevelSelectReward() {
  if (infoDialoge != nullptr) infoDialoge->ShowInformation("No video found! Try again later.");
}

void LevelSelect::CharacterSelection() {
  // The way back is set before the weapon screen is activated, so it is in place when that
  // screen's enable callbacks run.
  if (gearSelection != nullptr) gearSelection->previousScreen = levelSelectionScreen;
  if (levelSelectionScreen != nullptr) levelSelectionScreen->SetActive(false);
  if (gearSelection != nullptr) gearSelection->Object().SetActive(true);
}

void LevelSelect::AdsOnBackButton() {
  // Without an ads manager, leaving the screen shows no interstitial and needs no other handling.
  if (AdsManager* ads = AdsManager::instance) ads->ShowInterstitialAd();
}

}  // namespace game
