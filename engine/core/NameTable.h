#pragma once
// Enumerations named by a table of words: the first word names the value 0, and so on.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The names of an enumeration whose values run from 0 to N - 1.
template <class E, std::size_t N>
class NameTable {
 public:
  constexpr explicit NameTable(std::array<std::string_view, N> names) : names_(names) {}

  /// The name of `value`; empty for a value outside the table.
  constexpr std::string_view Name(E value) const {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names_[index] : std::string_view();
  }
  /// The value named exactly `name`, or nullopt.
  constexpr std::optional<E> Find(std::string_view name) const {
    for (std::size_t i = 0; i < N; ++i) {
      if (names_[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
  }
  /// Every name in order, with `separator` between them.
  std::string Join(std::string_view separator) const {
    std::string joined;
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) joined += separator;
      joined += names_[i];
    }
    return joined;
  }

 private:
  std::array<std::string_view, N> names_;
};

}  // namespace engine
