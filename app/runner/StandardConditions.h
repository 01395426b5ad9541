#pragma once
// The condition forms every build has.

namespace app {

class ConditionTable;

/// Adds, in this order: scene == NAME, pref KEY == VALUE, timescale OP VALUE, log contains TEXT,
/// played CLIP, analytics NAME [PARAM=VALUE ...], the fight forms (deaths, minimap), PATH
/// active|inactive, PATH text == TEXT and
/// TARGET.FIELD OP VALUE. The keyword forms come first, so a keyword wins over an object of that name.
void AddStandardConditions(ConditionTable& table);

}  // namespace app
