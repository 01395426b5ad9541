#pragma once
// Names of operations that code runs by name.

#include <string>
#include <string_view>

namespace engine {

/// The name of an operation that code runs by name: a delayed call. A class declares one constant
/// for each such operation, registers the operation in its reflection table under that constant and
/// passes the same constant to ScheduleCall, CancelCall and IsCallScheduled, so the name is spelt
/// once and a misspelt constant does not compile. Only a constant expression makes one, and only of
/// a name an operation can have (letters, digits and underscores, not starting with a digit).
class OperationName {
 public:
  explicit consteval OperationName(const char* name) : name_(name) {
    if (!IsName(name_)) throw "an operation name is letters, digits and underscores, not starting with a digit";
  }

  constexpr std::string_view View() const { return name_; }
  constexpr operator std::string_view() const { return name_; }
  /// For the reflection table, whose entries own their names.
  operator std::string() const { return std::string(name_); }

 private:
  static constexpr bool IsName(std::string_view name) {
    if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return false;
    for (const char c : name) {
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (!letter && !(c >= '0' && c <= '9') && c != '_') return false;
    }
    return true;
  }

  std::string_view name_;
};

}  // namespace engine
