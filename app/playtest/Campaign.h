#pragma once
// The whole story from an empty profile, played as a player would through the menus.

#include <cstdint>
#include <string>
#include <vector>

#include "app/playtest/PlaytestReport.h"
#include "app/playtest/Playtester.h"

namespace app {

class GameApp;

/// From the launch: the main menu's way to the level selection, the first level chosen there and
/// started, then every level won by the player and left by the level-complete screen's next-level
/// button, until a level offers none (the story's end), whose home button leads back to the menus.
class Campaign {
 public:
  /// What a campaign left behind, for comparing two runs.
  struct Transcript {
    std::vector<LevelResult> levels;
    std::vector<std::string> log;        // the game's log lines
    std::vector<std::string> analytics;  // "name key=value ..." per event sent
    std::string profile;                 // the profile as `warrior profile show` lists it
    bool reachedEnd = false;             // the last level offered no next level and the menus came back
  };

  explicit Campaign(GameApp& game, Playtester::Options options = {});

  /// Plays the story; stops at the first level not won. Throws std::runtime_error when a screen the
  /// player needs does not come.
  Transcript Run();

 private:
  void ToLevelSelection();
  void ChooseLevel(std::int32_t index);
  bool LeaveLevel(bool last);

  GameApp& game_;
  Playtester playtester_;
};

}  // namespace app
