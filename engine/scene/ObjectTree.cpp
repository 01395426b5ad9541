/*
 * Stores a forest of object descriptions in one vector, linked by indices, and turns it into scene
 * objects in two steps. Create builds objects and sets plain values, recording each result in
 * `made` at its description's index; Link then uses those indices to fill in references and event
 * bindings, which may point forward in the tree. CheckContent walks the same pairing of
 * description and object to give each problem a file and pointer. All three therefore depend on
 * `made` and the component lists matching the descriptions.
 */
#include "engine/scene/ObjectTree.h"

#include <stdexcept>

#include "engine/reflect/BoundEvent.h"
#include "engine/scene/Component.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ObjectTree::ObjectTree(std::string file, std::string rootPointer, bool rootsAreArray) {
  sources_.push_back({std::move(file), std::move(rootPointer), rootsAreArray});
}

std::size_t ObjectTree::AddSource(std::string file) {
  sources_.push_back({std::move(file), "/object", false});
  return sources_.size() - 1;
}

std::size_t ObjectTree::Add(std::string name, std::size_t parent, std::size_t source) {
  const std::size_t index = objects_.size();
  ObjectDesc& desc = objects_.emplace_back();
  desc.name = std::move(name);
  desc.parent = parent;
  desc.source = source;
  lastChild_.push_back(kNone);
  // `last` refers into `lastChild_` or to `lastRoot_`, so the push_back above has to come first:
  // growing the vector afterwards could leave the reference dangling.
  std::size_t& last = parent == kNone ? lastRoot_ : lastChild_.at(parent);
  if (last == kNone) {
    (parent == kNone ? firstRoot_ : objects_.at(parent).firstChild) = index;
    desc.siblingIndex = 0;
  } else {
    objects_[last].nextSibling = index;
    desc.siblingIndex = objects_[last].siblingIndex + 1;
  }
  last = index;
  if (parent == kNone) ++rootCount_;
  return index;
}

// Each pass of the loop matches one name, then steps down to the first child of the match. There
// is no backtracking: if the first "A" lacks a child "B", "A/B" yields kNone even when a later
// sibling "A" has one.
std::size_t ObjectTree::Find(std::string_view path, std::size_t scope) const {
  std::size_t candidate = scope == kNone ? firstRoot_ : scope;
  bool siblings = scope == kNone;  // a scope is one object: its siblings are outside it
  std::size_t found = kNone;
  while (true) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    found = kNone;
    for (std::size_t i = candidate; i != kNone; i = siblings ? objects_[i].nextSibling : kNone) {
      if (objects_[i].name == name) {
        found = i;
        break;
      }
    }
    if (found == kNone || slash == std::string_view::npos) return found;
    path.remove_prefix(slash + 1);
    candidate = objects_[found].firstChild;
    siblings = true;
  }
}

std::string ObjectTree::PointerOf(std::size_t object, std::size_t component) const {
  // Up to the root of the object's own file: a placed file's root stands at "/object" in it.
  std::vector<std::size_t> chain;
  const std::size_t source = objects_.at(object).source;
  // The climb stops where the source changes, so a placed object's pointer starts at its own
  // file's root and not at the scene's.
  for (std::size_t i = object; i != kNone && objects_.at(i).source == source; i = objects_[i].parent) {
    chain.push_back(i);
  }
  const Source& from = sources_.at(source);
  std::string out = from.rootPointer;
  // The chain was gathered from the bottom up, so it is read in reverse. Component 0 of child 1 of
  // scene root 2 gives "/objects/2/children/1/components/0"; child 3 of a placed root gives
  // "/object/children/3", with no index for the single root.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const bool root = it == chain.rbegin();
    if (!root) out += "/children";
    if (!root || from.rootsAreArray) {
      out += '/';
      out += std::to_string(objects_[*it].siblingIndex);
    }
  }
  if (component != kNone) {
    out += "/components/";
    out += std::to_string(component);
  }
  return out;
}

void ObjectTree::Move(std::size_t root, Vector3 position, const std::optional<Quaternion>& rotation) {
  ObjectDesc& top = objects_.at(root);
  const Vector3 origin = top.position;
  // Without a turn, positions only shift: the sums are exact wherever the file's numbers are.
  std::optional<Quaternion> turn;
  // The turn that takes the old rotation to the new one. It must be computed while `top.rotation`
  // still holds the old value.
  if (rotation) turn = rotation->Normalized() * top.rotation.Inverse();
  std::vector<std::size_t> pending;
  // Descriptions hold positions in the same space as the root's, not relative to a parent, so
  // every descendant needs updating. Moving the root from x = 1 to x = 5 takes a descendant at x =
  // 3 to x = 7.
  for (std::size_t child = top.firstChild; child != kNone; child = objects_[child].nextSibling) {
    pending.push_back(child);
  }
  while (!pending.empty()) {
    ObjectDesc& desc = objects_[pending.back()];
    pending.pop_back();
    if (turn) {
      desc.position = position + *turn * (desc.position - origin);
      desc.rotation = (*turn * desc.rotation).Normalized();
    } else {
      desc.position = position + (desc.position - origin);
    }
    for (std::size_t child = desc.firstChild; child != kNone; child = objects_[child].nextSibling) {
      pending.push_back(child);
    }
  }
  top.position = position;
  if (rotation) top.rotation = rotation->Normalized();
}

void ObjectTree::Create(std::size_t begin, std::size_t end, std::vector<SceneObject*>& made,
                        const std::function<SceneObject&(std::unique_ptr<SceneObject>)>& addRoot) const {
  // Sized for the whole tree and not just the range, so that successive calls can share `made` and
  // find parents created by earlier ones.
  if (made.size() < objects_.size()) made.resize(objects_.size(), nullptr);
  for (std::size_t i = begin; i < end && i < objects_.size(); ++i) {
    const ObjectDesc& desc = objects_[i];
    auto object = std::make_unique<SceneObject>(desc.name);
    object->SetTag(desc.tag);
    object->SetActive(desc.active);
    object->transform.position = desc.position;
    object->transform.rotation = desc.rotation;
    for (const ComponentDesc& c : desc.components) {
      std::unique_ptr<Reflected> instance = c.cls->Create();
      if (dynamic_cast<Component*>(instance.get()) == nullptr) {
        throw std::logic_error("class " + c.cls->Name() + " made something that is not a component");
      }
      std::unique_ptr<Component> component(static_cast<Component*>(instance.release()));
      // Plain values and the enabled flag are set before the component is attached; reference
      // fields wait for Link, since their targets may not exist yet.
      for (const Setting& s : c.values) s.field->set(*component, s.value);
      component->SetEnabled(c.enabled);
      object->AddComponent(std::move(component));
    }
    SceneObject* parent = desc.parent == kNone ? nullptr : made.at(desc.parent);
    // A null entry means the parent's index has not been created yet, which happens when ranges
    // are made out of order.
    if (desc.parent != kNone && parent == nullptr) throw std::logic_error("object tree made out of order");
    made[i] = parent != nullptr ? &parent->AddChild(std::move(object)) : &addRoot(std::move(object));
  }
}

namespace {

Component* ComponentAt(const std::vector<SceneObject*>& made, const ObjectTree::Ref& ref) {
  const auto& components = made.at(ref.object)->Components();
  // The index comes from the description, so an object's component list must still have the order
  // in which Create added them.
  if (ref.component >= components.size()) throw std::logic_error("component reference out of range");
  return components[ref.component].get();
}

Value Resolve(const std::vector<SceneObject*>& made, const ObjectTree::Ref& ref, ValueKind kind) {
  // Even a null reference carries a pointer type in its Value, chosen by the kind of the field or
  // argument.
  if (ref.object == ObjectTree::kNone) {
    return kind == ValueKind::Object ? Value(static_cast<SceneObject*>(nullptr))
                                     : Value(static_cast<Component*>(nullptr));
  }
  if (kind == ValueKind::Object) return Value(made.at(ref.object));
  return Value(ComponentAt(made, ref));
}

}  // namespace

void ObjectTree::Link(const std::vector<SceneObject*>& made) const {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const ObjectDesc& desc = objects_[i];
    for (std::size_t j = 0; j < desc.components.size(); ++j) {
      const ComponentDesc& c = desc.components[j];
      if (c.references.empty() && c.bindings.empty()) continue;
      Component& component = *ComponentAt(made, {i, j});
      for (const Setting& s : c.references) {
        const ValueKind kind = s.field->ScalarKind();
        // Null elements are kept, so array positions match the description, and an empty list sets
        // an empty array. A single reference field with no refs is left untouched.
        if (s.field->kind == ValueKind::Array) {
          ValueArray items;
          items.reserve(s.refs.size());
          for (const Ref& ref : s.refs) items.push_back(Resolve(made, ref, kind));
          s.field->set(component, Value(std::move(items)));
        } else if (!s.refs.empty()) {
          s.field->set(component, Resolve(made, s.refs.front(), kind));
        }
      }
      for (const Binding& b : c.bindings) {
        // Works on a copy: the description is const and can be linked again, while an object
        // argument must resolve to this particular set of made objects.
        std::optional<Value> argument = b.argument;
        if (argument && b.operation->argument == ValueKind::Object) {
          argument = Resolve(made, b.objectArgument, ValueKind::Object);
        }
        b.event->access(component).Bind(*ComponentAt(made, b.target), *b.operation, std::move(argument));
      }
    }
  }
}

namespace {

// The placement override that set the field a problem is about ("/fields/NAME..." by the
// CheckContent contract), or null when the object's own file set it.
const ObjectTree::Setting* Overriding(const ObjectTree::ComponentDesc& desc, std::string_view problem) {
  constexpr std::string_view kFields = "/fields/";
  if (problem.substr(0, kFields.size()) != kFields) return nullptr;
  problem.remove_prefix(kFields.size());
  // The name ends at the first '/' or ':', so "/fields/points/2: bad" and "/fields/points: bad"
  // both give "points".
  const std::string_view field = problem.substr(0, problem.find_first_of("/:"));
  for (const auto* settings : {&desc.values, &desc.references}) {
    for (const ObjectTree::Setting& s : *settings) {
      if (!s.overriddenAt.empty() && s.field->name == field) return &s;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> ObjectTree::CheckContent(const std::vector<SceneObject*>& made) const {
  std::vector<std::string> messages;
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const auto& components = made.at(i)->Components();
    for (std::size_t j = 0; j < components.size(); ++j) {
      problems.clear();
      components[j]->CheckContent(problems);
      const ComponentDesc& desc = objects_[i].components.at(j);
      for (const std::string& p : problems) {
        if (const Setting* s = Overriding(desc, p)) {
          // The override's location replaces "/fields/NAME" and the rest is kept:
          // "/fields/points/2: bad" with an override at "F: /p" becomes "F: /p/2: bad".
          messages.push_back(s->overriddenAt + p.substr(std::string_view("/fields/").size() + s->field->name.size()));
        } else {
          messages.push_back(sources_[objects_[i].source].file + ": " + PointerOf(i, j) + p);
        }
      }
    }
  }
  return messages;
}

}  // namespace engine
