#pragma once
// The one exception of the key-value store: a store that cannot be opened.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Thrown when opening a store fails; what() is one line naming the file and the reason.
/// Nothing else in the store throws it: a failed commit is reported, not thrown.
class StoreError : public std::runtime_error {
 public:
  /// "profile <file>: <reason>" (an empty path shows as ""), with line breaks in either flattened
  /// to spaces.
  StoreError(const std::filesystem::path& file, std::string_view reason)
      : std::runtime_error(OneLine("profile " + (file.empty() ? std::string("\"\"") : file.string()) + ": " +
                                   std::string(reason))) {}

 private:
  static std::string OneLine(std::string text) {
    for (char& c : text) {
      if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
  }
};

}  // namespace engine
