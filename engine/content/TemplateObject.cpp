#include "engine/content/TemplateObject.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/ObjectTree.h"
#include "engine/scene/SceneObject.h"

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
  tree_->Create(0, tree_->Size(), made, [&root](std::unique_ptr<SceneObject> object) -> SceneObject& {
    root = std::move(object);
    return *root;
  });
  tree_->Link(made);
  if (problems != nullptr) {
    for (std::string& p : tree_->CheckContent(made)) problems->push_back(std::move(p));
  }
  return root;
}

namespace {

// A component whose creation creates its own template would recurse until the stack runs out;
// past this depth the copy is made empty instead, with a line in the log.
constexpr int kMaxNesting = 32;
int nesting = 0;

// Counts the templates being instantiated inside one another while a copy joins the scene.
class NestingGuard {
 public:
  NestingGuard() { ++nesting; }
  ~NestingGuard() { --nesting; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

std::unique_ptr<SceneObject> BuildGuarded(const TemplateObject& source, Engine& engine) {
  if (nesting < kMaxNesting) return source.Build();
  engine.GetLog().Write("Template '" + source.Name() + "' instantiates itself while it is being created; " +
                        "the copy at depth " + std::to_string(kMaxNesting) + " is left empty");
  auto empty = std::make_unique<SceneObject>(source.Name());
  empty->SetActive(false);
  return empty;
}

}  // namespace

SceneObject& TemplateObject::Instantiate(Engine& engine) const {
  NestingGuard guard;
  return engine.Instantiate(BuildGuarded(*this, engine));
}

namespace {

// Transforms are world-space with no parent, so moving a copy means moving every object in it.
void Place(SceneObject& object, Vector3 fromOrigin, Vector3 toOrigin, Quaternion turn) {
  object.transform.position = toOrigin + turn * (object.transform.position - fromOrigin);
  object.transform.rotation = (turn * object.transform.rotation).Normalized();
  for (const auto& child : object.Children()) Place(*child, fromOrigin, toOrigin, turn);
}

}  // namespace

SceneObject& TemplateObject::Instantiate(Engine& engine, Vector3 position, Quaternion rotation) const {
  NestingGuard guard;
  std::unique_ptr<SceneObject> root = BuildGuarded(*this, engine);
  rotation = rotation.Normalized();
  const Quaternion turn = rotation * root->transform.rotation.Inverse();
  for (const auto& child : root->Children()) Place(*child, root->transform.position, position, turn);
  root->transform.position = position;
  root->transform.rotation = rotation;
  return engine.Instantiate(std::move(root));
}

}  // namespace engine
