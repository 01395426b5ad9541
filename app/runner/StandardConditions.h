#pragma once
// The condition forms every build has.

namespace app {

class ConditionTable;

/// Adds, in this order: not CONDITION, scene == NAME, pref KEY == VALUE, timescale OP VALUE, the
/// counted records (log contains|line TEXT, played CLIP, analytics NAME [PARAM=VALUE ...]), their
/// `count ... OP N` forms, count CLASS OP N, layout fits, the fight forms (deaths, minimap), PATH active|inactive, PATH text == TEXT and
/// TARGET.FIELD OP VALUE. The keyword forms come first, so a keyword wins over an object of that name.
void AddStandardConditions(ConditionTable& table);

}  // namespace app
