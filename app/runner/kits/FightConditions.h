#pragma once
// The conditions that look at fights: deaths so far, and what the minimap shows.

namespace app {

class ConditionTable;

/// Adds `deaths warriors|enemies OP N` and `minimap enemy|companion|horse|objective OP N`.
void AddFightConditions(ConditionTable& table);

}  // namespace app
