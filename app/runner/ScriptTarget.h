#pragma once
// The TARGET.MEMBER words of scripts, and the PATHs of objects they name.
//
// TARGET is a class name, meaning the live component of that class (an active one first), or
// PATH:Class, meaning the component of that class on the object at PATH. PATH is a path of object
// names from a root, looked up in the active scene and then among the objects that survive loads.

#include <string>
#include <string_view>

namespace engine {
struct FieldInfo;
struct OperationInfo;
class ClassInfo;
class ClassRegistry;
class Component;
class Engine;
class SceneObject;
}  // namespace engine

namespace app {

/// A parsed TARGET.MEMBER word.
class ScriptTarget {
 public:
  /// Reads `word`; throws ScriptError (Malformed) when it has no member or names no component class.
  static ScriptTarget Parse(std::string_view word, const engine::ClassRegistry& classes);

  const engine::ClassInfo& Class() const { return *class_; }
  /// The field or operation after the dot.
  const std::string& Member() const { return member_; }
  /// The member as a field, or as an operation; throws ScriptError (Malformed) when the class has none.
  const engine::FieldInfo& Field() const;
  const engine::OperationInfo& Operation() const;

  /// The component named now; throws ScriptError (Missing) when it is not there.
  engine::Component& Resolve(engine::Engine& engine) const;

  /// The object at `path` in the running scenes, or null.
  static engine::SceneObject* FindObject(engine::Engine& engine, std::string_view path);
  /// The object at `path`; throws ScriptError (Missing) when there is none.
  static engine::SceneObject& RequireObject(engine::Engine& engine, std::string_view path);
  /// The component of class `cls` on the object at `path`; throws ScriptError (Missing).
  static engine::Component& RequireComponent(engine::Engine& engine, std::string_view path,
                                             const engine::ClassInfo& cls);

 private:
  ScriptTarget() = default;

  std::string path_;  // empty: the live component of the class
  const engine::ClassInfo* class_ = nullptr;
  std::string member_;
};

}  // namespace app
