/*
 * Tests one play of a level from its objective screen to its outcome: completed, failed, skipped
 * or left. Each load of the gameplay scene runs Build, which creates the controller, its screens,
 * the enemy registry and the level's descriptor, and points the fixture's fields at the new
 * objects. Tests set the flags, call Play, then trigger outcomes through the registry, the buttons
 * or the clock and step frames at 60 a second. Cash, unlocked levels, played sounds and analytics
 * events show what a play paid and how often.
 */
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameFixture.h"
#include "game/ads/AdsManager.h"
#include "game/level/DoorOpen.h"
#include "game/level/EnemyManager.h"
#include "game/level/GameData.h"
#include "game/level/GameStateManager.h"
#include "game/level/LeveFailWaitRadial.h"
#include "game/level/LevelManager.h"
#include "game/menus/CoinCounter.h"
#include "game/menus/InfoDialoge.h"
#include "game/menus/MenuWidgets.h"
#include "game/profile/PrefsManager.h"
#include "kit/analytics/AnalyticsRecord.h"
#include "kit/analytics/AnalyticsService.h"

namespace game::testing {
namespace {

// The gameplay scene's controller with every screen it drives, a registry, the dialog and the
// analytics service, in a "StoryOne_Levels" scene that follows "Menus" in the build order.
class GameStateManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    // The counter is static and would carry over from one test to the next, so it is set here and
    // again in TearDown.
    GameStateManager::rateScreenCounter = 1;
    // Twenty levels, each with its own pay of 200 + index, so the amount paid tells which level
    // was played: index 4 pays 204. The texts count from one, so index 3 reads Objective 4.
    for (int i = 0; i < 20; ++i) {
      catalogue.levelObjectives.push_back("Objective " + std::to_string(i + 1));
      catalogue.levelHints.push_back("Hint " + std::to_string(i + 1));
      catalogue.levelName.push_back("Level");
      catalogue.levelCash.push_back(200 + i);
      catalogue.levelExperience.push_back(0);
      catalogue.energyCostOfLevel.push_back(0);
    }
    PrefsManager::SetSMap(1);
    // Later checks build on these two: 1000 is the cash before any pay, and five unlocked levels
    // make index 4 the newest one.
    PrefsManager::SetCash(1000);
    PrefsManager::SetLevelsOfStory_One(5);
    PrefsManager::SetAmbientSound(PrefsManager::FlagYes);
    PrefsManager::SetAmbientMusic(PrefsManager::FlagYes);
    engine.Scenes().Add("Menus", engine::SceneFromBuilder([](engine::Scene&) {}));
    engine.Scenes().Add("StoryOne_Levels", engine::SceneFromBuilder([this](engine::Scene& scene) { Build(scene); }));
  }
  void TearDown() override {
    GameFixture::TearDown();
    GameStateManager::rateScreenCounter = 1;
  }

  // Runs again on each load of the scene, so after a reload the fields refer to the new scene's
  // objects.
  void Build(engine::Scene& scene) {
    scene.CreateRoot("Analytics").AddComponent<kit::AnalyticsService>();
    registry = &scene.CreateRoot("Registry").AddComponent<EnemyManager>();
    dialog = &AddDialog(scene);
    engine::SceneObject& canvas = scene.CreateRoot("Canvas");
    auto screen = [&](const char* name) {
      engine::SceneObject& panel = canvas.CreateChild(name);
      // Screens start hidden, so a later check that one is active proves it was shown during play.
      panel.SetActive(false);
      return &panel;
    };
    engine::SceneObject& controller = scene.CreateRoot("Controller");
    controller.AddComponent<engine::AudioSource>();
    level = &controller.AddComponent<GameStateManager>();
    level->gameData = &catalogue;
    level->infoDialoge = dialog;
    level->gameObjectiveScreen = screen("Objective");
    level->objectiveTextTyperwithOutCutScene = &level->gameObjectiveScreen->CreateChild("Text").AddComponent<engine::Text>();
    level->hintText = &level->gameObjectiveScreen->CreateChild("Hint").AddComponent<engine::Text>();
    level->skipButton = screen("Skip");
    level->pauseButton = screen("Pause");
    level->timeBar = screen("TimeBar");
    level->timeText = &level->timeBar->AddComponent<engine::Text>();
    level->gameplayScreen = screen("Gameplay");
    level->gamePauseScreen = screen("PauseScreen");
    level->levelCompletedScreen = screen("Complete");
    level->currentEarnedCash = &level->levelCompletedScreen->CreateChild("Earned").AddComponent<engine::Text>();
    level->nextButton = &level->levelCompletedScreen->CreateChild("Next");
    level->homeButton = &level->levelCompletedScreen->CreateChild("Home");
    level->levelCompleteText = &level->levelCompletedScreen->CreateChild("StoryComplete");
    level->doubleRewardBtn = &level->levelCompletedScreen->CreateChild("Double");
    level->gameRateScreen = screen("Rate");
    level->levelFailScreen = screen("Failed");
    level->timesUpText = &level->levelFailScreen->CreateChild("TimesUp").AddComponent<engine::Text>();
    level->miniMapObject = screen("Minimap");
    level->skipLevel = screen("SkipOffer");
    level->doubleReward = screen("DoubleOffer");
    level->loading = screen("Loading");
    level->viewAdMenu = screen("AdCountdown");
    level->countdownText = &level->viewAdMenu->AddComponent<engine::Text>();
    engine::SceneObject& audio = scene.CreateRoot("Audio");
    level->buttonAudioSource = &audio.CreateChild("Click").AddComponent<engine::AudioSource>();
    level->buttonAudioSource->clip = "click";
    level->bgMusicAudioSource = &audio.CreateChild("Music").AddComponent<engine::AudioSource>();
    level->ambientSound = &canvas.CreateChild("Sound").AddComponent<engine::Toggle>();
    level->ambientMusic = &canvas.CreateChild("Music").AddComponent<engine::Toggle>();
    level->winEffect = "win";
    level->loseEffect = "lose";
    level->alarm = "alarm";

    engine::SceneObject& root = scene.CreateRoot("Level");
    descriptor = &root.AddComponent<LevelManager>();
    // The flags are copied while the scene is built; a test has to set them before Play.
    descriptor->useTime = timed;
    descriptor->haveCutScene = cutScene;
    descriptor->mustWatchCutScene = mustWatch;
    // The skip time is in seconds, so 120 frames, and the clock starts from 0:30.
    descriptor->skipTime = 2;
    descriptor->minutes = 0;
    descriptor->seconds = 30;
  }

  // Launches into the gameplay scene on level `index`, past its objective screen.
  void Play(std::int32_t index, bool confirm = true) {
    PrefsManager::SetCurrentLevelOfStoryOne(index);
    engine.Launch();
    engine.Scenes().Load("StoryOne_Levels");
    // The first frame opens the scene and the second lets its components start. The level pointer
    // is set only once Build has run, so OkButton has to come after them.
    Frames(2);
    if (confirm) level->OkButton();
  }
  double TimeScale() { return engine.GetTime().TimeScale(); }
  std::size_t Played(const char* clip) { return engine.GetAudio().PlayCount(clip); }
  std::size_t Completions() {
    std::size_t n = 0;
    for (const auto& e : engine.Context<kit::AnalyticsRecord>().Events()) n += e.name == "level_complete";
    return n;
  }

  bool timed = false;
  bool cutScene = false;
  bool mustWatch = false;
  GameData catalogue;
  // These four are set by Build and belong to the loaded scene; they are null until the first
  // Play.
  GameStateManager* level = nullptr;
  EnemyManager* registry = nullptr;
  LevelManager* descriptor = nullptr;
  InfoDialoge* dialog = nullptr;
};

TEST_F(GameStateManagerTest, TheObjectiveScreenShowsTheLevelsTextsAndPlayShowsTheInterface) {
  Play(3, false);
  EXPECT_EQ(GameStateManager::instance, level);
  EXPECT_EQ(engine.GetTime().TargetFrameRate(), 30);
  EXPECT_TRUE(level->gameObjectiveScreen->ActiveSelf());
  EXPECT_EQ(level->objectiveTextTyperwithOutCutScene->text, "Objective 4");
  EXPECT_EQ(level->hintText->text, "Hint 4");
  EXPECT_EQ(level->levelCash, 203);
  EXPECT_FALSE(level->gameplayScreen->ActiveSelf());
  int starts = 0;
  // The event is static and the handler captures a local, so it must be removed before the test
  // returns.
  const auto handler = GameStateManager::onGameStart.Add([&] { ++starts; });
  level->OkButton();
  GameStateManager::onGameStart.Remove(handler);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(level->gameObjectiveScreen->ActiveSelf());
  EXPECT_TRUE(level->gameplayScreen->ActiveSelf());
  EXPECT_TRUE(level->pauseButton->ActiveSelf());
  EXPECT_FALSE(level->timeBar->ActiveSelf()) << "an untimed level";
  EXPECT_TRUE(GameStateManager::isGameRunning);
}

TEST_F(GameStateManagerTest, ACutSceneOffersItsSkipOnceAfterItsSkipTimeUnlessItMustBeWatched) {
  struct Case {
    bool mustWatch;
    bool shownAfterSkipTime;
  };
  for (const Case& c : std::vector<Case>{{false, true}, {true, false}}) {
    SCOPED_TRACE(c.mustWatch);
    cutScene = true;
    mustWatch = c.mustWatch;
    Play(0, false);
    // The skip time is 2 s: 60 frames into the scene it has not passed, 70 more bring it to about
    // 2.2 s.
    Frames(60);
    EXPECT_FALSE(level->skipButton->ActiveSelf());
    Frames(70);
    EXPECT_EQ(level->skipButton->ActiveSelf(), c.shownAfterSkipTime);
    level->SkipCutScene();
    level->CutSceneCompleted();
    EXPECT_TRUE(level->skipButton->ActiveSelf()) << "the end of the cut scene shows it, once";
    // The second round shows that the offer is spent: skipping hides the button and another end
    // does not bring it back.
    level->SkipCutScene();
    level->CutSceneCompleted();
    EXPECT_FALSE(level->skipButton->ActiveSelf());
  }
}

TEST_F(GameStateManagerTest, ATimedLevelSoundsTheAlarmOnceAndEndsWithTimeOver) {
  timed = true;
  Play(0);
  EXPECT_TRUE(level->timeBar->ActiveSelf());
  // 19.5 s of the 30 have gone. The 10.5 s left read 00:10 and are still too many for the alarm;
  // one second later, at 9.5 s, it has sounded.
  Frames(60 * 19 + 30);
  EXPECT_EQ(Played("alarm"), 0u);
  EXPECT_EQ(level->timeText->text, "00:10");
  Frames(60);
  EXPECT_EQ(Played("alarm"), 1u);
  Frames(60 * 10);
  EXPECT_EQ(Played("alarm"), 1u);
  EXPECT_EQ(Played("lose"), 1u);
  EXPECT_TRUE(level->levelFailScreen->ActiveSelf());
  EXPECT_EQ(level->timesUpText->text, "Time Over.");
  EXPECT_EQ(level->timeText->text, "00:00");
  EXPECT_EQ(TimeScale(), 1.0);
  EXPECT_EQ(PrefsManager::GetCash(), 1000);

  // The world runs on behind the failed screen; a last kill now pays nothing.
  registry->EnemyKilled(nullptr);
  Frames(60 * 5);
  EXPECT_FALSE(level->levelCompletedScreen->ActiveSelf());
  EXPECT_EQ(PrefsManager::GetCash(), 1000);
}

TEST_F(GameStateManagerTest, PauseCountsDownInRealTimeOverAFrozenTimerThenShowsAnInterstitial) {
  timed = true;
  Play(0);
  ActiveScene().CreateRoot("Ads").AddComponent<AdsManager>();
  Frames(60 * 10);
  const std::string shown = level->timeText->text;
  level->PauseGame();
  EXPECT_EQ(TimeScale(), 0.0);
  EXPECT_TRUE(level->gamePauseScreen->ActiveSelf());
  std::vector<std::string> counted{level->countdownText->text};
  // With the time scale at 0 the countdown can move only on unscaled time. Each change of text is
  // kept, so a skipped or repeated number would show in the list.
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    if (counted.back() != level->countdownText->text) counted.push_back(level->countdownText->text);
  }
  EXPECT_EQ(counted, (std::vector<std::string>{"Viewing Advertisement.... 3", "Viewing Advertisement.... 2",
                                                "Viewing Advertisement.... 1", "Viewing Advertisement.... 0"}));
  EXPECT_FALSE(level->viewAdMenu->ActiveSelf());
  EXPECT_EQ(level->timeText->text, shown);
  level->ResumeGame();
  EXPECT_EQ(TimeScale(), 1.0);
  EXPECT_FALSE(level->gamePauseScreen->ActiveSelf());
}

TEST_F(GameStateManagerTest, ALevelWonByItsLastEnemyPaysUnlocksAndCanBeDoubledOnce) {
  // Index 4 is the last of the five unlocked levels, so winning it moves the count to 6.
  Play(4);
  engine::SceneObject& a = ActiveScene().CreateRoot("A");
  engine::SceneObject& b = ActiveScene().CreateRoot("B");
  engine::SceneObject& c = ActiveScene().CreateRoot("C");
  for (engine::SceneObject* enemy : {&a, &b, &c}) registry->AddEnemy(enemy);
  registry->EnemyKilled(&a);
  registry->EnemyKilled(&b);
  // One enemy is left, so even five seconds, longer than the completion's delay, bring no result.
  Frames(60 * 5);
  EXPECT_FALSE(level->levelCompletedScreen->ActiveSelf());
  registry->EnemyKilled(&c);
  // The completion comes about four seconds after the last kill: 235 frames are too few, 245 are
  // enough.
  Frames(60 * 4 - 5);
  EXPECT_FALSE(level->levelCompletedScreen->ActiveSelf());
  Frames(10);
  EXPECT_TRUE(level->levelCompletedScreen->ActiveSelf());
  EXPECT_EQ(level->currentEarnedCash->text, "Cash earned : 204");
  EXPECT_EQ(PrefsManager::GetCash(), 1204);
  EXPECT_EQ(PrefsManager::GetLevelsOfStory_One(), 6);
  EXPECT_FLOAT_EQ(static_cast<float>(TimeScale()), 0.0000001f);
  EXPECT_EQ(Played("win"), 1u);
  // The event carries the level number counted from one, the log line the index counted from zero.
  EXPECT_TRUE(engine.Context<kit::AnalyticsRecord>().WasSent("level_complete", {{"level_index", "5"}}));
  const auto& lines = engine.GetLog().Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "4"), lines.end()) << "the completed level index";

  // Doubling pays the level's 204 a second time: 1204 becomes 1408. The button goes with it, so it
  // cannot be pressed again.
  level->DoubleTheReward();
  EXPECT_EQ(level->currentEarnedCash->text, "Cash earned : 408");
  EXPECT_EQ(PrefsManager::GetCash(), 1408);
  EXPECT_FALSE(level->doubleRewardBtn->ActiveSelf());
  EXPECT_EQ(dialog->infoText->text, "Doubled the reward");
}

TEST_F(GameStateManagerTest, OnePlayPaysOnceWhateverDiesOrOpensAfterTheLastKill) {
  Play(2);
  // With an empty registry the first call already counts as the last kill and starts the
  // completion.
  registry->EnemyKilled(nullptr);
  registry->EnemyKilled(nullptr);  // two deaths in one frame
  registry->PlayerKilled();        // and the warrior falls while the completion is pending
  Frames(60 * 5);
  // A further kill after the complete screen is up must not pay either; the cash stays at 1000 +
  // 202.
  registry->EnemyKilled(nullptr);
  Frames(60 * 5);
  EXPECT_TRUE(level->levelCompletedScreen->ActiveSelf());
  EXPECT_FALSE(level->levelFailScreen->ActiveSelf());
  EXPECT_EQ(PrefsManager::GetCash(), 1202);
  EXPECT_EQ(Completions(), 1u);
  EXPECT_EQ(PrefsManager::GetLevelsOfStory_One(), 5) << "index 2 of 5 unlocks nothing";
}

TEST_F(GameStateManagerTest, AResumeOrAConfirmationWhileAnOutcomeIsOnItsWayLeavesTheClockStopped) {
  // The last kill with three seconds left, then a pause and a resume: the clock must not run out
  // over the pending completion and put "Time Over." under the complete screen.
  timed = true;
  Play(0);
  // Three seconds are left at the kill and the completion needs four, so a clock restarted by
  // ResumeGame would reach zero first.
  Frames(60 * 27);
  registry->EnemyKilled(nullptr);
  level->PauseGame();
  Frames(10);
  level->ResumeGame();
  Frames(60 * 5);
  EXPECT_TRUE(level->levelCompletedScreen->ActiveSelf());
  EXPECT_FALSE(level->levelFailScreen->ActiveSelf());
  EXPECT_EQ(Played("lose"), 0u);
  EXPECT_EQ(PrefsManager::GetCash(), 1200);

  // The warrior killed behind the objective screen, which the player then confirms.
  engine.Scenes().ReloadActive();
  Frames(2);
  registry->PlayerKilled();
  level->OkButton();
  EXPECT_FALSE(level->timeCheck);
  // Four seconds cover the three a death takes to fail the level. The time-over text stays hidden,
  // since the clock was not the cause.
  Frames(60 * 4);
  EXPECT_TRUE(level->levelFailScreen->ActiveSelf());
  EXPECT_FALSE(level->timesUpText->Object().ActiveSelf());
}

TEST_F(GameStateManagerTest, ADeathHidesTheInterfaceAndFailsThreeSecondsLaterAndASkipStillCompletes) {
  Play(7);
  registry->CompanionKilled(nullptr);
  EXPECT_FALSE(level->gameplayScreen->ActiveSelf());
  Frames(60 * 3 - 5);
  EXPECT_FALSE(level->levelFailScreen->ActiveSelf());
  Frames(10);
  EXPECT_TRUE(level->levelFailScreen->ActiveSelf());
  EXPECT_FALSE(level->timesUpText->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(static_cast<float>(TimeScale()), 0.0000001f);
  EXPECT_EQ(PrefsManager::GetCash(), 1000);

  // The failed play has paid nothing so far, so the skip can still complete it: 1000 + 207.
  level->SkipTheLevel();
  EXPECT_TRUE(level->levelCompletedScreen->ActiveSelf());
  EXPECT_EQ(PrefsManager::GetCash(), 1207);
  EXPECT_EQ(dialog->infoText->text, "Level Completed !");
  dialog->HideDialoges();
  EXPECT_FALSE(level->levelFailScreen->ActiveSelf());
  level->SkipTheLevel();
  EXPECT_EQ(PrefsManager::GetCash(), 1207) << "a completed play is not paid again";
  EXPECT_EQ(Completions(), 1u);
}

TEST_F(GameStateManagerTest, TheLastLevelOffersNoNextLevelAndTheRateScreenComesOnEvenCompletions) {
  struct Case {
    std::int32_t index;
    bool next;
    bool rate;
  };
  // The rate screen follows the static counter, not the level: it starts at 1 and is carried
  // through the three plays, so only the second completion shows it. Index 19 is the last of
  // twenty, which is why it has no next level.
  for (const Case& c : std::vector<Case>{{18, true, false}, {19, false, true}, {3, true, false}}) {
    SCOPED_TRACE(c.index);
    Play(c.index);
    level->LevelCompleted();
    EXPECT_EQ(level->nextButton->ActiveSelf(), c.next);
    EXPECT_EQ(level->homeButton->ActiveSelf(), !c.next);
    EXPECT_EQ(level->levelCompleteText->ActiveSelf(), !c.next);
    EXPECT_EQ(level->gameRateScreen->ActiveSelf(), c.rate);
  }
}

TEST_F(GameStateManagerTest, LeavingButtonsReloadOrOpenTheMenusOnTheLevelSelection) {
  Play(6);
  level->LevelCompleted();
  level->NextButton();
  EXPECT_TRUE(level->loading->ActiveSelf());
  EXPECT_EQ(TimeScale(), 1.0);
  // The load takes effect on this frame; the new controller is ready one frame later, and only
  // then is levelCash checked against the new level's pay.
  Frames(1);
  EXPECT_EQ(PrefsManager::GetCurrentLevelOfStoryOne(), 7);
  EXPECT_EQ(PrefsManager::GetNext(), 3);
  EXPECT_EQ(ActiveScene().Name(), "StoryOne_Levels");
  Frames(1);
  EXPECT_EQ(level->levelCash, 207) << "the reloaded scene plays the next level";

  // Cleared first, so that the 3 read below must come from LevelsButton.
  PrefsManager::SetNext(0);
  level->LevelsButton();
  Frames(1);
  EXPECT_EQ(ActiveScene().Name(), "Menus");
  EXPECT_EQ(PrefsManager::GetNext(), 3);
  // The controller went with its scene, and the static pointer must not outlive it.
  EXPECT_EQ(GameStateManager::instance, nullptr);
}

TEST_F(GameStateManagerTest, TheDoorCompletesForTheWarriorOnly) {
  Play(1);
  engine::SceneObject& doorway = ActiveScene().CreateRoot("Door");
  auto& animator = doorway.AddComponent<engine::Animator>();
  engine::SceneObject& trigger = ActiveScene().CreateRoot("DoorTrigger");
  trigger.AddComponent<engine::TriggerVolume>().size = {2, 2, 2};
  trigger.AddComponent<DoorOpen>().door = &animator;
  engine::SceneObject& horse = ActiveScene().CreateRoot("Horse");
  horse.SetTag("Horse");
  horse.transform.position = {10, 0, 0};
  horse.AddComponent<engine::Collider>();
  engine::SceneObject& warrior = ActiveScene().CreateRoot("Warrior");
  warrior.SetTag("Player");
  warrior.transform.position = {10, 0, 0};
  warrior.AddComponent<engine::Collider>();
  // Both start outside the 2-unit box, so each later move to the origin is an entry.
  Frames(2);
  horse.transform.position = {0, 0, 0};
  // Longer than the roughly five seconds the warrior's entry is given below, so a completion set
  // off by the horse would show.
  Frames(60 * 6);
  EXPECT_FALSE(level->levelCompletedScreen->ActiveSelf());
  warrior.transform.position = {0, 0, 0};
  Frames(2);
  EXPECT_TRUE(animator.WasTriggered("Open"));
  // About three seconds after the entry the trigger object is gone; two more are allowed for the
  // complete screen.
  Frames(60 * 3 + 2);
  EXPECT_EQ(ActiveScene().Find("DoorTrigger"), nullptr);
  Frames(60 * 2);
  EXPECT_TRUE(level->levelCompletedScreen->ActiveSelf());
}

TEST_F(GameStateManagerTest, TheWaitRadialEmptiesInFiveSecondsAndTheCoinsCountUpByHundreds) {
  Play(0);
  engine::SceneObject& holder = ActiveScene().CreateRoot("Wait");
  // Kept inactive until the radial and the handler are in place, so that the wait begins only with
  // SetActive(true).
  holder.SetActive(false);
  auto& wait = holder.AddComponent<LeveFailWaitRadial>();
  wait.radial = &holder.CreateChild("Radial").AddComponent<engine::Image>();
  int emptied = 0;
  const auto handler = LeveFailWaitRadial::Radial.Add([&] { ++emptied; });
  holder.SetActive(true);
  Frames(60 * 5 + 2);
  LeveFailWaitRadial::Radial.Remove(handler);
  EXPECT_EQ(wait.radial->FillAmount(), 0.0f);
  EXPECT_EQ(emptied, 1);
  wait.Stop();
  EXPECT_FALSE(wait.radial->Object().ActiveSelf());
  EXPECT_EQ(wait.radial->FillAmount(), 1.0f);

  struct Case {
    std::int32_t extra;
    const char* shown;
  };
  // The level pays 200; the extra cash moves the total.
  for (const Case& c : std::vector<Case>{{50, "200"}, {800, "1000"}, {-200, "0"}, {-300, "from the scene"}}) {
    // The counter works in whole hundreds: 200 + 50 ends at 200 and 200 + 800 at 1000. A total of
    // 0 is written, but 200 - 300 is below zero and leaves the text as it was.
    level->cashForCurrentLevel = c.extra;
    engine::SceneObject& panel = ActiveScene().CreateRoot("Coins");
    auto& counter = panel.AddComponent<CoinCounter>();
    counter.iterationText = &panel.AddComponent<engine::Text>();
    counter.iterationText->text = "from the scene";
    Frames(30);
    EXPECT_EQ(counter.iterationText->text, c.shown) << c.extra;
  }
}

}  // namespace
}  // namespace game::testing
