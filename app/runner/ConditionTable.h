#pragma once
// The forms a condition can take. Adding a form is one Add call (see StandardConditions.cpp).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/runner/Condition.h"
#include "app/runner/ScriptLine.h"

namespace app {

class ScriptRunner;

/// Condition forms, tried in the order added; the first whose `matches` accepts the words wins.
class ConditionTable {
 public:
  using Words = std::vector<ScriptLine::Word>;

  struct Form {
    std::string usage;  // "scene == NAME"
    /// Whether the words from `at` have this form; looks, never fails.
    std::function<bool(const Words& words, std::size_t at)> matches;
    /// Reads the form's words from `at` and moves `at` past them; throws ScriptError (Malformed).
    /// Names are checked here, before the run; the game is looked at only by the check.
    std::function<Condition(ScriptRunner& runner, const Words& words, std::size_t& at)> parse;
  };

  void Add(Form form) { forms_.push_back(std::move(form)); }
  const std::vector<Form>& Forms() const { return forms_; }

  /// Reads one condition from `at`; throws ScriptError (Malformed), listing the forms, when none fits.
  Condition Parse(ScriptRunner& runner, const Words& words, std::size_t& at) const;

  /// `words` from `first` to `last` (exclusive) as written, quotes kept, for messages.
  static std::string Spell(const Words& words, std::size_t first, std::size_t last);

 private:
  std::vector<Form> forms_;
};

}  // namespace app
