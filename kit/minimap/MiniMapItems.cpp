/*
 * Finds the engine's item list and erases items by address; erasing an absent one changes nothing.
 */
#include "kit/minimap/MiniMapItems.h"

#include <algorithm>

#include "engine/Engine.h"

namespace kit {

MiniMapItems& MiniMapItems::Of(engine::Engine& engine) { return engine.Context<MiniMapItems>(); }

void MiniMapItems::Remove(const MiniMapItem& item) { std::erase(items_, &item); }

}  // namespace kit
