/*
 * Settles before the run what a comparison may say, then tests readings against it during the run.
 * ReadingKind::Of turns a field's type into the shape and words its readings can have, and
 * Expectation::Parse refuses a value outside them. Holds compares later readings with the stored
 * value, using the `whole_` flag that Parse copied from the kind.
 */
#include "app/runner/Expectation.h"

#include <algorithm>
#include <cmath>

#include "app/runner/ScriptError.h"
#include "app/runner/ScriptText.h"
#include "app/runner/WidgetState.h"
#include "engine/reflect/ClassInfo.h"

namespace app {

namespace {

ScriptError Malformed(const std::string& message) {
  return ScriptError(ScriptError::Kind::Malformed, message);
}

std::string Join(const std::vector<std::string>& words) {
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : " or ") + w;
  return out;
}

}  // namespace

ReadingKind ReadingKind::Of(const engine::FieldInfo& field) {
  using engine::ValueKind;
  switch (field.kind) {
    case ValueKind::Bool:
      return {Reading::Shape::Word, false, {"true", "false"}, false};
    case ValueKind::Int:
      return {Reading::Shape::Number, true, {}, false};
    case ValueKind::Float:
      return {Reading::Shape::Number, false, {}, false};
    case ValueKind::Object:
      return {Reading::Shape::Word, false, {"active", "inactive"}, true};
    // A component whose class has no widget shape can only be compared as active, inactive or
    // null. A widget with a number is not marked whole, so its value compares within the
    // tolerance.
    case ValueKind::Component: {
      const std::optional<Reading::Shape> shape =
          field.refClass != nullptr ? WidgetState::ShapeOf(*field.refClass) : std::nullopt;
      if (!shape) return {Reading::Shape::Word, false, {"active", "inactive"}, true};
      if (*shape != Reading::Shape::Word) return {*shape, false, {}, true};
      const auto [first, second] = WidgetState::WordsOf(*field.refClass);
      return {Reading::Shape::Word, false, {first, second}, true};
    }
    case ValueKind::Template:
    case ValueKind::Asset:
      return {Reading::Shape::Text, false, {}, true};
    default:
      return {Reading::Shape::Text, false, {}, false};
  }
}

std::optional<Expectation::Op> Expectation::ParseOp(std::string_view word) {
  if (word == "==") return Op::Eq;
  if (word == "!=") return Op::Ne;
  if (word == "<") return Op::Lt;
  if (word == "<=") return Op::Le;
  if (word == ">") return Op::Gt;
  if (word == ">=") return Op::Ge;
  return std::nullopt;
}

std::string_view Expectation::OpText(Op op) {
  switch (op) {
    case Op::Eq:
      return "==";
    case Op::Ne:
      return "!=";
    case Op::Lt:
      return "<";
    case Op::Le:
      return "<=";
    case Op::Gt:
      return ">";
    case Op::Ge:
      return ">=";
  }
  return "?";
}

Expectation Expectation::Parse(const ReadingKind& kind, Op op, const ScriptLine::Word& value) {
  Expectation e;
  e.op_ = op;
  e.whole_ = kind.whole;
  const bool ordering = op != Op::Eq && op != Op::Ne;
  // This comes before the shape is looked at, so a bare `null` means no reference even where texts
  // are expected. A quoted "null" goes on to the switch, where it is an ordinary text, or an error
  // if the kind has a fixed list of words.
  if (kind.nullable && !value.quoted && value.text == "null") {
    if (ordering) throw Malformed("null only compares with == and !=");
    e.want_ = Reading::Null();
    return e;
  }
  switch (kind.shape) {
    case Reading::Shape::Number: {
      if (kind.whole) {
        const std::optional<std::int32_t> number = ScriptText::ParseInt(value.text);
        if (!number) throw Malformed("expected a whole number, got " + ScriptText::Mention(value.text));
        e.want_ = Reading::Int(*number);
      } else {
        const std::optional<float> number = ScriptText::ParseFloat(value.text);
        if (!number) throw Malformed("expected a number, got " + ScriptText::Mention(value.text));
        e.want_ = Reading::Float(*number);
      }
      // Numbers return here because they alone may be ordered; words and texts go on to the
      // operator check after the switch.
      return e;
    }
    case Reading::Shape::Word:
      // Quotes make no difference here: `true` and `"true"` both match the word true.
      if (std::find(kind.words.begin(), kind.words.end(), value.text) == kind.words.end()) {
        throw Malformed("expected " + Join(kind.words) + (kind.nullable ? " or null" : "") + ", got " +
                        ScriptText::Mention(value.text));
      }
      e.want_ = Reading::OfWord(value.text);
      break;
    case Reading::Shape::Text:
    case Reading::Shape::Null:
      e.want_ = Reading::OfText(value.text);
      break;
  }
  if (ordering) throw Malformed(std::string(OpText(op)) + " compares numbers only; use == or !=");
  return e;
}

bool Expectation::Holds(const Reading& reading) const {
  if (reading.shape == Reading::Shape::Number && want_.shape == Reading::Shape::Number) {
    // The bounds are set so that opposite operators never agree: with tolerance t and a wanted 5,
    // `<` needs a reading under 5 - t and `>=` takes the rest. A reading within t of 5 therefore
    // satisfies `==`, `<=` and `>=`, but not `<` or `>`. For whole numbers t is 0, so 6 is the
    // first reading that satisfies `> 5`.
    const double tolerance = whole_ ? 0.0 : ScriptText::kTolerance;
    const double got = reading.number;
    const double want = want_.number;
    switch (op_) {
      case Op::Eq:
        return std::abs(got - want) <= tolerance;
      case Op::Ne:
        return std::abs(got - want) > tolerance;
      case Op::Lt:
        return got < want - tolerance;
      case Op::Le:
        return got <= want + tolerance;
      case Op::Gt:
        return got > want + tolerance;
      case Op::Ge:
        return got >= want - tolerance;
    }
  }
  // A reading of another shape (null, most often) equals nothing but itself and orders nowhere.
  const bool equal = reading.shape == want_.shape && reading.text == want_.text;
  if (op_ == Op::Eq) return equal;
  if (op_ == Op::Ne) return !equal;
  // With a null reading, `< 5` and `>= 5` are both false, so one is not the negation of the other
  // here.
  return false;
}

}  // namespace app
