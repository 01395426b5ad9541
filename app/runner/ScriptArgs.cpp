/*
 * Gives a command its arguments by position and converts them, with every failure going through
 * Fail so that it shows the usage. Int, Float and Choice index the words without a bound check, so
 * RequireCount comes first.
 */
#include "app/runner/ScriptArgs.h"

#include <algorithm>

#include "app/runner/ScriptError.h"
#include "app/runner/ScriptText.h"

namespace app {

// The line is held by reference and must outlive this object; the usage is copied.
ScriptArgs::ScriptArgs(const ScriptLine& line, std::string_view usage) : line_(line), usage_(usage) {}

void ScriptArgs::Fail(const std::string& message) const {
  throw ScriptError(ScriptError::Kind::Malformed, message + " (usage: " + usage_ + ")");
}

void ScriptArgs::RequireCount(std::size_t least, std::size_t most) const {
  if (Count() < least) Fail(line_.words[0].text + " needs more arguments");
  // `most` is the index of the first surplus argument: with at most 1, `frames 5 6` complains
  // about 6.
  if (Count() > most) Fail("unexpected " + ScriptText::Mention(Text(most)));
}

std::int32_t ScriptArgs::Int(std::size_t i) const {
  const std::optional<std::int32_t> value = ScriptText::ParseInt(Text(i));
  if (!value) Fail("expected a whole number, got " + ScriptText::Mention(Text(i)));
  return *value;
}

float ScriptArgs::Float(std::size_t i) const {
  const std::optional<float> value = ScriptText::ParseFloat(Text(i));
  if (!value) Fail("expected a number, got " + ScriptText::Mention(Text(i)));
  return *value;
}

std::string ScriptArgs::Choice(std::size_t i, const std::vector<std::string>& choices) const {
  const ScriptLine::Word& word = (*this)[i];
  // A quoted word is refused even when its text is one of the choices.
  if (word.quoted || std::find(choices.begin(), choices.end(), word.text) == choices.end()) {
    std::string list;
    for (const std::string& c : choices) list += (list.empty() ? "" : ", ") + c;
    Fail("expected one of " + list + ", got " + ScriptText::Mention(word.text));
  }
  return word.text;
}

}  // namespace app
