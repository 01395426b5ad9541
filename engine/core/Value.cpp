/*
 * Tells which kind a Value holds by the position of its variant alternative, and turns kinds into
 * words for messages.
 */
#include "engine/core/Value.h"

namespace engine {

std::string_view KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::None:
      return "nothing";
    case ValueKind::Bool:
      return "bool";
    case ValueKind::Int:
      return "int";
    case ValueKind::Float:
      return "float";
    case ValueKind::String:
      return "string";
    case ValueKind::Vector:
      return "vector";
    case ValueKind::Object:
      return "scene object";
    case ValueKind::Component:
      return "component";
    case ValueKind::Template:
      return "template";
    case ValueKind::Asset:
      return "data asset";
    case ValueKind::Array:
      return "array";
  }
  // Reached only for a number that names no enumerator; without a default label, compilers can
  // warn when a new kind lacks a case.
  return "?";
}

// A Vector3 is alternative 5 and ValueKind::Vector is 5; reordering either list alone would still
// compile but report wrong kinds.
ValueKind Value::Kind() const { return static_cast<ValueKind>(data.index()); }

}  // namespace engine
