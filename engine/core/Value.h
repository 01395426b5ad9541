#pragma once
// A field or argument value as the reflection tables, scene files and the headless runner see it.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

class SceneObject;
class Component;
class TemplateObject;
class DataAsset;

/// What a reflected field holds or an operation takes.
enum class ValueKind : std::uint8_t {
  None,  // no value: an operation without argument or result
  Bool,
  Int,    // 32-bit signed; enumerations too
  Float,  // 32-bit
  String,
  Vector,     // a Vector3
  Object,     // a scene object
  Component,  // a component of a given class
  Template,   // a template object
  Asset,      // a data asset of a given class
  Array,      // an array of one element kind
};

/// Lower-case name of a kind, for messages ("int", "scene object", ...).
std::string_view KindName(ValueKind kind);

struct Value;
using ValueArray = std::vector<Value>;

/// One value of any kind; references are non-owning.
struct Value {
  // The alternatives stand in the order of ValueKind.
  std::variant<std::monostate, bool, std::int32_t, float, std::string, Vector3, SceneObject*, Component*,
               const TemplateObject*, const DataAsset*, ValueArray>
      data;

  Value() = default;
  Value(bool v) : data(v) {}
  Value(std::int32_t v) : data(v) {}
  Value(float v) : data(v) {}
  Value(std::string v) : data(std::move(v)) {}
  Value(const char* v) : data(std::string(v)) {}
  Value(Vector3 v) : data(v) {}
  Value(SceneObject* v) : data(v) {}
  Value(Component* v) : data(v) {}
  Value(const TemplateObject* v) : data(v) {}
  Value(const DataAsset* v) : data(v) {}
  Value(ValueArray v) : data(std::move(v)) {}

  friend bool operator==(const Value&, const Value&) = default;

  /// The kind this value holds.
  ValueKind Kind() const;
  /// The held value of type T, or `fallback` when it holds another type.
  template <class T>
  T Or(T fallback) const {
    if (const T* held = std::get_if<T>(&data)) return *held;
    return fallback;
  }
};

}  // namespace engine
