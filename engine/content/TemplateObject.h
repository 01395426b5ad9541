#pragma once
// Template objects: stored object trees from content/templates, from which scene objects are made.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class Engine;
class ObjectTree;
class SceneObject;

/// One template: an object with its components, field values, event bindings and children, checked
/// when the content library loaded it. References between its objects point into each new copy.
/// Templates belong to the content library and are shared by every scene.
class TemplateObject {
 public:
  /// An empty template named `name`, read from the file named `file`.
  TemplateObject(std::string name, std::string file);
  TemplateObject(const TemplateObject&) = delete;
  TemplateObject& operator=(const TemplateObject&) = delete;
  ~TemplateObject();

  /// The template's name, as references in content files spell it.
  const std::string& Name() const { return name_; }
  /// The file it was read from, as messages name it.
  const std::string& File() const { return file_; }

  /// A new detached copy of the tree, every field and event binding set; no callback has run.
  std::unique_ptr<SceneObject> Build() const;
  /// A copy added to the active scene where the template places it; its callbacks run at once.
  SceneObject& Instantiate(Engine& engine) const;
  /// A copy whose root stands at `position` facing `rotation`; the other objects keep their place
  /// and facing relative to the root.
  SceneObject& Instantiate(Engine& engine, Vector3 position, Quaternion rotation) const;

 private:
  friend class ContentLibrary;

  // Takes the checked tree; until then the template cannot be built.
  void SetTree(ObjectTree tree);
  // Builds a copy and appends the faults its components report about their own fields.
  std::unique_ptr<SceneObject> Build(std::vector<std::string>* problems) const;

  std::string name_;
  std::string file_;
  std::unique_ptr<ObjectTree> tree_;
};

}  // namespace engine
