/*
 * Answers by-name lookups by walking from a class up through its bases, so an entry in a derived
 * class hides a base entry of the same name. The pointers returned point into the tables' own
 * vectors, so adding another entry of that kind to a table may invalidate them.
 */
#include "engine/reflect/ClassInfo.h"

#include "engine/reflect/Reflected.h"

namespace engine {

ClassInfo::ClassInfo(std::string name, const ClassInfo* base, Factory factory)
    : name_(std::move(name)), base_(base), factory_(factory) {}

bool ClassInfo::IsA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    // Classes are compared by address, so a second table with the same name counts as a different
    // class.
    if (c == &other) return true;
  }
  return false;
}

const FieldInfo* ClassInfo::FindField(std::string_view name) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    for (const FieldInfo& f : c->fields_) {
      if (f.name == name) return &f;
    }
  }
  return nullptr;
}

const OperationInfo* ClassInfo::FindOperation(std::string_view name) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    for (const OperationInfo& op : c->operations_) {
      if (op.name == name) return &op;
    }
  }
  return nullptr;
}

const EventInfo* ClassInfo::FindEvent(std::string_view name) const {
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) {
    for (const EventInfo& e : c->events_) {
      if (e.name == name) return &e;
    }
  }
  return nullptr;
}

// Gathers the chain from derived to root, then walks it backwards. Unlike FindField it hides
// nothing: a name declared at two levels appears twice.
std::vector<const FieldInfo*> ClassInfo::AllFields() const {
  std::vector<const ClassInfo*> chain;
  for (const ClassInfo* c = this; c != nullptr; c = c->base_) chain.push_back(c);
  std::vector<const FieldInfo*> all;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const FieldInfo& f : (*it)->fields_) all.push_back(&f);
  }
  return all;
}

std::unique_ptr<Reflected> ClassInfo::Create() const { return factory_ ? factory_() : nullptr; }

}  // namespace engine
