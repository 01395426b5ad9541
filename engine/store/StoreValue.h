#pragma once
// One value of the persistent key-value store: a 32-bit int, a 32-bit float or a text.

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

namespace engine {

/// A stored value; the type travels with it, since a key holds exactly one type.
class StoreValue {
 public:
  /// The type tag; the numbers are what the profile file stores, so never renumber them.
  enum class Type : std::uint8_t { Int = 1, Float = 2, String = 3 };

  explicit StoreValue(std::int32_t v) : value(v) {}
  explicit StoreValue(float v) : value(v) {}
  explicit StoreValue(std::string v) : value(std::move(v)) {}

  /// Which of the three types this value holds.
  Type GetType() const noexcept { return static_cast<Type>(value.index() + 1); }

  /// The held value, or null when it holds another type.
  const std::int32_t* AsInt() const noexcept { return std::get_if<std::int32_t>(&value); }
  const float* AsFloat() const noexcept { return std::get_if<float>(&value); }
  const std::string* AsString() const noexcept { return std::get_if<std::string>(&value); }

  /// "int", "float" or "string", for listings.
  std::string_view TypeName() const noexcept {
    switch (GetType()) {
      case Type::Int:
        return "int";
      case Type::Float:
        return "float";
      case Type::String:
        return "string";
    }
    return "?";
  }

  /// The value as text for listings; floats print in their shortest form that reads back exactly.
  std::string ToText() const {
    if (const std::string* s = AsString()) return *s;
    std::array<char, 32> buffer{};
    const auto [end, ec] = AsInt() ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), *AsInt())
                                   : std::to_chars(buffer.data(), buffer.data() + buffer.size(), *AsFloat());
    return ec == std::errc{} ? std::string(buffer.data(), end) : std::string();
  }

  /// Same type and same value; floats compare by bit pattern, so NaN equals itself and -0 differs
  /// from 0: that is what "unchanged" means for a value that must read back bit-identical.
  friend bool operator==(const StoreValue& a, const StoreValue& b) noexcept {
    if (a.GetType() != b.GetType()) return false;
    if (const float* f = a.AsFloat()) {
      return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(*b.AsFloat());
    }
    return a.value == b.value;
  }

 private:
  std::variant<std::int32_t, float, std::string> value;
};

}  // namespace engine
