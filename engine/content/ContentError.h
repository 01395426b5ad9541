#pragma once
// Faults found in content files, reported all at once so an author fixes them in one pass.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Content that cannot be loaded. Each message is one line, `FILE: JSONPATH: what is wrong`, with
/// the JSON path as a JSON Pointer ("/objects/0/components/1/fields/speed"); what() joins them.
class ContentError : public std::runtime_error {
 public:
  /// An error carrying `messages`, which should not be empty.
  explicit ContentError(std::vector<std::string> messages)
      : std::runtime_error(Join(messages)), messages_(std::move(messages)) {}

  /// Every fault, one line each.
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  static std::string Join(const std::vector<std::string>& messages) {
    std::string joined;
    for (const std::string& m : messages) {
      if (!joined.empty()) joined += '\n';
      joined += m;
    }
    return joined;
  }

  std::vector<std::string> messages_;
};

}  // namespace engine
