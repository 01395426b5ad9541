// What validation reports about the character framework's fields.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "kit/character/AIController.h"
#include "kit/character/BowItem.h"
#include "kit/character/Character.h"
#include "kit/character/CharacterMotor.h"
#include "kit/character/ItemList.h"
#include "kit/character/ItemManager.h"
#include "kit/character/LadderTrigger.h"
#include "kit/character/MeleeWeaponItem.h"
#include "kit/character/ShieldItem.h"

namespace kit {
namespace {

// Checks any reflected object by itself, with no engine or scene. CheckContent adds its findings
// to the list, so an empty result means no fault.
std::vector<std::string> Problems(const engine::Reflected& object) {
  std::vector<std::string> problems;
  object.CheckContent(problems);
  return problems;
}

TEST(ContentChecksTest, EachFaultIsNamedByItsField) {
  // Items with default fields are sound, and so is a list of them. The cases below borrow these by
  // reference, which works because they are called before the test ends.
  MeleeWeaponItem axe;
  ShieldItem shield;
  ItemList list;
  list.items = {&axe, &shield};

  const struct {
    const char* what;
    // Objects with a fault are built inside the call, so no case can disturb another.
    std::function<std::vector<std::string>()> check;
    const char* fault;  // null: no fault
  } cases[] = {
      {"a sound weapon", [&] { return Problems(axe); }, nullptr},
      {"a negative reach",
       [] {
         MeleeWeaponItem w;
         // A single field departs from its default in this and similar cases, which is why exactly
         // one problem is expected.
         w.reach = -1.0f;
         return Problems(w);
       },
       "/fields/reach: -1 cannot be negative"},
      {"an equip area of its own",
       [] {
         ShieldItem s;
         s.equipArea = 2;
         return Problems(s);
       },
       "/fields/equipArea: 2 is no equip area"},
      {"a guard over all",
       [] {
         ShieldItem s;
         s.blockDefense = 1.5f;
         return Problems(s);
       },
       "/fields/blockDefense: 1.5 is not a fraction"},
      {"an arrow that does not fly",
       [] {
         BowItem b;
         b.arrowSpeed = 0.0f;
         return Problems(b);
       },
       "/fields/arrowSpeed"},
      {"a hole in the item list",
       [&] {
         ItemList l;
         // The last part of the reported path is the position in the list, counted from 0: the axe
         // at 0 passes and the null at 1 is named.
         l.items = {&axe, nullptr};
         return Problems(l);
       },
       "/fields/items/1: an entry must be an item"},
      {"an entry out of the item list",
       [&] {
         ItemManager m;
         m.itemList = &list;
         // Entry 1 is the last valid one in a list of two, and 2 is just past the end. The 1 in
         // the path is the position within startItems, not the entry number.
         m.startItems = {1, 2};
         return Problems(m);
       },
       "/fields/startItems/1: entry 2 is outside the item list (2 entries)"},
      {"no item list",
       [] {
         // There are no start items by default, so the missing list is the only thing to report.
         ItemManager m;
         return Problems(m);
       },
       "/fields/itemList"},
      {"a negative health",
       [] {
         Character c;
         c.health = -5.0f;
         return Problems(c);
       },
       "/fields/health: -5 leaves the character dead"},
      {"a side of no one",
       [] {
         Character c;
         // No enumerator has this value, so it takes a cast to store it.
         c.side = static_cast<CharacterSide>(7);
         return Problems(c);
       },
       "/fields/side: 7 is no side"},
      {"an AI without a target side",
       [] {
         // A new AI has no target side, so its defaults alone are a fault.
         AIController ai;
         return Problems(ai);
       },
       "/fields/targetSide: 0 gives the AI no one to fight"},
      {"an AI with a negative detection distance",
       [] {
         AIController ai;
         // Without a target side there would be a second problem, and the check for exactly one
         // would fail.
         ai.targetSide = CharacterSide::Warriors;
         ai.minDetectDistance = -1.0f;
         return Problems(ai);
       },
       "/fields/minDetectDistance: -1 cannot be negative"},
      {"a sound AI",
       [] {
         AIController ai;
         ai.targetSide = CharacterSide::Enemies;
         return Problems(ai);
       },
       nullptr},
      {"a negative speed",
       [] {
         CharacterMotor m;
         m.speed = -2.0f;
         return Problems(m);
       },
       "/fields/speed: -2 cannot be negative"},
      {"a ladder to nowhere",
       [] {
         LadderTrigger l;
         return Problems(l);
       },
       "/fields/top"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> problems = c.check();
    if (c.fault == nullptr) {
      EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
      continue;
    }
    // A wrong count ends the test here, because the next line reads the first problem and needs it
    // to exist. The remaining cases are then not run.
    ASSERT_EQ(problems.size(), 1u) << c.what;
    // Only part of the message has to match. A bare path such as "/fields/top" checks which field
    // is named, while longer entries also fix the value and the wording.
    EXPECT_NE(problems[0].find(c.fault), std::string::npos) << c.what << ": " << problems[0];
  }
}

}  // namespace
}  // namespace kit
