#pragma once
// Base of every class with a reflection table: components and data assets.

namespace engine {

class ClassInfo;

/// An object whose class can be looked up at run time.
class Reflected {
 public:
  virtual ~Reflected() = default;
  /// The table of the object's most derived class.
  virtual const ClassInfo& GetClass() const = 0;
};

}  // namespace engine

/// Declares the reflection hooks of a class; the table itself is defined beside the implementation
/// as `const engine::ClassInfo& Type::StaticClass()`. Leaves the access at public.
#define ENGINE_CLASS(Type)                                                   \
 public:                                                                     \
  static const ::engine::ClassInfo& StaticClass();                           \
  const ::engine::ClassInfo& GetClass() const override { return StaticClass(); }
