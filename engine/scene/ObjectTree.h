#pragma once
// The checked description of a forest of scene objects, read from a scene or template file, from
// which the objects themselves are made.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/ClassInfo.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Value.h"
#include "engine/core/Vector3.h"

namespace engine {

class SceneObject;

/// Objects with every parent before its children, each with its components, their field values and
/// their event bindings. References between objects of the tree are kept as indices, so the same
/// description can be made into objects any number of times. Everything in it has been checked
/// against the reflection tables: making objects from it cannot fail on content. The objects may
/// come from several files (a scene and the files it places): each object knows its source, so that
/// faults found later name the file and place where the object was written.
class ObjectTree {
 public:
  /// No object, no component, no parent.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  /// An object of this tree (component kNone) or one of its components; object kNone is null.
  struct Ref {
    std::size_t object = kNone;
    std::size_t component = kNone;
  };

  /// One field value. Object and component references (and arrays of them) are in `refs`, one per
  /// element; every other kind is complete in `value`.
  struct Setting {
    const FieldInfo* field = nullptr;
    std::size_t order = 0;  // the field's place in its class, bases first: fields are set in this order
    Value value;
    std::vector<Ref> refs;
    std::string overriddenAt;  // "FILE: POINTER" of the placement override that set it, if one did
  };

  /// One operation bound to an event of the component.
  struct Binding {
    const EventInfo* event = nullptr;
    Ref target;
    const OperationInfo* operation = nullptr;
    std::optional<Value> argument;
    Ref objectArgument;  // an operation taking a scene object: the argument's object
  };

  struct ComponentDesc {
    const ClassInfo* cls = nullptr;
    bool enabled = true;
    std::vector<Setting> values;      // set while objects are made
    std::vector<Setting> references;  // set once every object exists
    std::vector<Binding> bindings;
  };

  struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    std::vector<ComponentDesc> components;
    std::size_t parent = kNone;
    std::size_t siblingIndex = 0;  // place among its parent's children, or among the roots
    std::size_t firstChild = kNone;
    std::size_t nextSibling = kNone;
    std::size_t source = 0;  // the file it was written in: an index of AddSource, 0 the tree's own
  };

  /// A tree read from the file named `file` in messages. `rootPointer` names where the roots stand
  /// in it: "/objects" for a scene's array of roots (root i is "/objects/i"), or "/object" for a
  /// template's single root.
  explicit ObjectTree(std::string file, std::string rootPointer = "/objects", bool rootsAreArray = true);

  /// Registers another file whose single root, at "/object", is placed somewhere in this tree;
  /// returns the source index for Add.
  std::size_t AddSource(std::string file);
  /// Appends an object written in `source` as the last child of `parent` (kNone: as the last root);
  /// returns its index.
  std::size_t Add(std::string name, std::size_t parent, std::size_t source = 0);
  /// The object at `index`, which must be below Size().
  ObjectDesc& At(std::size_t index) { return objects_.at(index); }
  const ObjectDesc& At(std::size_t index) const { return objects_.at(index); }
  /// Number of objects, all depths.
  std::size_t Size() const { return objects_.size(); }
  /// The object at `path`, names joined by '/' starting at a root, or with `scope` at that object's
  /// own name; the first of equal names wins at each level. kNone when there is none.
  std::size_t Find(std::string_view path, std::size_t scope = kNone) const;
  /// The JSON Pointer of an object or, with a component index, of a component, in its own file.
  std::string PointerOf(std::size_t object, std::size_t component = kNone) const;
  /// Moves the object at `root` to `position`, and turns it to `rotation` when there is one; every
  /// object below it keeps its place (and facing) relative to it.
  void Move(std::size_t root, Vector3 position, const std::optional<Quaternion>& rotation);

  /// Makes objects [begin, end) with their components and plain field values. Each is added under its
  /// parent, which must be in `made` already; roots go to `addRoot`. `made` receives every new object
  /// at its index.
  void Create(std::size_t begin, std::size_t end, std::vector<SceneObject*>& made,
              const std::function<SceneObject&(std::unique_ptr<SceneObject>)>& addRoot) const;
  /// Sets the reference fields and binds the events of objects made by Create, once all exist.
  void Link(const std::vector<SceneObject*>& made) const;
  /// Asks every made component for the faults its field types cannot express; one message per fault,
  /// `FILE: POINTER: what is wrong`, at the component or at the placement override that set the field.
  std::vector<std::string> CheckContent(const std::vector<SceneObject*>& made) const;

 private:
  struct Source {
    std::string file;
    std::string rootPointer;
    bool rootsAreArray;
  };

  std::vector<Source> sources_;
  std::vector<ObjectDesc> objects_;
  std::vector<std::size_t> lastChild_;  // per object, for appending children in order
  std::size_t firstRoot_ = kNone;
  std::size_t lastRoot_ = kNone;
  std::size_t rootCount_ = 0;
};

}  // namespace engine
