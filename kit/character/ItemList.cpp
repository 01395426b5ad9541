/*
 * Exposes a list of item pointers to content and resolves entry numbers by position, so inserting
 * or reordering items changes what every stored entry number refers to.
 */
#include "kit/character/ItemList.h"

#include <fmt/format.h>

#include "engine/reflect/ClassBuilder.h"
#include "kit/character/Item.h"

namespace kit {

const engine::ClassInfo& ItemList::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<ItemList, engine::DataAsset>("ItemList")
          .Field("items", &ItemList::items);
  return info;
}

const Item* ItemList::At(std::int32_t entry) const {
  // With three items, 0 to 2 pass while -1 and 3 give null. Negatives must be turned away before
  // the cast to an unsigned index.
  if (entry < 0 || entry >= Count()) return nullptr;
  return items[static_cast<std::size_t>(entry)];
}

void ItemList::CheckContent(std::vector<std::string>& problems) const {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i] == nullptr) problems.push_back(fmt::format("/fields/items/{}: an entry must be an item", i));
  }
}

}  // namespace kit
