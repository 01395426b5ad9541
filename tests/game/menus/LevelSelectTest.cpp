/*
 * Checks the level selection screen from opening to play, together with the page arithmetic
 * beneath it. The fixture fills a catalogue of 20 levels, and Open stores the progress, builds the
 * objects and activates the screen last, which makes it lock buttons, pick a level and show its
 * page. Story, progress, cash and energy pass between test and screen through PrefsManager, so
 * they must be set before the call that reads them. The tests then tap levels, turn pages, start a
 * level, collect a video reward and switch to the weapon screen.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/ads/AdsManager.h"
#include "game/level/GameData.h"
#include "game/menus/CharacterSelection.h"
#include "game/menus/LevelObjective.h"
#include "game/menus/LevelReseter.h"
#include "game/menus/LevelSelect.h"
#include "game/menus/MenuWidgets.h"
#include "game/menus/TextTyper.h"
#include "game/profile/PrefsManager.h"

namespace game::testing {
namespace {

// A page is the index divided by five, so 4 is on page 0, 5 on page 1 and 29 on page 5. A negative
// index gives page 0. Index 30 gives 7, the page count passed in and one past the last page, 6.
TEST(LevelPagesTest, FiveLevelsAPageUpToThirtyAndClampedPaging) {
  struct Case {
    std::int32_t index;
    std::int32_t page;
  };
  for (const Case& c : std::vector<Case>{{-1, 0}, {0, 0}, {4, 0}, {5, 1}, {9, 1}, {19, 3}, {20, 4}, {29, 5}, {30, 7}}) {
    EXPECT_EQ(PageOfLevel(c.index, 7), c.page) << c.index;
  }
  EXPECT_EQ(ClampPage(4, 4), 3);
  EXPECT_EQ(ClampPage(-1, 4), 0);
  // With no pages the result is 0, not the -1 that count minus one would give.
  EXPECT_EQ(ClampPage(2, 0), 0);
}

// The screen as the menu scene has it: 20 level buttons on four pages, a detail panel with its
// typer, a weapon screen to switch to, the loading panel and the dialog.
class LevelSelectTest : public GameFixture {
 protected:
  // The lists run in parallel and share the level index. Index 2, for example, is Level 3 with
  // cash 300, experience 30 and an energy cost of 2 % 3 + 1 = 3.
  void SetUp() override {
    for (int i = 0; i < 20; ++i) {
      catalogue.levelObjectives.push_back("Objective " + std::to_string(i + 1));
      catalogue.levelHints.push_back("Hint");
      catalogue.levelName.push_back("Level " + std::to_string(i + 1));
      catalogue.levelCash.push_back(100 * (i + 1));
      catalogue.levelExperience.push_back(10 * (i + 1));
      catalogue.energyCostOfLevel.push_back(i % 3 + 1);
    }
    PrefsManager::SetSMap(1);
  }

  // Takes the stored count of unlocked levels, so the highest open index is one less. The pointers
  // of the fixture are overwritten on each call and refer to the screen opened last.
  LevelSelect& Open(std::int32_t unlocked) {
    PrefsManager::SetLevelsOfStory_One(unlocked);
    engine::Scene& scene = ActiveScene();
    dialog = &AddDialog(scene);
    engine::SceneObject& detail = scene.CreateRoot("Detail");
    objective = &detail.AddComponent<LevelObjective>();
    objective->gameData = &catalogue;
    objective->missionCounterText = &detail.CreateChild("Name").AddComponent<engine::Text>();
    engine::SceneObject& typed = detail.CreateChild("Objective");
    objective->objectiveText = &typed.AddComponent<TextTyper>();
    objective->objectiveText->textt = &typed.AddComponent<engine::Text>();
    objective->expText = &detail.CreateChild("Exp").AddComponent<engine::Text>();
    objective->levelCashText = &detail.CreateChild("Cash").AddComponent<engine::Text>();
    objective->energyCost = &detail.CreateChild("Energy").AddComponent<engine::Text>();

    engine::SceneObject& gear = scene.CreateRoot("Weapons");
    gear.SetActive(false);
    weapons = &gear.AddComponent<CharacterSelection>();

    screen = &scene.CreateRoot("LevelSelection");
    // Kept inactive until everything is wired, because activation at the end of this method reads
    // the buttons, pages and detail panel.
    screen->SetActive(false);
    select = &screen->AddComponent<LevelSelect>();
    select->levelSelectionScreen = screen;
    select->lvlObjective = objective;
    select->gearSelection = weapons;
    select->infoDialoge = dialog;
    select->selectedImg = "level-selected";
    select->defaultImg = "level";
    select->selectButton = &screen->CreateChild("Play");
    select->buttonAudioSource = &screen->CreateChild("Click").AddComponent<engine::AudioSource>();
    select->buttonAudioSource->clip = "click";
    select->Loading = &screen->CreateChild("Loading");
    select->Loading->SetActive(false);
    select->loadingRadial = &select->Loading->CreateChild("Radial").AddComponent<engine::Image>();
    select->loadingText = &select->Loading->CreateChild("Percent").AddComponent<engine::Text>();
    for (int p = 0; p < 4; ++p) {
      engine::SceneObject& page = screen->CreateChild("Page" + std::to_string(p));
      select->levelsPage.push_back(&page);
      for (int k = 0; k < 5; ++k) {
        // Names count from 1 while indices count from 0: page 1, place 2 is Level8 at index 7.
        engine::SceneObject& level = page.CreateChild("Level" + std::to_string(p * 5 + k + 1));
        level.AddComponent<engine::Image>();
        level.AddComponent<engine::Button>();
        // A placeholder that opening the screen must replace with the level's number.
        level.CreateChild("Number").AddComponent<engine::Text>().text = "?";
        // The order of the children matters: the tests read the number as child 0 and the lock as
        // child 1.
        level.CreateChild("Lock");
        select->levelsOfStoryOne.push_back(&level);
      }
    }
    screen->SetActive(true);
    return *select;
  }

  // Returns the page shown, -1 for none, or -2 as soon as a second one is active, so comparing
  // with a page index also proves that it is the only one.
  int ShownPage() const {
    int shown = -1;
    for (std::size_t p = 0; p < select->levelsPage.size(); ++p) {
      if (select->levelsPage[p]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(p) : -2;
    }
    return shown;
  }
  // Follows the same convention as ShownPage: -1 for no highlighted button and -2 for more than
  // one.
  int Highlighted() const {
    int found = -1;
    for (std::size_t i = 0; i < select->levelsOfStoryOne.size(); ++i) {
      if (select->levelsOfStoryOne[i]->GetComponent<engine::Image>()->sprite == "level-selected") {
        found = found == -1 ? static_cast<int>(i) : -2;
      }
    }
    return found;
  }
  // Counts the buttons that can be pressed and checks on the way that each shows its lock exactly
  // when it cannot be.
  int Unlocked() const {
    int open = 0;
    for (engine::SceneObject* level : select->levelsOfStoryOne) {
      const bool lockShown = level->Children()[1]->ActiveSelf();
      const bool interactable = level->GetComponent<engine::Button>()->interactable;
      EXPECT_NE(lockShown, interactable) << level->Name();
      open += interactable;
    }
    return open;
  }

  GameData catalogue;
  InfoDialoge* dialog = nullptr;
  LevelObjective* objective = nullptr;
  CharacterSelection* weapons = nullptr;
  engine::SceneObject* screen = nullptr;
  LevelSelect* select = nullptr;
};

TEST_F(LevelSelectTest, OpeningLocksSelectsTheHighestUnlockedLevelAndShowsItsPage) {
  struct Case {
    std::int32_t stored;
    int unlocked;
    int highlighted;  // -1: none
    int page;
    bool playShown;
    std::string name;  // the detail panel's name
  };
  for (const Case& c : std::vector<Case>{
           {1, 1, 0, 0, true, "Level 1"},
           {5, 5, 4, 0, true, "Level 5"},
           {6, 6, 5, 1, true, "Level 6"},
           // Every level won: index 20 has neither button, page nor catalogue entry.
           {21, 20, -1, 3, false, ""},
       }) {
    SCOPED_TRACE(c.stored);
    // A stored 6 opens indices 0 to 5 and selects 5, which is on page 5 / 5 = 1. A stored 21 would
    // select index 20 on page 4, and paging brings that back to the last page, 3.
    Open(c.stored);
    EXPECT_EQ(Unlocked(), c.unlocked);
    EXPECT_EQ(Highlighted(), c.highlighted);
    EXPECT_EQ(ShownPage(), c.page);
    EXPECT_EQ(select->selectButton->ActiveSelf(), c.playShown);
    EXPECT_EQ(objective->missionCounterText->text, c.name);
    EXPECT_EQ(select->levelsOfStoryOne[7]->Children()[0]->GetComponent<engine::Text>()->text, "8");
    // The old screen is destroyed and a frame run before the next case builds its own.
    engine.Destroy(*screen);
    Frames(1);
  }
}

TEST_F(LevelSelectTest, ALevelTappedShowsItsDetailsAndPagingStaysWithinThePages) {
  Open(10);
  Frames(12);  // past the start of the first typing, which a second one within 0.1 s would join
  select->LoadLevel(2);
  EXPECT_EQ(select->levelCounter, 2);
  EXPECT_EQ(Highlighted(), 2);
  EXPECT_EQ(objective->missionCounterText->text, "Level 3");
  EXPECT_EQ(objective->expText->text, "Exp +30");
  EXPECT_EQ(objective->levelCashText->text, "Reward 300");
  EXPECT_EQ(objective->energyCost->text, "3");
  Frames(60);  // typed after 0.1 s, a letter every 0.2 s
  // Only the start is compared, since the text is still being typed: at 0.2 s a letter, one second
  // is too short for all of it.
  EXPECT_EQ(objective->objectiveText->textt->text.substr(0, 3), "Obj");

  // Starts at the lower edge, so the step back must stay on page 0; the five steps forward then go
  // 1, 2, 3, 3, 3.
  select->levelPageCounter = 0;
  select->PreviousButton();
  EXPECT_EQ(ShownPage(), 0);
  for (int i = 0; i < 5; ++i) select->NextButton();
  EXPECT_EQ(ShownPage(), 3);
  EXPECT_EQ(select->levelCounter, 2) << "paging keeps the selection";
  // The tap and the six page turns; the opening's own selection comes before its click source is on.
  EXPECT_EQ(engine.GetAudio().PlayCount("click"), 1u + 6u);

  PrefsManager::SetSMap(2);
  select->LoadLevel(7);
  EXPECT_EQ(Highlighted(), 7);
  EXPECT_EQ(select->levelCounter, 2) << "another story keeps the counter and the details";
  EXPECT_EQ(objective->missionCounterText->text, "Level 3");
}

TEST_F(LevelSelectTest, PlayingStoresTheSelectedIndexAndLoadsTheStoryBehindTheLoadingPanel) {
  bool built = false;
  engine.Scenes().Add("Menus", engine::SceneFromBuilder([](engine::Scene&) {}));
  engine.Scenes().Add("StoryOne_Levels", engine::SceneFromBuilder([&](engine::Scene&) { built = true; }));
  engine.Launch();
  Frames(2);
  Open(5);
  // Playing goes ahead with no energy left, although the level at index 2 lists a cost of 3.
  PrefsManager::SetEnergy(0);
  select->LoadLevel(2);
  select->PlayLevel();
  EXPECT_EQ(PrefsManager::GetCurrentLevelOfStoryOne(), 2);
  EXPECT_TRUE(select->Loading->ActiveSelf());
  // The load takes several frames, so the loop stops at the first one with the new scene active,
  // and the limit keeps a failed load from hanging the test. The panel is checked before this
  // because its scene is about to be left.
  for (int i = 0; i < 30 && engine.Scenes().Active().Name() != "StoryOne_Levels"; ++i) Frames(1);
  EXPECT_TRUE(built);
  EXPECT_EQ(engine.Scenes().Active().Name(), "StoryOne_Levels");
}

TEST_F(LevelSelectTest, AWatchedVideoPaysOnceAndTheWeaponScreenReturnsHere) {
  PrefsManager::SetCash(100);
  Open(1);
  auto& ads = ActiveScene().CreateRoot("Ads").AddComponent<AdsManager>();
  ads.levelSelect = true;
  // Three frames rather than one, so a reward paid on each frame would show as more than 200.
  Frames(3);
  EXPECT_EQ(PrefsManager::GetCash(), 200);
  EXPECT_EQ(dialog->infoText->text, "You received 100 coins");

  select->GetFreeCoins();  // the service has no network ready yet
  EXPECT_EQ(dialog->infoText->text, "No video found! Try again later.");

  select->CharacterSelection();
  EXPECT_FALSE(screen->ActiveSelf());
  EXPECT_TRUE(weapons->Object().ActiveSelf());
  EXPECT_EQ(weapons->previousScreen, screen);
}

TEST_F(LevelSelectTest, TheReseterReShowsThePageWhenTheStoryChanged) {
  Open(7);
  engine::SceneObject& holder = ActiveScene().CreateRoot("Reseter");
  holder.SetActive(false);
  holder.AddComponent<LevelReseter>().levelSel = select;
  // The static holds the story last seen. It equals the current one here, so showing the holder
  // must change nothing.
  LevelReseter::mapCheckerStatic = 1;
  // The counter is moved without showing its page, so the visible page tells whether the reseter
  // acted: 1 from opening at index 6, or 2 once it has.
  select->levelPageCounter = 2;
  holder.SetActive(true);
  EXPECT_EQ(ShownPage(), 1) << "same story: the page stays";
  PrefsManager::SetSMap(2);
  // Hiding the holder stores the current story, 2; going back to story 1 then makes the next
  // showing see a change.
  holder.SetActive(false);
  EXPECT_EQ(LevelReseter::mapCheckerStatic, 2);
  PrefsManager::SetSMap(1);
  holder.SetActive(true);
  EXPECT_EQ(ShownPage(), 2);
  // The static outlives the fixture and would carry over into later tests.
  LevelReseter::mapCheckerStatic = 0;
}

}  // namespace
}  // namespace game::testing
