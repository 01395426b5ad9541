/*
 * Runs one level from its objective screen to its outcome and the scene change after it.
 * SetCurrentLevelObjective copies the level's settings, OkButton starts play, and OnUpdate drives
 * the clock and collects rewards from advertisements. An outcome is first requested with a delay,
 * which silences the music and stops the clock, and then shown by the overload without arguments.
 * outcome_ lets the first request win, while completed_ makes sure that a level is completed once.
 * Leave restores normal time and loads the next scene.
 */
#include "game/level/GameStateManager.h"

#include <random>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TemplateObject.h"
#include "engine/core/Wrapping.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardHandOff.h"
#include "game/level/CompanionIns.h"
#include "game/level/GameData.h"
#include "game/level/LevelClock.h"
#include "game/level/LevelManager.h"
#include "game/menus/ButtonClick.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/SenstivitySettings.h"
#include "game/menus/SoundSwitches.h"
#include "game/profile/PrefsManager.h"
#include "game/controls/PlayerUIManager.h"
#include "kit/analytics/AnalyticsService.h"
#include "kit/character/ThirdPersonCamera.h"
#include "kit/minimap/MiniMap.h"

namespace game {

GameStateManager* GameStateManager::instance = nullptr;
OnGameStart GameStateManager::onGameStart;
// Static, so the count carries on when a level is reloaded. It starts at one, which makes the
// second completion of a run the first that can show the rating screen.
std::int32_t GameStateManager::rateScreenCounter = 1;
std::int32_t GameStateManager::adsCounter = 0;
std::int32_t GameStateManager::adsCounterPause = 0;
bool GameStateManager::isGameRunning = false;

namespace {


// The catalogue's text at `index`, or empty where the catalogue has none.
const std::string& TextAt(const std::vector<std::string>& texts, std::int32_t index) {
  // The function returns a reference, so the empty text must outlive the call.
  static const std::string none;
  if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) return none;
  return texts[static_cast<std::size_t>(index)];
}

// A copy of `from` standing at `at` (its own place when `at` is null); null without a template.
engine::SceneObject* Spawn(engine::Engine& engine, const engine::TemplateObject* from, const engine::SceneObject* at) {
  if (from == nullptr) return nullptr;
  if (at == nullptr) return &from->Instantiate(engine);
  return &from->Instantiate(engine, at->transform.position, at->transform.rotation);
}

}  // namespace

const engine::ClassInfo& GameStateManager::StaticClass() {
  // LevelCompleted and LevelFailed are overloaded, and the casts pick the forms without arguments.
  // Those are the ones that ScheduleCall reaches by name once the delay is over, so the registered
  // names and the Calls constants must stay in step.
  static const engine::ClassInfo info =
      engine::ClassBuilder<GameStateManager, engine::Component>("GameStateManager")
          .Property("rateScreenCounter", &GameStateManager::RateScreenCounter, &GameStateManager::SetRateScreenCounter)
          .Property("isGameRunning", &GameStateManager::IsGameRunning, &GameStateManager::SetIsGameRunning)
          .Field("buttonAudioSource", &GameStateManager::buttonAudioSource)
          .Field("bgMusicAudioSource", &GameStateManager::bgMusicAudioSource)
          .Field("gameData", &GameStateManager::gameData)
          .Field("player", &GameStateManager::player)
          .Field("camera", &GameStateManager::camera)
          .Field("gameObjectiveScreen", &GameStateManager::gameObjectiveScreen)
          .Field("skipButton", &GameStateManager::skipButton)
          .Field("objectiveTextTyperwithOutCutScene", &GameStateManager::objectiveTextTyperwithOutCutScene)
          .Field("hintText", &GameStateManager::hintText)
          .Field("isSkippedCutScene", &GameStateManager::isSkippedCutScene)
          .Field("currentActiveLevel", &GameStateManager::currentActiveLevel)
          .Field("pauseButton", &GameStateManager::pauseButton)
          .Field("timeBar", &GameStateManager::timeBar)
          .Field("gameplayScreen", &GameStateManager::gameplayScreen)
          .Field("useTimeLimit", &GameStateManager::useTimeLimit)
          .Field("haveCutScene", &GameStateManager::haveCutScene)
          .Field("timeText", &GameStateManager::timeText)
          .Field("seconds", &GameStateManager::seconds)
          .Field("minutes", &GameStateManager::minutes)
          .Field("secondsOfCurrentLevel", &GameStateManager::secondsOfCurrentLevel)
          .Field("minutesOfCurrentLevel", &GameStateManager::minutesOfCurrentLevel)
          .Field("levelType", &GameStateManager::levelType)
          .Field("playerInsPos", &GameStateManager::playerInsPos)
          .Field("companionInsPos", &GameStateManager::companionInsPos)
          .Field("horseInsPos", &GameStateManager::horseInsPos)
          .Field("source", &GameStateManager::source)
          .Field("winEffect", &GameStateManager::winEffect)
          .Field("loseEffect", &GameStateManager::loseEffect)
          .Field("alarm", &GameStateManager::alarm)
          .Field("alarmCheck", &GameStateManager::alarmCheck)
          .Field("gamePauseScreen", &GameStateManager::gamePauseScreen)
          .Field("timeCheck", &GameStateManager::timeCheck)
          .Field("sensitivity", &GameStateManager::sensitivity)
          .Field("ambientSound", &GameStateManager::ambientSound)
          .Field("ambientMusic", &GameStateManager::ambientMusic)
          .Field("levelCompletedScreen", &GameStateManager::levelCompletedScreen)
          .Field("gameRateScreen", &GameStateManager::gameRateScreen)
          .Field("levelCash", &GameStateManager::levelCash)
          .Field("cashForCurrentLevel", &GameStateManager::cashForCurrentLevel)
          .Field("currentEarnedCash", &GameStateManager::currentEarnedCash)
          .Field("nextButton", &GameStateManager::nextButton)
          .Field("homeButton", &GameStateManager::homeButton)
          .Field("levelCompleteText", &GameStateManager::levelCompleteText)
          .Field("doubleRewardBtn", &GameStateManager::doubleRewardBtn)
          .Field("levelFailScreen", &GameStateManager::levelFailScreen)
          .Field("timesUpText", &GameStateManager::timesUpText)
          .Field("miniMapObject", &GameStateManager::miniMapObject)
          .Field("miniMap", &GameStateManager::miniMap)
          .Field("useMinimap", &GameStateManager::useMinimap)
          .Field("skipLevel", &GameStateManager::skipLevel)
          .Field("doubleReward", &GameStateManager::doubleReward)
          .Field("infoDialoge", &GameStateManager::infoDialoge)
          .Field("canvasSceneName", &GameStateManager::canvasSceneName)
          .Field("loading", &GameStateManager::loading)
          .Field("loadingRadial", &GameStateManager::loadingRadial)
          .Field("loadingText", &GameStateManager::loadingText)
          .Field("EpisodeOneID", &GameStateManager::EpisodeOneID)
          .Field("EpisodeTwoID", &GameStateManager::EpisodeTwoID)
          .Field("EpisodeThreeID", &GameStateManager::EpisodeThreeID)
          .Field("viewAdMenu", &GameStateManager::viewAdMenu)
          .Field("countdownText", &GameStateManager::countdownText)
          .Field("countdownDuration", &GameStateManager::countdownDuration)
          .Operation("CutSceneCompleted", &GameStateManager::CutSceneCompleted)
          .Operation("SkipCutScene", &GameStateManager::SkipCutScene)
          .Operation(Calls::OfferCutSceneSkip, &GameStateManager::OfferCutSceneSkip)
          .Operation("OkButton", &GameStateManager::OkButton)
          .Operation("PauseGame", &GameStateManager::PauseGame)
          .Operation("ResumeGame", &GameStateManager::ResumeGame)
          .Operation("Set_AmbientSound", &GameStateManager::Set_AmbientSound)
          .Operation("Set_AmbientMusic", &GameStateManager::Set_AmbientMusic)
          .Operation("BackgroundMusicVolume", &GameStateManager::BackgroundMusicVolume)
          .Operation("ShowGameplay", &GameStateManager::ShowGameplay)
          .Operation("HideGameplay", &GameStateManager::HideGameplay)
          .Operation("SetTrue", &GameStateManager::SetTrue)
          .Operation("SetFalse", &GameStateManager::SetFalse)
          .Operation("ToggleObject", &GameStateManager::ToggleObject)
          .Operation("DisplayAds", &GameStateManager::DisplayAds)
          .Operation("ShowInterstitialWithCountdown", &GameStateManager::ShowInterstitialWithCountdown)
          .Operation(Calls::LevelCompleted, static_cast<void (GameStateManager::*)()>(&GameStateManager::LevelCompleted))
          .Operation(Calls::LevelFailed, static_cast<void (GameStateManager::*)()>(&GameStateManager::LevelFailed))
          .Operation("GetTotalCash", &GameStateManager::GetTotalCash)
          .Operation("CalculateCashForLevel", &GameStateManager::CalculateCashForLevel)
          .Operation("SaveScore", &GameStateManager::SaveScore)
          .Operation("DoubleRewardVideo", &GameStateManager::DoubleRewardVideo)
          .Operation("SkipLevelWatchVideo", &GameStateManager::SkipLevelWatchVideo)
          .Operation("RewardedVideoFailed", &GameStateManager::RewardedVideoFailed)
          .Operation("DoubleTheReward", &GameStateManager::DoubleTheReward)
          .Operation("SkipTheLevel", &GameStateManager::SkipTheLevel)
          .Operation("GoogleRewardDouble", &GameStateManager::GoogleRewardDouble)
          .Operation("GoogleRewardSkipLevel", &GameStateManager::GoogleRewardSkipLevel)
          .Operation("DisplayBannerAds", &GameStateManager::DisplayBannerAds)
          .Operation("DestroyBannerAds", &GameStateManager::DestroyBannerAds)
          .Operation("RetryButton", &GameStateManager::RetryButton)
          .Operation("NextButton", &GameStateManager::NextButton)
          .Operation("LevelsButton", &GameStateManager::LevelsButton)
          .Operation("MainMenuButton", &GameStateManager::MainMenuButton);
  return info;
}

// --- Lifecycle

void GameStateManager::OnCreate() { instance = this; }

void GameStateManager::OnDestroy() {
  // A controller from the next scene may already have taken the pointer when this one is
  // destroyed.
  if (instance == this) instance = nullptr;
}

// Runs at each enabling, so the switches are read again from the stored preferences and a cut
// scene counts as unfinished again.
void GameStateManager::OnEnable() {
  InitializeSettings();
  isSkippedCutScene = false;
}

void GameStateManager::OnFirstFrame() {
  engine::Engine& engine = GetEngine();
  engine.GetTime().SetTargetFrameRate(30);
  // The clock waits for OkButton; until then TimeDown returns at once.
  timeCheck = false;
  // Replaces whatever was bound to the field with the audio source on this object. The effects are
  // skipped when there is none.
  source = Object().GetComponent<engine::AudioSource>();
  engine::SetObjectActive(timeBar, false);
  engine::SetObjectActive(pauseButton, false);
  engine::SetObjectActive(gameplayScreen, false);
}

void GameStateManager::OnUpdate() {
  // The clock comes first because the early return below would otherwise stop it in a run without
  // an ad service.
  if (useTimeLimit) TimeDown();
  AdsManager* ads = AdsManager::instance;
  if (ads == nullptr) return;
  // Rewards are polled here each frame, so a video's reward takes effect in an update of this
  // controller and not inside the ad service's own code.
  if (TakeRewardFlag(ads->doubleReward)) DoubleTheReward();
  if (TakeRewardFlag(ads->skipLevel)) SkipTheLevel();
}

// --- Settings

void GameStateManager::InitializeSettings() {
  // The switches must be set before TurnSound and TurnMusic run, since those two follow the
  // switches and do not read the preferences themselves.
  ShowSwitch(ambientSound, PrefsManager::GetAmbientSound() == PrefsManager::FlagYes);
  ShowSwitch(ambientMusic, PrefsManager::GetAmbientMusic() == PrefsManager::FlagYes);
  if (sensitivity != nullptr) sensitivity->Init();
  TurnSound();
  TurnMusic();
}

void GameStateManager::TurnSound() { FollowSwitch(buttonAudioSource, ambientSound); }

void GameStateManager::TurnMusic() { FollowSwitch(bgMusicAudioSource, ambientMusic); }

void GameStateManager::Set_AmbientSound() {
  // The switch is the source of truth: its present state is stored first, then applied. The click
  // comes last so that it plays under the new setting.
  PrefsManager::SetAmbientSound(SwitchFlag(SwitchIsOn(ambientSound)));
  TurnSound();
  ButtonClick(buttonAudioSource);
}

void GameStateManager::Set_AmbientMusic() {
  PrefsManager::SetAmbientMusic(SwitchFlag(SwitchIsOn(ambientMusic)));
  TurnMusic();
  ButtonClick(buttonAudioSource);
}

void GameStateManager::BackgroundMusicVolume(float volume) { Music(volume); }

// Changes the volume alone and leaves the stored music preference as it is. The outcome methods
// pass zero to silence the level.
void GameStateManager::Music(float volume) {
  if (bgMusicAudioSource != nullptr) bgMusicAudioSource->SetVolume(volume);
}

// --- Taking over the level

void GameStateManager::SetCurrentLevelObjective(LevelManager* currentLevel) {
  // Time may still be stopped by a pause or nearly stopped by an earlier outcome.
  GetEngine().GetTime().SetTimeScale(1.0f);
  currentActiveLevel = currentLevel;
  if (currentLevel != nullptr) {
    // These are copies, so the countdown uses up the controller's minutes and seconds and leaves
    // the level's own values as they were. With a null level the fields keep what they held
    // before.
    levelType = currentLevel->levelType;
    haveCutScene = currentLevel->haveCutScene;
    useTimeLimit = currentLevel->useTime;
    seconds = currentLevel->seconds;
    minutes = currentLevel->minutes;
    useMinimap = currentLevel->useMinimap;
    playerInsPos = currentLevel->playerInsPosition;
    companionInsPos = currentLevel->companionInsPosition;
    horseInsPos = currentLevel->horseInsPositions;
  }
  const std::int32_t index = PrefsManager::GetCurrentLevelOfStoryOne();
  // An index outside the catalogue leaves levelCash at its earlier value.
  if (gameData != nullptr && gameData->HasLevel(index)) levelCash = gameData->levelCash[static_cast<std::size_t>(index)];
  engine::SetObjectActive(gameObjectiveScreen, true);
  engine::SetObjectActive(skipButton, false);
  ShowLevelTexts();
  // Without a cut scene the player is spawned now, behind the objective screen. With one, the same
  // two steps wait for OkButton, which tests the same flag, so each level takes only one of the
  // two routes.
  if (!haveCutScene) {
    if (currentActiveLevel != nullptr) currentActiveLevel->CutSceneCompleted();
    SpawnPlayer();
  } else if (currentActiveLevel != nullptr && !currentActiveLevel->mustWatchCutScene) {
    // A cut scene the player need not watch can be skipped once it has run for a moment.
    ScheduleCall(Calls::OfferCutSceneSkip, static_cast<float>(currentActiveLevel->skipTime));
  }
}

void GameStateManager::ShowLevelTexts() {
  if (gameData == nullptr) return;
  const std::int32_t index = PrefsManager::GetCurrentLevelOfStoryOne();
  if (objectiveTextTyperwithOutCutScene != nullptr) {
    objectiveTextTyperwithOutCutScene->text = TextAt(gameData->levelObjectives, index);
  }
  if (hintText != nullptr) hintText->text = TextAt(gameData->levelHints, index);
}

// Acts once per enabling. The flag also holds back OfferCutSceneSkip, whose scheduled call may
// still be pending and would otherwise bring the button back after SkipCutScene has hidden it.
void GameStateManager::CutSceneCompleted() {
  if (isSkippedCutScene) return;
  isSkippedCutScene = true;
  engine::SetObjectActive(skipButton, true);
}

void GameStateManager::OfferCutSceneSkip() {
  // The offer arrives after a delay, so things may have moved on. If OkButton has closed the
  // objective screen by then, the button must not appear over the game.
  if (!isSkippedCutScene && gameObjectiveScreen != nullptr && gameObjectiveScreen->ActiveSelf()) engine::SetObjectActive(skipButton, true);
}

// Refreshes the texts and hides the button, but neither spawns the player nor starts play; both
// still wait for OkButton.
void GameStateManager::SkipCutScene() {
  engine::SetObjectActive(skipButton, false);
  ShowLevelTexts();
  GetEngine().GetTime().SetTimeScale(1.0f);
}

void GameStateManager::SpawnPlayer() {
  if (gameData == nullptr) return;
  engine::Engine& engine = GetEngine();
  if (levelType == LevelType::WarriorWithHorse) {
    // The camera takes the place stored in its template, while the player is put at the level's
    // spawn point.
    camera = Spawn(engine, gameData->cameraWarriorWithHorse, nullptr);
    player = Spawn(engine, gameData->warriorWithHorse, playerInsPos);
    const auto& horses = gameData->horseTemplates;
    // Each spawn point draws its own horse, so the same template can come up more than once. The
    // empty list is ruled out first because there would be nothing to index. With three templates
    // the pick has to be 0, 1 or 2.
    for (engine::SceneObject* at : horseInsPos) {
      if (horses.empty()) break;
      const std::int32_t pick = engine.GetRandom().Range(0, static_cast<std::int32_t>(horses.size()));
      Spawn(engine, horses[static_cast<std::size_t>(pick)], at);
    }
    if (PlayerUIManager* panel = PlayerUIManager::instance) panel->HideAllWeaponsButtons();
  } else {
    camera = Spawn(engine, gameData->cameraWarriorWithoutHorse, nullptr);
    player = Spawn(engine, gameData->warriorWithoutHorse, playerInsPos);
    if (PlayerUIManager* panel = PlayerUIManager::instance) {
      panel->ShowAllWeaponsButtons();
      panel->HideMoutButton();
    }
  }
  // The camera is made before the player, so it can be given its target only here, when both
  // exist.
  if (camera != nullptr) {
    if (auto* rig = camera->GetComponent<kit::ThirdPersonCamera>()) rig->SetTarget(player);
  }
  // A companion is optional: the level may have no spawn point for one, or the point may lack the
  // component that makes it.
  if (companionInsPos != nullptr) {
    if (auto* companion = companionInsPos->GetComponent<CompanionIns>()) companion->InstantiateCompanion();
  }
  // This needs the new player as well, so it follows the spawning.
  if (useMinimap && miniMap != nullptr) miniMap->SetTarget(player);
}

// --- Playing

void GameStateManager::OkButton() {
  // The clock stays stopped once an outcome is on its way (a warrior killed behind the objective).
  timeCheck = outcome_ == Outcome::None;
  isGameRunning = true;
  // The time bar and the map depend on the level's settings, while the pause button and the
  // gameplay screen are turned on for every level.
  engine::SetObjectActive(timeBar, useTimeLimit);
  engine::SetObjectActive(miniMapObject, useMinimap);
  engine::SetObjectActive(pauseButton, true);
  engine::SetObjectActive(gameObjectiveScreen, false);
  engine::SetObjectActive(gameplayScreen, true);
  // The player of a cut scene level does not exist until now. It is spawned before onGameStart is
  // raised so that listeners can already find it.
  if (haveCutScene) {
    if (currentActiveLevel != nullptr) currentActiveLevel->CutSceneCompleted();
    SpawnPlayer();
  }
  onGameStart.Raise();
  if (AdsManager* ads = AdsManager::instance) ads->RequestBannerAd();
}

void GameStateManager::TimeDown() {
  // timeCheck is the one gate of the clock: OkButton and ResumeGame open it, and any outcome
  // closes it.
  if (!timeCheck) return;
  // The clock code gets a local string to work on, so time also runs in a scene without a time
  // label.
  std::string text = timeText != nullptr ? timeText->text : std::string();
  AdvanceLevelClock(minutes, seconds, GetEngine().GetTime().DeltaTime(), text);
  if (timeText != nullptr) timeText->text = std::move(text);
  // alarmCheck makes the alarm sound once, not in every frame of the last ten seconds. At 1:08 the
  // seconds are below ten but a minute is left, so it stays quiet; at 0:10 it plays.
  if (minutes <= 0.0f && seconds <= 10.0f && !alarmCheck) {
    alarmCheck = true;
    if (source != nullptr) source->PlayOneShot(alarm);
  }
  // TimeFailed closes the gate tested at the top, so the losing sound is not repeated in the next
  // frame.
  if (minutes <= 0.0f && seconds <= 0.0f) {
    if (source != nullptr) source->PlayOneShot(loseEffect);
    TimeFailed();
  }
}

// Time running out shows the failed screen at once, without the delay of the other failures.
// completed_ stays false, so SkipTheLevel can still turn this failure into a completion.
void GameStateManager::TimeFailed() {
  GetEngine().GetTime().SetTimeScale(1.0f);
  timeCheck = false;
  // The world runs on behind the failed screen: a kill or a door now must not pay the level.
  outcome_ = Outcome::Shown;
  if (AdsManager* ads = AdsManager::instance) ads->DestroyBannerAd();
  engine::SetObjectActive(levelFailScreen, true);
  engine::SetObjectActive(miniMapObject, false);
  if (timesUpText != nullptr) {
    // The failed screen is shared with other failures; LevelFailed hides this label again for
    // those.
    timesUpText->Object().SetActive(true);
    timesUpText->text = "Time Over.";
  }
  // Replaces the text that TimeDown wrote earlier in the same frame.
  if (timeText != nullptr) timeText->text = "00:00";
}

void GameStateManager::PauseGame() {
  isGameRunning = false;
  if (AdsManager* ads = AdsManager::instance) ads->DestroyBannerAd();
  // This only starts the countdown, which goes on after the world has been stopped below because
  // it waits in real time.
  DisplayAds();
  engine::SetObjectActive(gamePauseScreen, true);
  GetEngine().GetTime().SetTimeScale(0.0f);
}

// Reverses PauseGame: time runs again before the screen closes, and the banner removed by the
// pause is requested anew.
void GameStateManager::ResumeGame() {
  GetEngine().GetTime().SetTimeScale(1.0f);
  // A pause during a pending outcome resumes without the clock: it must not run out under it.
  timeCheck = outcome_ == Outcome::None;
  engine::SetObjectActive(gamePauseScreen, false);
  isGameRunning = true;
  if (AdsManager* ads = AdsManager::instance) ads->RequestBannerAd();
}

void GameStateManager::ShowGameplay() { engine::SetObjectActive(gameplayScreen, true); }

void GameStateManager::HideGameplay() { engine::SetObjectActive(gameplayScreen, false); }

void GameStateManager::SetTrue(engine::SceneObject* target) { engine::SetObjectActive(target, true); }

void GameStateManager::SetFalse(engine::SceneObject* target) { engine::SetObjectActive(target, false); }

void GameStateManager::ToggleObject(engine::SceneObject* target) {
  if (target != nullptr) target->SetActive(!target->ActiveSelf());
}

void GameStateManager::DisplayAds() {
  if (AdsManager::instance != nullptr) StartRoutine(ShowInterstitialWithCountdown());
}

engine::Routine GameStateManager::ShowInterstitialWithCountdown() {
  engine::SetObjectActive(viewAdMenu, true);
  // The number is shown before the test, so zero appears too but is not waited for. A duration of
  // 3 goes through 3, 2, 1, 0 with three waits, 1.5 seconds in all. Zero or a negative duration
  // shows one text and does not wait.
  for (std::int32_t n = countdownDuration;; --n) {
    if (countdownText != nullptr) countdownText->text = AdCountdownText(n);
    if (n <= 0) break;
    // PauseGame sets the time scale to zero, so a wait in game time would not end during a pause.
    co_await engine::WaitRealSeconds{0.5f};
  }
  engine::SetObjectActive(viewAdMenu, false);
  // The service lives for the whole run, but the wait above gave it time to go.
  AdsManager* ads = AdsManager::instance;
  if (ads == nullptr) co_return;
  // The flag chooses between the two sources of interstitials; DisplayBannerAds makes the same
  // choice for banners.
  if (ads->isAdapterReady) {
    ads->ShowInterstitialAd();
  } else {
    ads->ShowApplovinInterstial();
  }
}

// --- Outcomes

void GameStateManager::LevelCompleted(float time) {
  // The first outcome wins. If a companion dies during the four seconds after the last enemy's
  // death, the failure requested then is dropped here and the level is still completed.
  if (outcome_ != Outcome::None) return;
  outcome_ = Outcome::Pending;
  // Stopping the clock now keeps the time from running out while the result is pending.
  timeCheck = false;
  Music(0.0f);
  ScheduleCall(Calls::LevelCompleted, time);
}

void GameStateManager::LevelFailed(float time) {
  // The same guard works the other way: a kill made while a failure is pending does not complete
  // the level.
  if (outcome_ != Outcome::None) return;
  outcome_ = Outcome::Pending;
  timeCheck = false;
  Music(0.0f);
  // The call is scheduled under a name, which is how SkipTheLevel can cancel it.
  ScheduleCall(Calls::LevelFailed, time);
}

// The part common to both results. It sets outcome_ itself because the overloads without arguments
// can also be called directly, with no delayed request before them; later requests are then
// ignored.
void GameStateManager::EndPlay() {
  outcome_ = Outcome::Shown;
  timeCheck = false;
  Music(0.0f);
  isGameRunning = false;
  if (AdsManager* ads = AdsManager::instance) ads->DestroyBannerAd();
}

void GameStateManager::LevelCompleted() {
  // A scheduled completion and a skipped level can both arrive here. The flag is set before any
  // other work, so cash, unlocking and the rating count are handled once.
  if (completed_) return;
  completed_ = true;
  EndPlay();
  // Only even counts ask for a rating: the second completion of a run, the fourth and so on, until
  // the player's preference says yes.
  if (PrefsManager::GetRateGame() != PrefsManager::FlagYes && rateScreenCounter % 2 == 0) engine::SetObjectActive(gameRateScreen, true);
  rateScreenCounter = engine::WrappingIncrement(rateScreenCounter);
  const std::int32_t current = PrefsManager::GetCurrentLevelOfStoryOne();
  if (kit::AnalyticsService* analytics = kit::AnalyticsService::instance) {
    // The stored index starts at zero and the event counts from one, so index 0 is sent as "1".
    analytics->SendEvent("level_complete", {{"level_index", std::to_string(engine::WrappingIncrement(current))}});
  }
  const std::int32_t map = PrefsManager::GetMap();
  if (map == 1) {
    const std::int32_t unlocked = PrefsManager::GetLevelsOfStory_One();
    // The next level opens only when the newest unlocked one was played. With 5 levels unlocked,
    // finishing index 4 gives 5 and raises the count to 6; replaying index 2 gives 3 and changes
    // nothing.
    if (engine::WrappingIncrement(current) == unlocked) PrefsManager::SetLevelsOfStory_One(engine::WrappingIncrement(unlocked));
    GetEngine().GetLog().Write(std::to_string(current));
    // The last level has nothing to follow it, so the home button and the closing text take the
    // place of the next button.
    const bool last = current >= kLastLevelIndex;
    engine::SetObjectActive(nextButton, !last);
    engine::SetObjectActive(homeButton, last);
    engine::SetObjectActive(levelCompleteText, last);
  } else if (map == 2) {
    const std::int32_t j = PrefsManager::GetCurrentLevelOfStoryTwo();
    const std::int32_t unlocked = PrefsManager::GetLevelsOfStory_Two();
    // The unlocking rule is the same as for map 1, with this story's own index and count.
    if (engine::WrappingIncrement(j) == unlocked) PrefsManager::SetLevelsOfStory_Two(engine::WrappingIncrement(unlocked));
    if (j >= kLastLevelIndex) {
      engine::SetObjectActive(nextButton, false);
      engine::SetObjectActive(levelCompleteText, true);
    }
  }
  // Read once, so that the amount shown and the amount handed to SetCash agree.
  const std::int32_t total = GetTotalCash();
  if (currentEarnedCash != nullptr) currentEarnedCash->text = "Cash earned : " + std::to_string(total);
  PrefsManager::SetCash(total);
  engine::SetObjectActive(miniMapObject, false);
  engine::SetObjectActive(levelCompletedScreen, true);
  if (source != nullptr) source->PlayOneShot(winEffect);
  // The world all but stands still: at this scale a minute of real time moves it by six
  // microseconds. Leave sets the scale back to one.
  GetEngine().GetTime().SetTimeScale(0.0000001f);
}

void GameStateManager::LevelFailed() {
  // A completed level can no longer fail, even if a failure was scheduled before the completion.
  if (completed_) return;
  EndPlay();
  engine::SetObjectActive(levelFailScreen, true);
  engine::SetObjectActive(miniMapObject, false);
  GetEngine().GetTime().SetTimeScale(0.0000001f);
  // Hides the label that TimeFailed uses, since this failure was not caused by the clock.
  if (timesUpText != nullptr) timesUpText->Object().SetActive(false);
}

// The level's base reward plus what was collected during play. A base of 100 with 30 and 20
// collected gives 150.
std::int32_t GameStateManager::GetTotalCash() const { return engine::WrappingAdd(levelCash, cashForCurrentLevel); }

void GameStateManager::CalculateCashForLevel(std::int32_t c) {
  // Adds to the running sum, so several calls in one level build up. The sum wraps on overflow,
  // which plain signed addition would leave undefined.
  cashForCurrentLevel = engine::WrappingAdd(cashForCurrentLevel, c);
}

void GameStateManager::SaveScore(std::int32_t s) { PrefsManager::SetCash(s); }

// --- Rewarded videos and banners

void GameStateManager::DoubleRewardVideo() {
  // Success here means only that a video was asked for. The reward itself comes later, through the
  // flag polled in OnUpdate or through GoogleRewardDouble.
  if (!AskForRewardedVideo(RewardPurpose::DoubleReward) && infoDialoge != nullptr) {
    infoDialoge->ShowInformation("Video Failed to load", doubleReward);
  }
}

void GameStateManager::SkipLevelWatchVideo() {
  if (!AskForRewardedVideo(RewardPurpose::SkipLevel) && infoDialoge != nullptr) {
    infoDialoge->ShowInformation("Rewarded video can not loaded", skipLevel);
  }
}

void GameStateManager::RewardedVideoFailed() {
  if (infoDialoge != nullptr) infoDialoge->ShowInformation("No video found! Try again later.");
}

void GameStateManager::DoubleTheReward() {
  // The button goes first, so that the reward cannot be asked for again from the screen.
  engine::SetObjectActive(doubleRewardBtn, false);
  const std::int32_t total = GetTotalCash();
  // SetCash receives the plain total, the same amount that LevelCompleted passes to it, while the
  // label shows twice that: with a total of 150 it reads 300.
  PrefsManager::SetCash(total);
  if (currentEarnedCash != nullptr) {
    currentEarnedCash->text = "Cash earned : " + std::to_string(engine::WrappingMul(total, 2));
  }
  if (infoDialoge != nullptr) infoDialoge->ShowInformation("Doubled the reward", doubleReward);
}

void GameStateManager::SkipTheLevel() {
  if (infoDialoge != nullptr) {
    infoDialoge->ShowInformation("Level Completed !", {gameObjectiveScreen, skipLevel, levelFailScreen, gamePauseScreen});
  }
  // A failure still on its way is overtaken by the paid completion.
  CancelCall(Calls::LevelFailed);
  // Calls the form without a delay, which does not look at outcome_. That lets it complete a level
  // whose failed screen is already showing; only an earlier completion stops it.
  LevelCompleted();
}

void GameStateManager::GoogleRewardDouble() { DoubleTheReward(); }

void GameStateManager::GoogleRewardSkipLevel() { SkipTheLevel(); }

void GameStateManager::DisplayBannerAds() {
  AdsManager* ads = AdsManager::instance;
  if (ads == nullptr) return;
  if (ads->isAdapterReady) {
    ads->RequestBannerAd();
  } else {
    ads->RequestApplovinBannerAd();
  }
}

void GameStateManager::DestroyBannerAds() {
  // Both kinds of banner are removed, so it does not matter which one was requested or whether the
  // adapter has become ready since.
  if (AdsManager* ads = AdsManager::instance) {
    ads->DestroyBannerAd();
    ads->DestroyApplovinBannerAd();
  }
}

// --- Leaving

void GameStateManager::Leave(bool toMenus, bool setNext) {
  // The loading screen goes up before the scene change is requested.
  engine::SetObjectActive(loading, true);
  engine::Engine& engine = GetEngine();
  // Levels are left from a pause or a result screen, where time is stopped or nearly so, and the
  // next scene must not begin that way.
  engine.GetTime().SetTimeScale(1.0f);
  // Retrying is the one way out that leaves this preference alone.
  if (setNext) PrefsManager::SetNext(3);
  if (toMenus) {
    engine.Scenes().Load(canvasSceneName);
  } else {
    // Retry and next level both reload the running scene. What differs is the stored level index,
    // which SetCurrentLevelObjective reads when the level starts.
    engine.Scenes().ReloadActive();
  }
}

void GameStateManager::RetryButton() { Leave(false, false); }

void GameStateManager::NextButton() {
  const std::int32_t map = PrefsManager::GetMap();
  // The index must be raised before Leave, because the reloaded scene takes its level from it.
  // Only the story of the current map moves on; with any other map value the same level is loaded
  // again.
  if (map == 1) PrefsManager::SetCurrentLevelOfStoryOne(engine::WrappingIncrement(PrefsManager::GetCurrentLevelOfStoryOne()));
  if (map == 2) PrefsManager::SetCurrentLevelOfStoryTwo(engine::WrappingIncrement(PrefsManager::GetCurrentLevelOfStoryTwo()));
  Leave(false, true);
}

// Takes the same way out as MainMenuButton: both load the menu scene with the preference set.
void GameStateManager::LevelsButton() { Leave(true, true); }

void GameStateManager::MainMenuButton() { Leave(true, true); }

}  // namespace game
