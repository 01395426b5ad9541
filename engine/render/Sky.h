#pragma once
// The sky behind the world, the ambient light it gives and the fog towards the horizon.

#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sky from `zenith` overhead to `horizon` at eye level; what lies between `fogStart` and
/// `fogEnd` from the camera fades into the horizon's colour. Its colours also light what the sun
/// does not reach, from above and (with `ground`) from below. The first live one counts; without
/// any, a clear day.
class Sky : public Component {
  ENGINE_CLASS(Sky)

  Vector3 zenith{0.30f, 0.52f, 0.82f};   // overhead
  Vector3 horizon{0.74f, 0.82f, 0.90f};  // at eye level, and the fog
  Vector3 ground{0.36f, 0.33f, 0.27f};   // light bounced up from the ground
  float ambient = 0.45f;                 // strength of the sky's light, 0 or more
  float fogStart = 40.0f;                // metres from the camera
  float fogEnd = 220.0f;                 // everything beyond is horizon

  /// A colour outside 0..1, a negative ambient or fog that ends before it starts: content mistakes.
  void CheckContent(std::vector<std::string>& problems) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
