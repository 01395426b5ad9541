/*
 * Turns a script word into a component class, a member name and an optional object path, and later
 * finds the live component they mean. The class and member are checked against the reflection
 * data, which needs no running scene, and fail as Malformed. Objects and components are searched
 * in the scenes at the moment of the call and fail as Missing, an error that a waiting line can
 * ride out.
 */
#include "app/runner/ScriptTarget.h"

#include "app/runner/ScriptError.h"
#include "app/runner/ScriptText.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/scene/Component.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace app {

// Splits the word and checks its class. "Door.1:Lamp.on" gives the path "Door.1", the class Lamp
// and the member "on"; without a colon the whole word is Class.member.
ScriptTarget ScriptTarget::Parse(std::string_view word, const engine::ClassRegistry& classes) {
  // Class names hold neither ':' nor '.', so the last ':' ends the path and the next '.' the class;
  // object names may then contain dots.
  const std::size_t colon = word.rfind(':');
  const std::string_view path = colon == std::string_view::npos ? std::string_view() : word.substr(0, colon);
  const std::string_view rest = colon == std::string_view::npos ? word : word.substr(colon + 1);
  const std::size_t dot = rest.find('.');
  // Refuses "Lamp", ".on", "Lamp." and ":Lamp.on". The last one must not pass as an empty path,
  // because Resolve takes that to mean any live component of the class.
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size() ||
      (colon != std::string_view::npos && path.empty())) {
    throw ScriptError(ScriptError::Kind::Malformed,
                      "expected Class.member or PATH:Class.member, got " + ScriptText::Mention(word));
  }
  const std::string_view className = rest.substr(0, dot);
  const engine::ClassInfo* cls = classes.Find(className);
  if (cls == nullptr)
    throw ScriptError(ScriptError::Kind::Malformed, "unknown class " + ScriptText::Mention(className));
  if (!cls->IsA(engine::Component::StaticClass())) {
    throw ScriptError(ScriptError::Kind::Malformed,
                      ScriptText::Mention(className) + " is not a component class");
  }
  // The member is not looked up yet, since it may be a field or an operation; the caller settles
  // that with Field or Operation. Path and member are copied, so the target does not depend on the
  // script's word.
  ScriptTarget target;
  target.path_ = std::string(path);
  target.class_ = cls;
  target.member_ = std::string(rest.substr(dot + 1));
  return target;
}

const engine::FieldInfo& ScriptTarget::Field() const {
  const engine::FieldInfo* field = class_->FindField(member_);
  if (field == nullptr)
    throw ScriptError(ScriptError::Kind::Malformed,
                      class_->Name() + " has no field " + ScriptText::Mention(member_));
  return *field;
}

const engine::OperationInfo& ScriptTarget::Operation() const {
  const engine::OperationInfo* op = class_->FindOperation(member_);
  if (op == nullptr)
    throw ScriptError(ScriptError::Kind::Malformed,
                      class_->Name() + " has no operation " + ScriptText::Mention(member_));
  return *op;
}

// Searches anew on each call and keeps no pointer, so one target stays usable while scenes load
// and unload between frames.
engine::Component& ScriptTarget::Resolve(engine::Engine& engine) const {
  if (!path_.empty()) return RequireComponent(engine, path_, *class_);
  engine::Component* live = engine.FindLive(*class_, true);
  if (live == nullptr)
    throw ScriptError(ScriptError::Kind::Missing, "no " + class_->Name() + " component is loaded");
  return *live;
}

engine::SceneObject* ScriptTarget::FindObject(engine::Engine& engine, std::string_view path) {
  if (path.empty()) return nullptr;
  engine::SceneManager& scenes = engine.Scenes();
  // An object in the active scene hides a persistent one at the same path.
  if (engine::SceneObject* found = scenes.Active().Find(path)) return found;
  return scenes.Persistent().Find(path);
}

engine::SceneObject& ScriptTarget::RequireObject(engine::Engine& engine, std::string_view path) {
  engine::SceneObject* object = FindObject(engine, path);
  if (object == nullptr)
    throw ScriptError(ScriptError::Kind::Missing, "no object at " + ScriptText::Mention(path));
  return *object;
}

engine::Component& ScriptTarget::RequireComponent(engine::Engine& engine, std::string_view path,
                                                  const engine::ClassInfo& cls) {
  // A missing object throws inside RequireObject, so the message below is about an object that
  // exists but lacks the component.
  engine::Component* component = RequireObject(engine, path).GetComponent(cls);
  if (component == nullptr) {
    throw ScriptError(ScriptError::Kind::Missing,
                      ScriptText::Mention(path) + " has no " + cls.Name() + " component");
  }
  return *component;
}

}  // namespace app
