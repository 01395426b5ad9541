#pragma once
// The style words of widget fields (colours, alignments, fill methods) read and checked in one
// place, so every widget spells them the same way.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiPainter.h"

namespace engine {

/// Readers of style fields; each returns nullopt for a word it does not know.
struct WidgetStyle {
  WidgetStyle() = delete;

  /// "left", "center" or "right".
  static std::optional<TextStyle::Align> ParseAlign(std::string_view word);
  /// "top", "middle" or "bottom".
  static std::optional<TextStyle::VerticalAlign> ParseVerticalAlign(std::string_view word);
  /// "none", "horizontal" or "radial".
  static std::optional<SpriteFill::Method> ParseFillMethod(std::string_view word);
  /// "" (the regular face) or "bold".
  static std::optional<bool> ParseBold(std::string_view word);

  /// Adds "/fields/FIELD: ..." to `problems` unless `value` is a colour ("" too when `optional`).
  static void CheckColour(std::vector<std::string>& problems, std::string_view field,
                          const std::string& value, bool optional = false);
  /// Adds "/fields/FIELD: ..." to `problems` unless `parse` knows `value`; `words` lists the choices.
  template <class Parse>
  static void CheckWord(std::vector<std::string>& problems, std::string_view field, const std::string& value,
                        Parse parse, std::string_view words) {
    if (!parse(value)) Unknown(problems, field, value, words);
  }

 private:
  static void Unknown(std::vector<std::string>& problems, std::string_view field, const std::string& value,
                      std::string_view words);
};

}  // namespace engine
