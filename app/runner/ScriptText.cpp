/*
 * Converts between script words and values. The parsers accept a word only when all of it is used
 * up, and answer nullopt otherwise, so callers can phrase their own error. The writers go the
 * other way: Word decides whether a text needs quotes, and Mention shortens long words for error
 * lines before handing them to Word.
 */
#include "app/runner/ScriptText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace app {

std::optional<std::int32_t> ScriptText::ParseInt(std::string_view word) {
  std::int32_t value = 0;
  const char* end = word.data() + word.size();
  // from_chars takes no plus sign; a script writing "+3" means 3.
  const char* begin = !word.empty() && word.front() == '+' ? word.data() + 1 : word.data();
  const auto [stop, ec] = std::from_chars(begin, end, value);
  // from_chars stops at the first character that does not fit, so "12a" leaves `stop` short of the
  // end and is refused. An empty word or a lone "+" gives an empty range, and a number beyond 32
  // bits sets `ec`.
  if (ec != std::errc{} || stop != end || begin == end) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> ScriptText::ParseUnsigned(std::string_view word) {
  std::uint64_t value = 0;
  const char* end = word.data() + word.size();
  // For an unsigned type from_chars takes no minus sign, so "-1" fails instead of wrapping round.
  const auto [stop, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc{} || stop != end || word.empty()) return std::nullopt;
  return value;
}

std::optional<float> ScriptText::ParseFloat(std::string_view word) {
  float value = 0.0f;
  const char* end = word.data() + word.size();
  const char* begin = !word.empty() && word.front() == '+' ? word.data() + 1 : word.data();
  const auto [stop, ec] = std::from_chars(begin, end, value);
  // from_chars also reads "inf" and "nan", which must not reach the game as values.
  if (ec != std::errc{} || stop != end || begin == end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> ScriptText::ParseBool(std::string_view word) {
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

std::string ScriptText::FormatFloat(float value) {
  std::array<char, 32> buffer{};
  // Without a precision to_chars writes the shortest form that reads back exactly.
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return ec == std::errc{} ? std::string(buffer.data(), end) : std::string("?");
}

std::string ScriptText::Quote(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

std::string ScriptText::Word(std::string_view text) {
  // An empty text is quoted too, since bare it would leave no word at all.
  const bool plain = !text.empty() && text.find_first_of(" \t\"#\n\r") == std::string_view::npos;
  return plain ? std::string(text) : Quote(text);
}

std::size_t ScriptText::MentionEnd(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes (10xxxxxx) belong to the character before them.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // True at the start of the character after the last one kept: for 100 two-byte letters that is
    // the 81st, at byte 160.
    if (characters++ == kMentionLength) return i;
  }
  return text.size();
}

std::string ScriptText::Mention(std::string_view text) {
  const std::size_t end = MentionEnd(text);
  // The cut comes before the quoting, so it cannot split an escape, and the dots stand outside the
  // closing quote.
  return end == text.size() ? Word(text) : Word(text.substr(0, end)) + "...";
}

}  // namespace app
