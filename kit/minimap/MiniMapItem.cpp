/*
 * Enters the item in MiniMapItems while enabled, and checks its kind when content is checked. Show
 * and Hide leave that list alone; MiniMap asks OnMap for each item it collects.
 */
#include "kit/minimap/MiniMapItem.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "kit/minimap/MiniMapItems.h"

namespace kit {

const engine::ClassInfo& MiniMapItem::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<MiniMapItem, engine::Component>("MiniMapItem")
          .Field("kind", &MiniMapItem::kind)
          .Field("shown", &MiniMapItem::shown)
          .Operation("Show", &MiniMapItem::Show)
          .Operation("Hide", &MiniMapItem::Hide);
  return info;
}

void MiniMapItem::OnEnable() { MiniMapItems::Of(GetEngine()).Add(*this); }

void MiniMapItem::OnDisable() { MiniMapItems::Of(GetEngine()).Remove(*this); }

void MiniMapItem::CheckContent(std::vector<std::string>& problems) const {
  // The kind may hold a number outside the enum, such as 7; an empty name marks it as a problem.
  if (MiniMapKindName(kind).empty()) {
    problems.push_back(fmt::format("/fields/kind: {} is no kind; 0 enemy, 1 companion, 2 horse, 3 objective",
                                   static_cast<std::int32_t>(kind)));
  }
}

}  // namespace kit
