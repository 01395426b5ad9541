/*
 * Turns changes of the engine's virtual axes into `axis` lines by comparing each one with the
 * value last written.
 */
#include "app/runner/AxisChannel.h"

#include "app/runner/ScriptText.h"
#include "engine/Engine.h"
#include "engine/device/InputAxes.h"

namespace app {

void AxisChannel::Read(engine::Engine& engine, std::vector<std::vector<std::string>>& lines) {
  for (const std::string_view name : engine::InputAxes::kNames) {
    const float value = engine.Axes().Get(name);
    // An axis not seen before counts as 0, so one at rest writes nothing.
    auto [at, added] = last_.try_emplace(std::string(name), 0.0f);
    if (at->second == value) continue;
    at->second = value;
    lines.push_back({"axis", std::string(name), ScriptText::FormatFloat(value)});
  }
}

}  // namespace app
