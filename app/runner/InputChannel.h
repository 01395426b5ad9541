#pragma once
// One kind of the player's input, as recorded play reads it.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

/// One kind of input that reaches the game through the engine's state, read before each frame and
/// written as the lines that give it again. Another kind of input (a kit's virtual buttons) is one
/// more channel: `PlayRecorder::Watch`.
class InputChannel {
 public:
  virtual ~InputChannel() = default;
  /// Appends a script line (its words) for each input given since the last call.
  virtual void Read(engine::Engine& engine, std::vector<std::vector<std::string>>& lines) = 0;
};

}  // namespace app
