#pragma once
// One command line of a script, split into words.

#include <string>
#include <vector>

namespace app {

/// A non-empty line of a script: its number in the file and its words, the command first.
struct ScriptLine {
  /// One word; `quoted` tells `"absent"` (a text) from `absent` (a keyword).
  struct Word {
    std::string text;
    bool quoted = false;

    friend bool operator==(const Word&, const Word&) = default;
  };

  int number = 0;
  std::vector<Word> words;
};

}  // namespace app
