#pragma once
// Reflected values as `print` shows them and conditions read them.

#include <string>

#include "app/runner/Reading.h"
#include "engine/core/Value.h"

namespace app {

/// Conversions of engine::Value for the runner.
class ValueText {
 public:
  ValueText() = delete;

  /// Texts as they are, floats shortest, bools true/false, objects by path, components as
  /// PATH:Class, templates and assets by name, null references as "null"; arrays as [a, b] with texts quoted.
  static std::string Print(const engine::Value& value);
  /// What conditions compare: numbers, texts, bools as words; a widget reference reads as the
  /// widget's state, any other object or component reference as active/inactive.
  static Reading Read(const engine::Value& value);
};

}  // namespace app
