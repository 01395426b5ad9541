/*
 * Turns each press queued on the device into a `key` line, keeping repeats and their order.
 */
#include "app/runner/KeyChannel.h"

#include "engine/Engine.h"
#include "engine/device/Key.h"

namespace app {

void KeyChannel::Read(engine::Engine& engine, std::vector<std::vector<std::string>>& lines) {
  for (const engine::Key key : engine.GetDevice().QueuedPresses()) lines.push_back({"key", std::string(engine::KeyName(key))});
}

}  // namespace app
