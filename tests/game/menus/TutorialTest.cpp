/*
 * Runs the tutorial sequence on a row of plain slide objects and asks after each wait which one is
 * shown. Showing the root starts the sequence at the first slide; after the last one the next step
 * is stored and the root hides itself. The other tests cover a tutorial with no slides and indexes
 * outside the row.
 */
#include "engine/scene/SceneObject.h"
#include "game/GameFixture.h"
#include "game/menus/Tutorial.h"
#include "game/profile/PrefsManager.h"

namespace game::testing {
namespace {

class TutorialTest : public GameFixture {
 protected:
  Tutorial& Make(int slides, WhichTutorial type) {
    root = &ActiveScene().CreateRoot("Tutorial");
    // Hidden until the slides and the type are set, as showing it starts the sequence.
    root->SetActive(false);
    for (int i = 0; i < slides; ++i) {
      engine::SceneObject& slide = root->CreateChild("Slide" + std::to_string(i));
      slide.SetActive(i == 2);  // whatever the scene left shown is hidden by the sequence
      slidesMade.push_back(&slide);
    }
    auto& tutorial = root->AddComponent<Tutorial>();
    tutorial.tutorials = slidesMade;
    tutorial.type = type;
    return tutorial;
  }
  // The index of the one slide shown, -1 for none, -2 for several.
  int Shown() const {
    int shown = -1;
    for (std::size_t i = 0; i < slidesMade.size(); ++i) {
      if (!slidesMade[i]->ActiveSelf()) continue;
      // A second shown slide turns the result to -2, and any further one keeps it there.
      shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    return shown;
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  engine::SceneObject* root = nullptr;
  std::vector<engine::SceneObject*> slidesMade;
};

TEST_F(TutorialTest, ShowsEachSlideForItsWaitThenStoresTheNextStepAndHides) {
  PrefsManager::SetTutorials(0);
  Make(3, WhichTutorial::LevelSelection);
  root->SetActive(true);
  EXPECT_EQ(Shown(), 0);
  // Each slide lasts 2 s, and the checks fall at 1.95, 2.05, 4.05, 5.9 and 6 s.
  Seconds(1.95);
  EXPECT_EQ(Shown(), 0);
  Seconds(0.1);
  EXPECT_EQ(Shown(), 1);
  Seconds(2.0);
  EXPECT_EQ(Shown(), 2);
  Seconds(1.85);
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_EQ(PrefsManager::GetTutorials(), 0);
  Seconds(0.1);
  EXPECT_FALSE(root->ActiveSelf());
  // The step after LevelSelection, which is the same 3 that GamePlay stores as its own type in the
  // next test.
  EXPECT_EQ(PrefsManager::GetTutorials(), 3);

  // Shown again, it replays from the first slide.
  root->SetActive(true);
  EXPECT_EQ(Shown(), 0);
  Seconds(2.05);
  EXPECT_EQ(Shown(), 1);
}

TEST_F(TutorialTest, WithoutSlidesStoresItsOwnTypeAndStaysShown) {
  PrefsManager::SetTutorials(0);
  Make(0, WhichTutorial::GamePlay);
  root->SetActive(true);
  // Stored as soon as the root is shown, before any frame has run.
  EXPECT_EQ(PrefsManager::GetTutorials(), 3);
  Seconds(5.0);
  EXPECT_TRUE(root->ActiveSelf());
}

TEST_F(TutorialTest, ShowingAnIndexOutsideTheSlidesHidesThemAll) {
  Tutorial& tutorial = Make(3, WhichTutorial::MainMenu);
  root->SetActive(true);
  // The row has indexes 0 to 2, so 3 is the first one past its end.
  for (int index : {-1, 3, 1000}) {
    tutorial.ShowTutorial(index);
    EXPECT_EQ(Shown(), -1) << index;
  }
}

}  // namespace
}  // namespace game::testing
