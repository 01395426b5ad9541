#pragma once
// A headless script: the text of a file split into lines of words.
//
// Words are separated by spaces or tabs. `#` outside quotes starts a comment that runs to the end
// of the line. A word that starts with `"` runs to the next unescaped `"`; inside it `\"` stands
// for a quote and `\\` for a backslash, and no other escape exists. A quote inside an unquoted word,
// or text glued to a closing quote, is an error rather than a guess.

#include <filesystem>
#include <string_view>
#include <vector>

#include "app/runner/ScriptLine.h"

namespace app {

/// The lines of one script, blank and comment-only lines left out.
class Script {
 public:
  /// Splits `text`; throws ScriptError (Malformed, with its line) at the first fault.
  static Script Parse(std::string_view text);
  /// Reads and splits a file ("-" is standard input); throws ScriptError when it cannot be read.
  static Script Load(const std::filesystem::path& file);
  /// The words of one line (no line break inside); throws ScriptError without the line prefix.
  static std::vector<ScriptLine::Word> SplitLine(std::string_view line);

  const std::vector<ScriptLine>& Lines() const { return lines_; }

 private:
  std::vector<ScriptLine> lines_;
};

}  // namespace app
