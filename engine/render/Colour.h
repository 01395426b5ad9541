#pragma once
// Colours as content writes them: [red, green, blue], each 0 to 1.

#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

/// True when every channel lies in 0..1 (NaN does not).
inline bool IsColour(Vector3 colour) {
  const auto channel = [](float c) { return c >= 0.0f && c <= 1.0f; };
  return channel(colour.x) && channel(colour.y) && channel(colour.z);
}

/// Adds "`where`: ..." to `problems` unless `colour` is a colour.
inline void CheckColour(Vector3 colour, const std::string& where, std::vector<std::string>& problems) {
  if (!IsColour(colour)) problems.push_back(where + ": a colour is [red, green, blue], each 0 to 1");
}

}  // namespace engine
