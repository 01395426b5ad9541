#pragma once
// The level selection of the menu scene: pages of level buttons, locks, the selected level's details
// and the start of the gameplay scene.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class AsyncOperation;
class AudioSource;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class CharacterSelection;
class GameData;
class InfoDialoge;
class LevelObjective;
class TopBarScript;

/// Each time it opens: locks every level past "LevelsOfStory_One", selects the highest unlocked
/// level and shows its page. Playing stores the selected index under "CurrentLevelOfStoryOne" and
/// loads the story's gameplay scene behind the loading panel.
///
/// Level button i is `levelsOfStoryOne[i]`: it carries an image (its background) and a button, its
/// first child the text with the level's number and its second child the lock marker. Page p holds
/// the buttons of levels 5p+1 to 5p+5.
class LevelSelect : public engine::Component {
  ENGINE_CLASS(LevelSelect)

  const GameData* gameData = nullptr;                   // the level catalogue
  engine::SceneObject* levelSelectionScreen = nullptr;  // this screen; its own object from the first frame on
  engine::SceneObject* selectButton = nullptr;          // starts the selected level
  game::CharacterSelection* gearSelection = nullptr;    // the weapon screen
  LevelObjective* lvlObjective = nullptr;               // the detail panel
  std::vector<engine::SceneObject*> levelsPage;         // the pages, one shown at a time
  std::vector<engine::SceneObject*> levelsOfStoryOne;   // the level buttons, level 1 first
  std::int32_t levelPageCounter = 0;                    // the page shown
  std::int32_t levelCounter = 0;                        // the selected level's index, once selected
  std::string selectedImg;                              // background of the selected level's button
  std::string defaultImg;                               // background of the others
  engine::Text* mapText = nullptr;                      // "Story " and the story number
  TopBarScript* topBar = nullptr;                       // the top bar
  engine::AudioSource* buttonAudioSource = nullptr;     // the click sound
  engine::SceneObject* tutorial = nullptr;              // kept for the scenes; no operation uses it
  std::string storySceneName_One = "StoryOne_Levels";   // the gameplay scene of story one
  std::string storySceneName_Two = "StoryTwo_Levels";   // not loaded by any operation
  std::string storySceneName_Three = "StoryThree_Levels";  // not loaded by any operation
  std::shared_ptr<engine::AsyncOperation> ao;           // the load PlayLevel started
  engine::SceneObject* Loading = nullptr;               // the loading panel
  engine::Image* loadingRadial = nullptr;               // its progress radial
  engine::Text* loadingText = nullptr;                  // its percentage
  InfoDialoge* infoDialoge = nullptr;                   // the information dialog

  /// The coins a watched level-selection video pays.
  static constexpr std::int32_t kRewardCoins = 100;

  /// Numbers every level button and locks those past "LevelsOfStory_One".
  void CheckLocks();
  /// Selects the highest unlocked level and shows its page.
  void InitializeLevels();
  /// Hides every page, then shows page `levelPageCounter`.
  void InitializeLevelsPage();
  /// Click; highlights level `id` and, on story one, selects it and shows its details.
  void LoadLevel(std::int32_t id);
  /// Click, then the next page (the last stays).
  void NextButton();
  /// Click, then the previous page (the first stays).
  void PreviousButton();
  /// Stores the story number and shows it.
  void SetMap(std::int32_t value);
  /// Stores the selected level and loads the story's gameplay scene.
  void PlayLevel();
  /// Loads scene `a`, its progress on the loading panel.
  engine::Routine LoadTheLevel(std::string a);
  /// Click, then a rewarded video for the coins (purpose 3) from whichever network has one.
  void GetFreeCoins();
  /// Pays the coins, says so, and refreshes the top bar.
  void YesLevelSelectReward();
  /// The same payment.
  void GoogleRewardPlayer();
  /// Tells the player that no video is available.
  void NoLevelSelectReward();
  /// Switches to the weapon screen, which returns here.
  void CharacterSelection();
  /// Shows an interstitial as the player leaves.
  void AdsOnBackButton();
  /// Does nothing.
  void ShowAdsOnBackButton() {}

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
};

/// The page that shows level index `levelIndex` (five a page, indices below 0 on the first), or
/// `previousPage` for indices of 30 and more.
std::int32_t PageOfLevel(std::int32_t levelIndex, std::int32_t previousPage);
/// `page` kept within pages 0 to `pageCount` - 1 (0 without pages).
std::int32_t ClampPage(std::int32_t page, std::size_t pageCount);

}  // namespace game
