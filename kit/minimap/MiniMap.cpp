/*
 * Turns the active map items into blips placed relative to the target. Collect builds a flat pair
 * of axes, ahead and right, from the target's facing or the world's, and projects the ground
 * offset of an item onto them. Count runs Collect into a list of its own and counts the matching
 * kind, so both give the same picture.
 */
#include "kit/minimap/MiniMap.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "kit/minimap/MiniMapItem.h"
#include "kit/minimap/MiniMapItems.h"

namespace kit {

const engine::ClassInfo& MiniMap::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<MiniMap, engine::Component>("MiniMap")
          .Field("range", &MiniMap::range)
          .Field("rotateWithTarget", &MiniMap::rotateWithTarget)
          .Property("target", &MiniMap::Target, &MiniMap::SetTarget)
          .Operation("SetTarget", &MiniMap::SetTarget);
  return info;
}

void MiniMap::Collect(std::vector<MiniMapBlip>& out) const {
  out.clear();
  const engine::SceneObject* target = target_.Get();
  if (target == nullptr) return;
  const engine::Vector3 centre = target->transform.position;
  engine::Vector3 ahead = engine::Vector3::Forward();
  if (rotateWithTarget) {
    const engine::Vector3 facing = target->transform.Forward();
    const engine::Vector3 flat = engine::Vector3{facing.x, 0.0f, facing.z}.Normalized();
    // A target facing straight up or down has no ground direction, so ahead keeps the world's
    // forward.
    if (flat != engine::Vector3::Zero()) ahead = flat;
  }
  // For a target at the origin facing +x, right is (0, 0, -1), and an item at (10, 3, 5) gets
  // right -5 and ahead 10.
  const engine::Vector3 right{ahead.z, 0.0f, -ahead.x};
  for (const MiniMapItem* item : MiniMapItems::Of(GetEngine()).All()) {
    if (!item->OnMap() || &item->Object() == target) continue;
    const engine::Vector3 offset = item->Object().transform.position - centre;
    const engine::Vector3 flat{offset.x, 0.0f, offset.z};
    const float distance = flat.Magnitude();
    if (distance > range) continue;
    out.push_back(
        {item, item->kind, engine::Vector3::Dot(flat, right), engine::Vector3::Dot(flat, ahead), distance});
  }
}

std::int32_t MiniMap::Count(MiniMapKind kind) const {
  std::vector<MiniMapBlip> blips;
  Collect(blips);
  std::int32_t count = 0;
  for (const MiniMapBlip& blip : blips) count += blip.kind == kind ? 1 : 0;
  return count;
}

}  // namespace kit
