#pragma once
// The level controller of the gameplay scene: from the objective screen through play, pause and the
// time limit to the level's outcome, its reward and the way out.
//
// A play passes through: starting (first frame) -> objective (the descriptor hands the level over)
// -> playing (OkButton) <-> paused -> ended (time-out, completion or failure) -> leaving (a button
// reloads the scene or opens the menus). One outcome per play: once a completion or failure is on
// its way or shown, or the time ran out, later requests of that play are ignored, and neither the
// objective's OK nor a resume starts the clock again under it; a paid skip still completes a level
// that failed, timed out or is paused.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/reflect/OperationName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/level/LevelType.h"

namespace engine {
class AsyncOperation;
class AudioSource;
class Image;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

namespace kit {
class MiniMap;
}

namespace game {

class GameData;
class InfoDialoge;
class LevelManager;
class SenstivitySettings;

/// The start-of-play notification: markers put themselves on the minimap when it is raised.
using OnGameStart = engine::Event<>;

class GameStateManager : public engine::Component {
  ENGINE_CLASS(GameStateManager)

  // --- Process-wide: these outlive scene loads, as the screens and markers of each play expect.
  static GameStateManager* instance;  // the live controller
  static OnGameStart onGameStart;     // raised when play begins
  static std::int32_t rateScreenCounter;  // completions this run, from 1; the rate screen comes on even counts
  static std::int32_t adsCounter;         // kept for the scenes; no operation uses it
  static std::int32_t adsCounterPause;    // kept for the scenes; no operation uses it
  static bool isGameRunning;              // true while the level is being played

  engine::AudioSource* buttonAudioSource = nullptr;   // click; its object is active only while sound is on
  engine::AudioSource* bgMusicAudioSource = nullptr;  // music; its object is active only while music is on
  const GameData* gameData = nullptr;                 // the level catalogue
  engine::SceneObject* player = nullptr;              // the spawned warrior
  engine::SceneObject* camera = nullptr;              // the spawned camera rig
  engine::SceneObject* gameObjectiveScreen = nullptr;  // the objective screen
  engine::SceneObject* skipButton = nullptr;          // the cut scene's skip button
  engine::Text* objectiveTextTyperwithOutCutScene = nullptr;  // the objective on the objective screen
  engine::Text* hintText = nullptr;                   // the hint on the objective screen
  bool isSkippedCutScene = false;                     // the cut scene reported its end
  LevelManager* currentActiveLevel = nullptr;         // the active level's descriptor
  engine::SceneObject* pauseButton = nullptr;         // the pause button
  engine::SceneObject* timeBar = nullptr;             // the time left
  engine::SceneObject* gameplayScreen = nullptr;      // the in-level interface
  bool useTimeLimit = false;                          // the level has a time limit
  bool haveCutScene = false;                          // the level opens with a cut scene
  engine::Text* timeText = nullptr;                   // MM:SS left
  float seconds = 59.0f;                              // seconds part of the time left
  float minutes = 0.0f;                               // minutes part of the time left
  float secondsOfCurrentLevel = 0.0f;                 // kept for the scenes; no operation uses it
  float minutesOfCurrentLevel = 0.0f;                 // kept for the scenes; no operation uses it
  LevelType levelType = LevelType::WarriorWithoutHorse;
  engine::SceneObject* playerInsPos = nullptr;         // the warrior's spawn point
  engine::SceneObject* companionInsPos = nullptr;      // the companion's spawn point, or none
  std::vector<engine::SceneObject*> horseInsPos;       // the horses' spawn points
  engine::AudioSource* source = nullptr;               // one-shot effects; this object's own source
  std::string winEffect;                               // played on completion
  std::string loseEffect;                              // played when the time runs out
  std::string alarm;                                   // played once with 10 seconds left
  bool alarmCheck = false;                             // the alarm has played
  engine::SceneObject* gamePauseScreen = nullptr;      // the pause screen
  bool timeCheck = false;                              // the timer runs
  SenstivitySettings* sensitivity = nullptr;           // the look-sensitivity slider
  engine::Toggle* ambientSound = nullptr;              // the in-level sound switch
  engine::Toggle* ambientMusic = nullptr;              // the in-level music switch
  engine::SceneObject* levelCompletedScreen = nullptr;  // the level-complete screen
  engine::SceneObject* gameRateScreen = nullptr;       // the rate-the-game screen
  std::int32_t levelCash = 0;                          // the level's base reward
  std::int32_t cashForCurrentLevel = 0;                // extra cash collected in the level
  engine::Text* currentEarnedCash = nullptr;           // "Cash earned : " and the amount
  engine::SceneObject* nextButton = nullptr;           // next level
  engine::SceneObject* homeButton = nullptr;           // back to the menus, after the last level
  engine::SceneObject* levelCompleteText = nullptr;    // the story is complete
  engine::SceneObject* doubleRewardBtn = nullptr;      // offers to double the reward
  engine::SceneObject* levelFailScreen = nullptr;      // the level-failed screen
  engine::Text* timesUpText = nullptr;                 // "Time Over." after a time-out
  engine::SceneObject* miniMapObject = nullptr;        // the minimap's interface
  kit::MiniMap* miniMap = nullptr;                     // the minimap; its target becomes the warrior
  bool useMinimap = false;                             // the level shows the minimap
  engine::SceneObject* skipLevel = nullptr;            // the skip-level offer
  engine::SceneObject* doubleReward = nullptr;         // the double-reward offer
  InfoDialoge* infoDialoge = nullptr;                  // the information dialog
  std::string canvasSceneName = "Menus";               // the menu scene
  std::shared_ptr<engine::AsyncOperation> ao;          // kept for the scenes; no operation uses it
  engine::SceneObject* loading = nullptr;              // the loading panel
  engine::Image* loadingRadial = nullptr;              // its radial
  engine::Text* loadingText = nullptr;                 // its percentage
  std::int32_t EpisodeOneID = 0;                       // kept for the scenes; no operation uses it
  std::int32_t EpisodeTwoID = 0;                       //
  std::int32_t EpisodeThreeID = 0;                     //
  engine::SceneObject* viewAdMenu = nullptr;           // the panel of the countdown before an interstitial
  engine::Text* countdownText = nullptr;               // its countdown
  std::int32_t countdownDuration = 3;                  // the countdown's first number

  /// The operations this class runs as delayed calls, under their names in its reflection table.
  struct Calls {
    static constexpr engine::OperationName LevelCompleted{"LevelCompleted"};
    static constexpr engine::OperationName LevelFailed{"LevelFailed"};
    static constexpr engine::OperationName OfferCutSceneSkip{"OfferCutSceneSkip"};
  };
  /// The last level of a story, by index: it offers no next level.
  static constexpr std::int32_t kLastLevelIndex = 19;

  // --- Taking over the level and playing it

  /// Copies the active level's settings, shows its objective and, without a cut scene, spawns the warrior.
  void SetCurrentLevelObjective(LevelManager* currentLevel);
  /// The cut scene reports its end: the skip button shows, once per play.
  void CutSceneCompleted();
  /// The skip button: writes the objective again and lets the world run.
  void SkipCutScene();
  /// `skipTime` seconds into a cut scene that need not be watched: the skip button shows, unless
  /// the cut scene has ended already (which shows it itself).
  void OfferCutSceneSkip();
  /// The objective screen's confirmation: play begins.
  void OkButton();
  /// Pause: the countdown and an interstitial, then the pause screen over a frozen world.
  void PauseGame();
  /// Back to play.
  void ResumeGame();
  /// The in-level sound and music switches.
  void Set_AmbientSound();
  void Set_AmbientMusic();
  /// Sets the music's volume (0 to 1).
  void BackgroundMusicVolume(float volume);
  /// Shows and hides the in-level interface.
  void ShowGameplay();
  void HideGameplay();
  /// General switches for scene bindings.
  void SetTrue(engine::SceneObject* target);
  void SetFalse(engine::SceneObject* target);
  void ToggleObject(engine::SceneObject* target);
  /// The countdown panel, then an interstitial; nothing without an ad service.
  void DisplayAds();
  /// The countdown before the interstitial, in real seconds.
  engine::Routine ShowInterstitialWithCountdown();

  // --- Outcomes

  /// Decides the level as won; the completion follows `time` scaled seconds later.
  void LevelCompleted(float time);
  /// Decides the level as lost; the failure follows `time` scaled seconds later.
  void LevelFailed(float time);
  /// The completion: progress, reward, analytics and the level-complete screen.
  void LevelCompleted();
  /// The failure by death: the level-failed screen over an almost frozen world.
  void LevelFailed();
  /// The level's total cash: its reward and the cash collected in it.
  std::int32_t GetTotalCash() const;
  /// Collects `c` extra cash in the level.
  void CalculateCashForLevel(std::int32_t c);
  /// Adds `s` to the stored cash.
  void SaveScore(std::int32_t s);

  // --- Rewarded videos and banners

  /// Asks for the video that doubles the reward.
  void DoubleRewardVideo();
  /// Asks for the video that skips the level.
  void SkipLevelWatchVideo();
  /// Says no video is available.
  void RewardedVideoFailed();
  /// Pays the total cash a second time, once per completion screen.
  void DoubleTheReward();
  /// Completes the level that the player paid to skip.
  void SkipTheLevel();
  void GoogleRewardDouble();
  void GoogleRewardSkipLevel();
  /// The banner of whichever network is ready, and both banners' removal.
  void DisplayBannerAds();
  void DestroyBannerAds();

  // --- Leaving

  void RetryButton();
  void NextButton();
  void LevelsButton();
  void MainMenuButton();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // The process-wide counter and flag as fields of the live controller, so that scripts and tools
  // read them as they read the rest.
  std::int32_t RateScreenCounter() const { return rateScreenCounter; }
  void SetRateScreenCounter(std::int32_t value) { rateScreenCounter = value; }
  bool IsGameRunning() const { return isGameRunning; }
  void SetIsGameRunning(bool value) { isGameRunning = value; }

  enum class Outcome : std::uint8_t { None, Pending, Shown };

  void InitializeSettings();
  void TurnSound();
  void TurnMusic();
  void ShowLevelTexts();
  void SpawnPlayer();
  void TimeDown();
  void TimeFailed();
  // The outcome's first steps, shared by completion and failure.
  void EndPlay();
  // Loads the menu scene or reloads this one behind the loading panel; "Next" = 3 first when asked.
  void Leave(bool toMenus, bool setNext);
  void Music(float volume);

  Outcome outcome_ = Outcome::None;
  bool completed_ = false;  // the completion ran (a paid skip completes any play but a completed one)
};

}  // namespace game
