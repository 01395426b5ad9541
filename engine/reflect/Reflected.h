#pragma once
// Base of every class with a reflection table: components and data assets.

#include <string>
#include <vector>

namespace engine {

class ClassInfo;

/// An object whose class can be looked up at run time.
class Reflected {
 public:
  virtual ~Reflected() = default;
  /// The table of the object's most derived class.
  virtual const ClassInfo& GetClass() const = 0;
  /// Called by the content loader once fields and references are set: adds one message per
  /// problem that the field types alone cannot catch (arrays of unequal length, an empty list
  /// that must not be). A message starts with the JSON path below this object's node
  /// ("/fields/levelHints: ..."); the loader puts the file and the node's path in front.
  virtual void CheckContent(std::vector<std::string>& /*problems*/) const {}
};

}  // namespace engine

/// Declares the reflection hooks of a class; the table itself is defined beside the implementation
/// as `const engine::ClassInfo& Type::StaticClass()`. Leaves the access at public.
#define ENGINE_CLASS(Type)                         \
 public:                                           \
  static const ::engine::ClassInfo& StaticClass(); \
  const ::engine::ClassInfo& GetClass() const override { return StaticClass(); }
