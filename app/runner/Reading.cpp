/*
 * Spells a reading by its shape alone; quotes tell the text "null" from a null, and whole numbers
 * are printed without a fraction.
 */
#include "app/runner/Reading.h"

#include "app/runner/ScriptText.h"

namespace app {

std::string Reading::Show() const {
  switch (shape) {
    case Shape::Null:
      return "null";
    case Shape::Number:
      return whole ? std::to_string(static_cast<long long>(number))
                   : ScriptText::FormatFloat(static_cast<float>(number));
    case Shape::Text:
      return ScriptText::Quote(text);
    case Shape::Word:
      return text;
  }
  return "?";
}

}  // namespace app
