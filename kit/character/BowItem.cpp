/*
 * Describes a bow's tunable values to the reflection system and checks them, adding its own
 * problems to those the base item finds.
 */
#include "kit/character/BowItem.h"

#include "engine/reflect/ClassBuilder.h"

namespace kit {

const engine::ClassInfo& BowItem::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<BowItem, Item>("BowItem")
                                            .Field("damage", &BowItem::damage)
                                            .Field("arrowSpeed", &BowItem::arrowSpeed)
                                            .Field("range", &BowItem::range)
                                            .Field("drawSeconds", &BowItem::drawSeconds)
                                            .Field("recovery", &BowItem::recovery);
  return info;
}

void BowItem::CheckContent(std::vector<std::string>& problems) const {
  Item::CheckContent(problems);
  RequireNotNegative(problems, "damage", damage);
  RequireNotNegative(problems, "range", range);
  RequireNotNegative(problems, "drawSeconds", drawSeconds);
  RequireNotNegative(problems, "recovery", recovery);
  // Stricter than the checks above, which concern negative values: a speed of 0 is a problem too.
  // The negated comparison also catches NaN, which is not above 0.
  if (!(arrowSpeed > 0.0f)) problems.push_back("/fields/arrowSpeed: an arrow must fly (a speed above 0)");
}

}  // namespace kit
