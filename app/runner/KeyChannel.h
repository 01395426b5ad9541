#pragma once
// Recorded play's keys.

#include "app/runner/InputChannel.h"

namespace app {

/// Keys pressed on the device for the next frame: `key NAME`.
class KeyChannel : public InputChannel {
 public:
  void Read(engine::Engine& engine, std::vector<std::vector<std::string>>& lines) override;
};

}  // namespace app
