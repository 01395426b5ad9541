#pragma once
// A condition of `expect` and `until`, read from a script line and checked against the game.

#include <functional>
#include <string>

namespace app {

/// One parsed condition.
struct Condition {
  /// What a check found.
  struct Result {
    bool holds = false;
    std::string got;  // what was seen, for "expected ..., got ..."
  };

  std::string text;  // the condition as written
  /// Looks at the game now; throws ScriptError (Missing) when something it names is not there.
  std::function<Result()> check;
};

}  // namespace app
