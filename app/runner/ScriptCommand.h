#pragma once
// One command of the script language, as the command table holds it.

#include <functional>
#include <string>

namespace app {

class ScriptArgs;
class ScriptRunner;

/// A command: how to prepare a line of it before the run, and whether it runs frames.
struct ScriptCommand {
  /// What a prepared line does when its turn comes; throws ScriptError.
  using Action = std::function<void()>;

  std::string usage;        // "frames N"
  bool runsFrames = false;  // the first line of such a command launches the game
  /// Checks the arguments (names included) and returns the action; throws ScriptError (Malformed).
  std::function<Action(ScriptRunner& runner, const ScriptArgs& args)> prepare;
};

}  // namespace app
