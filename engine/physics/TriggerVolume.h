#pragma once
// A region that notices colliders of other objects entering it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box (`size`, turned with the object) or, when `radius` > 0, a sphere, centred on its object.
/// After each fixed step in which an accepted collider of another object comes in (it was not
/// inside at the previous step), every live component of this object gets OnTriggerEnter(other)
/// and then onTriggerEnter is raised; when one that was inside has gone out, OnTriggerExit(other)
/// and onTriggerExit, before that step's entries. A side that stops being active leaves without
/// an exit. Takes part only while active and enabled.
class TriggerVolume final : public Component {
  ENGINE_CLASS(TriggerVolume)

  Vector3 size = Vector3::One();        // box edges along the object's own axes
  float radius = 0.0f;                  // > 0: a sphere of this radius instead of the box
  std::vector<std::string> acceptTags;  // tags of objects it notices; empty: any
  BoundEvent onTriggerEnter;            // payload: the entering scene object
  BoundEvent onTriggerExit;             // payload: the leaving scene object

  /// True when an object tagged `tag` is noticed.
  bool Accepts(std::string_view tag) const;
  /// True when a sphere at `center` with `sphereRadius` overlaps the volume.
  bool Overlaps(Vector3 center, float sphereRadius) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
