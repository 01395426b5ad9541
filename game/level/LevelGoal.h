#pragma once
// How a level is won.

#include <cstdint>

namespace game {

/// What the player must do to win a level; stored as a 32-bit number in scene files. The registry
/// completes a level when its last enemy dies and a door trigger when the warrior walks in: this
/// names which of the two the level is built for, so that content checks can ask for what it needs.
enum class LevelGoal : std::int32_t {
  DefeatEnemies = 0,  // every registered enemy must die
  ReachDoor = 1,      // the warrior must walk into a DoorOpen trigger
};

}  // namespace game
