#pragma once
// The condition on the interface's layout.

namespace app {

class ConditionTable;

/// Adds `layout fits`: every interface object of the running scenes lies inside the reference
/// resolution, and no two controls the player can reach now overlap within one screen.
void AddLayoutForm(ConditionTable& table);

}  // namespace app
