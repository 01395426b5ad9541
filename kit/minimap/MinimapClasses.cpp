/*
 * Hands the descriptions of the minimap and its items to the registry, for content to name.
 */
#include "kit/minimap/MinimapClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "kit/minimap/MiniMap.h"
#include "kit/minimap/MiniMapItem.h"

namespace kit {

void RegisterMinimapClasses(engine::ClassRegistry& registry) {
  registry.Add(MiniMap::StaticClass());
  registry.Add(MiniMapItem::StaticClass());
}

}  // namespace kit
