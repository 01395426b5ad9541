#pragma once
// How the runner reads numbers from script words and writes values back as text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// Text conversions shared by the runner and the profile tools.
class ScriptText {
 public:
  ScriptText() = delete;

  /// Floats compare equal within this.
  static constexpr double kTolerance = 1e-4;

  /// A whole word as a 32-bit int ("12", "-3"); nullopt for anything else, out of range included.
  static std::optional<std::int32_t> ParseInt(std::string_view word);
  /// A whole word as an unsigned 64-bit number ("0", "18446744073709551615"); nullopt otherwise.
  static std::optional<std::uint64_t> ParseUnsigned(std::string_view word);
  /// A whole word as a finite float ("0.5", "-2", "1e3"); nullopt otherwise.
  static std::optional<float> ParseFloat(std::string_view word);
  /// "true" or "false"; nullopt otherwise.
  static std::optional<bool> ParseBool(std::string_view word);

  /// The shortest text that reads back as exactly `value` ("0.45", "5", "1e-05").
  static std::string FormatFloat(float value);
  /// `text` in script quotes, with `"` and `\` escaped; line breaks show as \n and \r (output only).
  static std::string Quote(std::string_view text);
  /// `text` as one script word: as is when that reads back the same, else quoted.
  static std::string Word(std::string_view text);

  /// Error lines quote at most this many characters of a script's word.
  static constexpr std::size_t kMentionLength = 80;
  /// A script's word as an error line names it: as Word() writes it, cut after kMentionLength
  /// characters (UTF-8 sequences kept whole) with "..." after the cut.
  static std::string Mention(std::string_view text);
  /// The bytes of `text` that Mention() keeps: all of it, or its first kMentionLength characters.
  static std::size_t MentionEnd(std::string_view text);
};

}  // namespace app
