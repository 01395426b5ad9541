/*
 * Reads a script and cuts it into numbered lines of words. Load fetches the whole text, Parse
 * splits it at line breaks, and SplitLine splits each line into words. SplitLine doesn't know
 * where its line stands, so Parse adds the number to the errors it throws.
 */
#include "app/runner/Script.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

#include "app/runner/ScriptError.h"

namespace app {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

ScriptError Malformed(const std::string& message) {
  return ScriptError(ScriptError::Kind::Malformed, message);
}

}  // namespace

std::vector<ScriptLine::Word> Script::SplitLine(std::string_view line) {
  std::vector<ScriptLine::Word> words;
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    // An unquoted word also stops at `#`, so `a#b` gives the word a and the rest is a comment.
    if (i == line.size() || line[i] == '#') return words;

    ScriptLine::Word word;
    if (line[i] == '"') {
      // The flag lets later code tell "null" from null. It also goes with an empty word: `""` is
      // kept as a word with no text.
      word.quoted = true;
      ++i;
      while (true) {
        if (i == line.size()) throw Malformed("unterminated quote");
        const char c = line[i++];
        if (c == '"') break;
        if (c != '\\') {
          word.text += c;
          continue;
        }
        if (i == line.size()) throw Malformed("unterminated quote");
        const char escaped = line[i++];
        if (escaped != '"' && escaped != '\\') {
          throw Malformed(std::string("unknown escape \\") + escaped +
                          " in quotes (only \\\" and \\\\ exist)");
        }
        word.text += escaped;
      }
      // A comment may touch the closing quote, as in `"a"#b`, but `"a"b` is an error.
      if (i < line.size() && !IsSpace(line[i]) && line[i] != '#') {
        throw Malformed("text right after a closing quote; put a space between words");
      }
    } else {
      while (i < line.size() && !IsSpace(line[i]) && line[i] != '#') {
        if (line[i] == '"') throw Malformed("a quote inside a word; quote the whole word instead");
        word.text += line[i++];
      }
    }
    words.push_back(std::move(word));
  }
}

Script Script::Parse(std::string_view text) {
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of line 1.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  Script script;
  int number = 0;
  std::size_t start = 0;
  // The start may equal the size, so the piece after the final line break is read too; for "a\n"
  // it is empty and adds no line.
  while (start <= text.size()) {
    // Without a further line break `find` gives npos, which the minimum turns into the end of the
    // text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank and comment lines are counted though not stored, so numbers in messages match the
    // file.
    ++number;
    try {
      std::vector<ScriptLine::Word> words = SplitLine(line);
      if (!words.empty()) script.lines_.push_back({number, std::move(words)});
    } catch (ScriptError& e) {
      e.SetLine(number);
      // The exception was caught by reference, so the rethrown one carries the line number.
      throw;
    }
    start = end + 1;
  }
  return script;
}

Script Script::Load(const std::filesystem::path& file) {
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::error_code ignored;
    std::ifstream in(file, std::ios::binary);
    // On some systems a directory can be opened as a stream, so it is ruled out separately.
    if (!in || std::filesystem::is_directory(file, ignored))
      throw Malformed("cannot read the script " + file.string());
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) throw Malformed("cannot read the script " + file.string());
    text = std::move(buffer).str();
  }
  return Parse(text);
}

}  // namespace app
