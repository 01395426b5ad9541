/*
 * Registers a shield's two defences as content fields and checks that each is a fraction, since
 * both are shares of a blow.
 */
#include "kit/character/ShieldItem.h"

#include "engine/reflect/ClassBuilder.h"

namespace kit {

const engine::ClassInfo& ShieldItem::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<ShieldItem, Item>("ShieldItem")
                                            .Field("frontDefense", &ShieldItem::frontDefense)
                                            .Field("blockDefense", &ShieldItem::blockDefense);
  return info;
}

void ShieldItem::CheckContent(std::vector<std::string>& problems) const {
  // Called by name because this override would otherwise leave out the checks made for items in
  // general.
  Item::CheckContent(problems);
  RequireFraction(problems, "frontDefense", frontDefense);
  RequireFraction(problems, "blockDefense", blockDefense);
}

}  // namespace kit
