/*
 * Picks the form that reads a condition and spells script words back for messages. The first form
 * that matches is final: an error thrown by its `parse` goes to the caller, and later forms are
 * not tried.
 */
#include "app/runner/ConditionTable.h"

#include "app/runner/ScriptError.h"
#include "app/runner/ScriptText.h"

namespace app {

Condition ConditionTable::Parse(ScriptRunner& runner, const Words& words, std::size_t& at) const {
  for (const Form& form : forms_) {
    // The bound is tested first, so a form's `matches` can index the word at `at` without its own
    // check.
    if (at < words.size() && form.matches(words, at)) {
      const std::size_t first = at;
      Condition condition = form.parse(runner, words, at);
      // A form may leave `text` empty; it is then spelled from the words that `parse` moved `at`
      // past.
      if (condition.text.empty()) condition.text = Spell(words, first, at);
      return condition;
    }
  }
  std::string usages;
  for (const Form& form : forms_) usages += "\n  " + form.usage;
  const std::string got = at < words.size() ? Spell(words, at, words.size()) : "nothing";
  throw ScriptError(ScriptError::Kind::Malformed,
                    "expected a condition, got " + got + "; conditions are:" + usages);
}

std::string ConditionTable::Spell(const Words& words, std::size_t first, std::size_t last) {
  std::string out;
  for (std::size_t i = first; i < last && i < words.size(); ++i) {
    if (!out.empty()) out += ' ';
    // A script's word is quoted at most so long in messages, whatever its length.
    const std::string_view text = words[i].text;
    const std::size_t end = ScriptText::MentionEnd(text);
    out += words[i].quoted ? ScriptText::Quote(text.substr(0, end)) : std::string(text.substr(0, end));
    if (end < text.size()) out += "...";
  }
  return out;
}

}  // namespace app
