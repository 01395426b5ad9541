#pragma once
// The words after a command, with checks that name the command's usage when they fail.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/ScriptLine.h"

namespace app {

/// The arguments of one script line. Every check throws ScriptError (Malformed).
class ScriptArgs {
 public:
  ScriptArgs(const ScriptLine& line, std::string_view usage);

  /// Words after the command.
  std::size_t Count() const { return line_.words.size() - 1; }
  /// Argument `i` (0 is the first after the command).
  const ScriptLine::Word& operator[](std::size_t i) const { return line_.words[i + 1]; }
  const std::string& Text(std::size_t i) const { return (*this)[i].text; }
  /// The arguments as a list (for conditions, which read a run of words).
  std::vector<ScriptLine::Word> Words() const { return {line_.words.begin() + 1, line_.words.end()}; }

  /// Fails unless there are between `least` and `most` arguments.
  void RequireCount(std::size_t least, std::size_t most) const;
  /// Argument `i` as an int, a finite float, or one of `choices` (unquoted).
  std::int32_t Int(std::size_t i) const;
  float Float(std::size_t i) const;
  std::string Choice(std::size_t i, const std::vector<std::string>& choices) const;

  /// Throws `message` with the usage appended.
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  const ScriptLine& line_;
  std::string usage_;
};

}  // namespace app
