#pragma once
// One entry of the audio service's record of plays.

#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"

namespace engine {

/// A clip that started playing: what, from where, how loud and when.
struct AudioPlay {
  std::string clip;
  std::string source;    // path of the source's scene object; empty for a play at a point
  float volume = 1.0f;   // the source's volume at the time, 0 when muted; master volume not applied
  bool oneShot = false;  // fire-and-forget, not the source's own clip
  std::uint64_t frame = 0;
  Vector3 position;  // where in the world it sounds
};

}  // namespace engine
