/*
 * Turns a stored object tree into fresh scene objects: SetTree supplies the tree, Build creates
 * and links a detached copy, and Instantiate hands that copy to the engine. SetTree has to come
 * first, or building throws. The overload with a pose moves the copy while it is still detached,
 * so its callbacks already see the final position.
 */
#include "engine/TemplateObject.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/ObjectTree.h"
#include "engine/SceneObject.h"

namespace engine {

TemplateObject::TemplateObject(std::string name, std::string file)
    : name_(std::move(name)), file_(std::move(file)) {}

TemplateObject::~TemplateObject() = default;

void TemplateObject::SetTree(ObjectTree tree) { tree_ = std::make_unique<ObjectTree>(std::move(tree)); }

std::unique_ptr<SceneObject> TemplateObject::Build() const { return Build(nullptr); }

std::unique_ptr<SceneObject> TemplateObject::Build(std::vector<std::string>* problems) const {
  if (!tree_ || tree_->Size() == 0) throw std::logic_error("template " + name_ + " was not loaded");
  std::unique_ptr<SceneObject> root;
  std::vector<SceneObject*> made;
  // The callback takes ownership and keeps a single object; a second call would destroy the first.
  tree_->Create(0, tree_->Size(), made, [&root](std::unique_ptr<SceneObject> object) -> SceneObject& {
    root = std::move(object);
    return *root;
  });
  tree_->Link(made);
  if (problems != nullptr) {
    for (std::string& p : tree_->CheckContent(made)) problems->push_back(file_ + ": " + p);
  }
  return root;
}

SceneObject& TemplateObject::Instantiate(Engine& engine) const { return engine.Instantiate(Build()); }

namespace {

// Transforms are world-space with no parent, so moving a copy means moving every object in it.
void Place(SceneObject& object, Vector3 fromOrigin, Vector3 toOrigin, Quaternion turn) {
  // With no turn, moving the origin from x = 1 to x = 5 takes an object at x = 3 to x = 7.
  object.transform.position = toOrigin + turn * (object.transform.position - fromOrigin);
  object.transform.rotation = (turn * object.transform.rotation).Normalized();
  for (const auto& child : object.Children()) Place(*child, fromOrigin, toOrigin, turn);
}

}  // namespace

SceneObject& TemplateObject::Instantiate(Engine& engine, Vector3 position, Quaternion rotation) const {
  std::unique_ptr<SceneObject> root = Build();
  rotation = rotation.Normalized();
  // The rotation from the template's root pose to the requested one: a root stored at 30 degrees
  // and asked for 90 about the same axis turns its descendants by 60.
  const Quaternion turn = rotation * root->transform.rotation.Inverse();
  // Children go first, because Place measures them from the root's old position.
  for (const auto& child : root->Children()) Place(*child, root->transform.position, position, turn);
  root->transform.position = position;
  root->transform.rotation = rotation;
  return engine.Instantiate(std::move(root));
}

}  // namespace engine
