#include "engine/device/InputAxes.h"

#include <algorithm>
#include <cmath>

namespace engine {

float InputAxes::Get(std::string_view name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? 0.0f : it->second;
}

void InputAxes::Set(std::string_view name, float value) {
  value = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f);
  // Steady per-frame sets of a known axis must not allocate: look up before building a key.
  if (const auto it = values_.find(name); it != values_.end()) {
    it->second = value;
  } else {
    values_.emplace(std::string(name), value);
  }
}

void InputAxes::ReleaseAll() {
  for (auto& [name, value] : values_) value = 0.0f;
}

}  // namespace engine
