#pragma once
// Where a value sits in a JSON document, for error messages.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// A place in a JSON document as a chain of keys and indices. Locations live on the stack of the walk
/// over the document and must not outlive their parent or the key they were given; the text of the
/// pointer is only made when a fault is reported, so walking a large file costs no allocations.
class JsonLocation {
 public:
  /// The whole document.
  JsonLocation() = default;
  /// The member `key` of the value at `parent`.
  JsonLocation(const JsonLocation& parent, std::string_view key) : parent_(&parent), key_(key) {}
  /// The element `index` of the array at `parent`.
  JsonLocation(const JsonLocation& parent, std::size_t index)
      : parent_(&parent), index_(index), isIndex_(true) {}

  /// The location as a JSON Pointer ("/objects/0/name"); "/" for the whole document.
  std::string Pointer() const;
  /// Appends the pointer of this location to `out`, nothing for the whole document.
  void AppendTo(std::string& out) const;

 private:
  const JsonLocation* parent_ = nullptr;
  std::string_view key_;
  std::size_t index_ = 0;
  bool isIndex_ = false;
};

}  // namespace engine
