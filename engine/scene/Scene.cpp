/*
 * Owns the root objects of a scene and passes their ownership in and out. A tree enters through
 * AddRoot, which CreateRoot also uses, and leaves through TakeRoot. Lookups and counts start at
 * the roots and descend through their children.
 */
#include "engine/scene/Scene.h"

#include "engine/Engine.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex, Engine* engine)
    : name_(std::move(name)), buildIndex_(buildIndex), engine_(engine) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateRoot(std::string name) {
  return AddRoot(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
  root->parent_ = nullptr;
  root->scene_ = this;
  SceneObject& added = *roots_.emplace_back(std::move(root));
  // The tree is stored before this call, so callbacks can already find it. A scene still being
  // built skips the call; SwitchTo refreshes its roots later.
  if (running_ && engine_ != nullptr) engine_->RefreshActivity(added);
  return added;
}

SceneObject* Scene::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->Name() != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    // Root names may repeat: if "A/b" is not under the first "A", the next "A" is tried.
    if (SceneObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

namespace {
std::size_t CountTree(const SceneObject& object) {
  std::size_t n = 1;
  for (const auto& child : object.Children()) n += CountTree(*child);
  return n;
}
}  // namespace

std::size_t Scene::ObjectCount() const {
  std::size_t n = 0;
  for (const auto& root : roots_) n += CountTree(*root);
  return n;
}

std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject& root) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it) {
    if (it->get() == &root) {
      std::unique_ptr<SceneObject> taken = std::move(*it);
      roots_.erase(it);
      return taken;
    }
  }
  return nullptr;
}

}  // namespace engine
