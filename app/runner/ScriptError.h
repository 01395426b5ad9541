#pragma once
// The one exception of the headless runner: why a script line could not go on.

#include <stdexcept>
#include <string>

#include "app/start/ExitCode.h"

namespace app {

/// A script line that failed; what() is the message without the "line N: " prefix.
class ScriptError : public std::runtime_error {
 public:
  enum class Kind {
    Failed,     // an expectation did not hold: exit 1
    Malformed,  // the line cannot mean anything (syntax, unknown class, field or operation): exit 2
    Missing,    // an object or component that is not there now; `until` may see it appear: exit 1
    Content,    // the content failed to build a scene: exit 3
  };

  ScriptError(Kind kind, const std::string& message, int line = 0)
      : std::runtime_error(message), kind_(kind), line_(line) {}

  Kind GetKind() const { return kind_; }
  /// The script line at fault; 0 when not known yet (the runner fills it in).
  int Line() const { return line_; }
  void SetLine(int line) { line_ = line; }
  /// "line N: message", or the message alone when the line is not known.
  std::string Report() const { return line_ > 0 ? "line " + std::to_string(line_) + ": " + what() : what(); }
  /// The exit status this error ends the run with.
  ExitCode Exit() const {
    switch (kind_) {
      case Kind::Failed:
      case Kind::Missing:  // the script can be right and the game not where it expects
        return kExitFailed;
      case Kind::Content:
        return kExitContent;
      case Kind::Malformed:
        break;
    }
    return kExitBadScript;
  }

 private:
  Kind kind_;
  int line_;
};

}  // namespace app
