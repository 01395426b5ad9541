#pragma once
// Plays levels of the story headlessly, as a player would, and reports how each ended.

#include <cstdint>
#include <functional>
#include <string>

#include "app/playtest/PlayerBot.h"
#include "app/playtest/PlaytestReport.h"

namespace engine {
class Engine;
}

namespace app {

/// Plays one engine's levels, frame by frame at a fixed frame time, through a PlayerBot.
class Playtester {
 public:
  struct Options {
    double frameSeconds = 1.0 / 30.0;    // the frame time of a phone at the game's 30 frames a second
    double levelLimitSeconds = 900.0;    // game seconds a level may take before the player gives up
    std::string menuScene = "Menus";
    std::string gameplayScene = "StoryOne_Levels";
  };

  Playtester(engine::Engine& engine, Options options);

  /// Launches the game (unless a scene is open) and waits for the menus.
  void Start();
  /// Plays level `index` (zero-based): the profile names it as the chosen and an unlocked level, as
  /// the level selection would store it, and the gameplay scene opens on it; then the player plays
  /// it to its outcome. Throws std::runtime_error when the gameplay scene cannot be opened.
  LevelResult PlayLevel(std::int32_t index);

  /// Runs frames until `done` or `seconds` of real time; false when time ran out (or the game quit).
  bool RunUntil(const std::function<bool()>& done, double seconds);
  /// Plays the level that is being shown to its outcome, then leaves the player's hands off.
  LevelResult PlayShownLevel(std::int32_t index);

  PlayerBot& Player() { return player_; }
  engine::Engine& GetEngine() { return engine_; }
  const Options& GetOptions() const { return options_; }

 private:
  engine::Engine& engine_;
  Options options_;
  PlayerBot player_;
};

}  // namespace app
