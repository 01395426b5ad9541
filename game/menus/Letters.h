#pragma once
// The letters of a UTF-8 text, for effects that show a text one letter at a time.

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Splits `text` into its code points, each as its UTF-8 bytes; a byte that does not start a valid
/// sequence is a letter of its own, so nothing is ever dropped.
std::vector<std::string> SplitLetters(std::string_view text);

}  // namespace game
