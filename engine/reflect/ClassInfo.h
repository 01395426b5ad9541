#pragma once
// Run-time description of a reflected class: its fields and its named operations.
//
// Scene files set fields by name, widget events and delayed calls run operations by name, and the
// headless runner reads and writes fields through the same table. Tables are built once, with
// ClassBuilder, beside each class's implementation.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Reflected;
class ClassInfo;
class BoundEvent;

/// One field: its name, what it holds, and how to read and write it on an instance.
struct FieldInfo {
  std::string name;
  ValueKind kind = ValueKind::None;     // Array for arrays
  ValueKind element = ValueKind::None;  // arrays: the kind of every element
  const ClassInfo* refClass = nullptr;  // component and asset references: the class they must be
  bool namesSprite = false;             // a string naming a sprite of the content folder
  std::function<Value(const Reflected&)> get;
  std::function<void(Reflected&, const Value&)> set;  // the value is already of the right kind

  /// The kind of one value (the element kind for arrays).
  ValueKind ScalarKind() const { return kind == ValueKind::Array ? element : kind; }
};

/// One named operation: at most one argument, an optional result.
struct OperationInfo {
  std::string name;
  ValueKind argument = ValueKind::None;  // None, Bool, Int, Float, String or Object
  ValueKind result = ValueKind::None;    // None, Bool, Int, Float or String
  std::function<Value(Reflected&, const Value&)> invoke;
};

/// One event that scene files bind to operations, with the kind of payload it is raised with.
struct EventInfo {
  std::string name;
  ValueKind payload = ValueKind::None;
  std::function<BoundEvent&(Reflected&)> access;
};

/// A reflected class.
class ClassInfo {
 public:
  using Factory = std::unique_ptr<Reflected> (*)();

  ClassInfo(std::string name, const ClassInfo* base, Factory factory);

  /// The class's name as scene files spell it.
  const std::string& Name() const { return name_; }
  /// The reflected base class, or null at the root.
  const ClassInfo* Base() const { return base_; }
  /// True when this class is `other` or derives from it.
  bool IsA(const ClassInfo& other) const;

  /// A field of this class or of a base, or null.
  const FieldInfo* FindField(std::string_view name) const;
  /// An operation of this class or of a base, or null.
  const OperationInfo* FindOperation(std::string_view name) const;
  /// This class's own fields, in declaration order (bases not included).
  const std::vector<FieldInfo>& OwnFields() const { return fields_; }
  /// Every field, bases first.
  std::vector<const FieldInfo*> AllFields() const;
  /// This class's own operations.
  const std::vector<OperationInfo>& OwnOperations() const { return operations_; }
  /// An event of this class or of a base, or null.
  const EventInfo* FindEvent(std::string_view name) const;

  /// True for concrete classes that scene files may create.
  bool CanCreate() const { return factory_ != nullptr; }
  /// A new default-constructed instance; null when the class is abstract.
  std::unique_ptr<Reflected> Create() const;

  void AddField(FieldInfo field) { fields_.push_back(std::move(field)); }
  /// Marks the field added last as one naming a sprite.
  void MarkSpriteField() { fields_.back().namesSprite = true; }
  void AddOperation(OperationInfo operation) { operations_.push_back(std::move(operation)); }
  void AddEvent(EventInfo event) { events_.push_back(std::move(event)); }
  void SetFactory(Factory factory) { factory_ = factory; }

 private:
  std::string name_;
  const ClassInfo* base_;
  Factory factory_;
  std::vector<FieldInfo> fields_;
  std::vector<OperationInfo> operations_;
  std::vector<EventInfo> events_;
};

}  // namespace engine
