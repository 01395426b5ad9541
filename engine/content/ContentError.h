#pragma once
// Faults found in content files, reported all at once so an author fixes them in one pass.

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

/// `messages` with each message only once, in the order they first came: a file placed several
/// times is read as often, and its faults are reported once.
inline std::vector<std::string> UniqueMessages(std::vector<std::string> messages) {
  std::unordered_set<std::string> seen;
  std::vector<std::string> unique;
  unique.reserve(messages.size());
  for (std::string& m : messages) {
    if (seen.insert(m).second) unique.push_back(std::move(m));
  }
  return unique;
}

/// Content that cannot be loaded. Each message is one line, `FILE: JSONPATH: what is wrong`, with
/// the JSON path as a JSON Pointer ("/objects/0/components/1/fields/speed"); what() joins them.
class ContentError : public std::runtime_error {
 public:
  /// An error carrying `messages`, which should not be empty; repeated messages are kept once.
  explicit ContentError(std::vector<std::string> messages) : ContentError(UniqueMessages(std::move(messages)), 0) {}

  /// Every fault, one line each.
  const std::vector<std::string>& Messages() const { return messages_; }

 private:
  ContentError(std::vector<std::string> unique, int /*tag*/)
      : std::runtime_error(Join(unique)), messages_(std::move(unique)) {}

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
