#pragma once
// The classes that content files may name.

#include <string_view>
#include <vector>

namespace engine {

class ClassInfo;

/// Reflected classes by name. Each layer registers its classes once at start-up; content files and
/// the headless runner look them up here.
class ClassRegistry {
 public:
  /// The process-wide registry.
  static ClassRegistry& Global();

  /// Adds a class; adding the same class again is harmless, another class of the same name is a
  /// programming error (std::logic_error).
  void Add(const ClassInfo& cls);
  /// Adds the classes T..., in order: a subsystem's list of the classes that content may name.
  template <class... T>
  void Add() {
    (Add(T::StaticClass()), ...);
  }
  /// The class named `name`, or null.
  const ClassInfo* Find(std::string_view name) const;
  /// Every class, in the order added.
  const std::vector<const ClassInfo*>& All() const { return classes_; }

 private:
  std::vector<const ClassInfo*> classes_;
};

/// Registers the engine's own component classes (widgets, audio, physics, ...).
void RegisterEngineClasses(ClassRegistry& registry);

}  // namespace engine
