#pragma once
// The right-hand side of a comparison in a condition (`== 5`, `!= locked`, `< 0.5`).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/Reading.h"
#include "app/runner/ScriptLine.h"

namespace engine {
struct FieldInfo;
}

namespace app {

/// What a reading of some source can be, so a script's value is checked before the run starts.
struct ReadingKind {
  Reading::Shape shape = Reading::Shape::Text;
  bool whole = false;              // numbers: ints, compared exactly
  std::vector<std::string> words;  // words: the only ones a reading can be
  bool nullable = false;           // an unquoted `null` means no reference

  /// The kind of readings of a reflected field.
  static ReadingKind Of(const engine::FieldInfo& field);
};

/// An operator and a value; numbers compare within ScriptText::kTolerance unless whole.
class Expectation {
 public:
  enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

  /// "==", "!=", "<", "<=", ">", ">="; nullopt otherwise.
  static std::optional<Op> ParseOp(std::string_view word);
  static std::string_view OpText(Op op);

  /// Checks `value` against `kind`; throws ScriptError (Malformed) for a value the kind never takes
  /// or an ordering operator on something that is not a number.
  static Expectation Parse(const ReadingKind& kind, Op op, const ScriptLine::Word& value);

  /// True when `reading` satisfies the operator and value.
  bool Holds(const Reading& reading) const;

 private:
  Op op_ = Op::Eq;
  Reading want_;
  bool whole_ = false;
};

}  // namespace app
