#pragma once
// How the runner reads numbers from script words and writes values back as text.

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
};

}  // namespace app
