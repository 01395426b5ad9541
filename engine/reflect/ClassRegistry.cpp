/*
 * Keeps the addresses of reflected classes and finds them by a linear search on their names.
 */
#include "engine/reflect/ClassRegistry.h"

#include <stdexcept>
#include <string>

#include "engine/reflect/ClassInfo.h"

namespace engine {

ClassRegistry& ClassRegistry::Global() {
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::Add(const ClassInfo& cls) {
  if (const ClassInfo* existing = Find(cls.Name())) {
    if (existing == &cls) return;
    throw std::logic_error("two reflected classes are named " + cls.Name());
  }
  // Only the address is kept, so the table must outlive the registry; the function-local statics
  // behind StaticClass do.
  classes_.push_back(&cls);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  for (const ClassInfo* cls : classes_) {
    if (cls->Name() == name) return cls;
  }
  return nullptr;
}

}  // namespace engine
