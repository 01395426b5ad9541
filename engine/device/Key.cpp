/*
 * Translates between keys and their names through one table, where a name's position is its key's
 * value. Key to name is a bounds-checked index; name to key is a scan from the front whose
 * matching position is cast back.
 */
#include "engine/device/Key.h"

#include <array>

namespace engine {
namespace {

// Indexed by the enum's value, so the order must follow the enum's.
constexpr std::array<std::string_view, kKeyCount> kNames{
    "back",
    "escape",
    "space",
    "return",
    "tab",
    "backspace",
    "up",
    "down",
    "left",
    "right",
    "a",
    "b",
    "c",
    "d",
    "e",
    "f",
    "g",
    "h",
    "i",
    "j",
    "k",
    "l",
    "m",
    "n",
    "o",
    "p",
    "q",
    "r",
    "s",
    "t",
    "u",
    "v",
    "w",
    "x",
    "y",
    "z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "f1",
    "f2",
    "f3",
    "f4",
    "f5",
    "f6",
    "f7",
    "f8",
    "f9",
    "f10",
    "f11",
    "f12",
    "delete",
    "insert",
    "home",
    "end",
    "page-up",
    "page-down",
    "left-shift",
    "right-shift",
    "left-control",
    "right-control",
    "left-alt",
    "right-alt",
    "menu",
};

// An entry left empty would mean the table fell out of step with the enum.
static_assert([] {
  // Too few names would leave empty views at the end, which this catches; too many already fail to
  // compile. The order is not checked.
  for (std::string_view name : kNames) {
    if (name.empty()) {
      return false;
    }
  }
  return true;
}());

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only `name` is folded, so `lowerCase` must already be lower case, as the table's entries are.
bool EqualsIgnoringCase(std::string_view name, std::string_view lowerCase) {
  if (name.size() != lowerCase.size()) {
    return false;
  }
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (LowerAscii(name[i]) != lowerCase[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string_view KeyName(Key key) {
  // A negative value wraps to a huge index, so the one upper bound rejects both ends.
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // Whole lengths must match, so "F1" finds "f1" and never "f10".
    if (EqualsIgnoringCase(name, kNames[i])) {
      return static_cast<Key>(i);
    }
  }
  return std::nullopt;
}

}  // namespace engine
