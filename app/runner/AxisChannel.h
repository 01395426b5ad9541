#pragma once
// Recorded play's virtual axes.

#include <functional>
#include <map>
#include <string>

#include "app/runner/InputChannel.h"

namespace app {

/// The virtual axes, written when they change: `axis NAME VALUE`.
class AxisChannel : public InputChannel {
 public:
  void Read(engine::Engine& engine, std::vector<std::vector<std::string>>& lines) override;

 private:
  std::map<std::string, float, std::less<>> last_;
};

}  // namespace app
