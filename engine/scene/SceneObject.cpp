/*
 * Keeps the object tree and tells the engine when a change may alter which objects are active.
 * Ownership runs downward through children_ and components_, while parent_ and the root's scene_
 * lead back up to the scene and its engine. A change is stored first and then passed to
 * RefreshActivity, which may run callbacks. In a detached tree GetEngine gives null and that step
 * is skipped.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

// Components go before children so that a component's destructor can still see its subtree. Handles
// expire first: nothing may reach an object that is being freed.
SceneObject::~SceneObject() {
  alive_.reset();
  components_.clear();
  children_.clear();
}

Scene* SceneObject::GetScene() const {
  const SceneObject* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return root->scene_;
}

Engine* SceneObject::GetEngine() const {
  const Scene* scene = GetScene();
  return scene != nullptr ? scene->engine_ : nullptr;
}

bool SceneObject::IsTornDown() const {
  for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
    if (o->tornDown_) return true;
  }
  return false;
}

std::weak_ptr<const void> SceneObject::Liveness() const {
  // alive_ holds the strong reference behind the weak tokens, so they expire when the destructor
  // resets it. An object nobody asks about needs no allocation.
  if (!alive_) alive_ = std::make_shared<const bool>(true);
  return alive_;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A detached tree has no engine: it gets its callbacks when it joins a running scene.
  if (Engine* engine = GetEngine()) engine->RefreshActivity(*this);
}

SceneObject& SceneObject::CreateChild(std::string name) {
  return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  child->scene_ = nullptr;
  SceneObject& added = *children_.emplace_back(std::move(child));
  if (Engine* engine = GetEngine()) engine->RefreshActivity(added);
  return added;
}

void SceneObject::DetachFromParent() {
  Scene* scene = GetScene();
  if (parent_ == nullptr || scene == nullptr) return;
  auto& siblings = parent_->children_;
  const auto self = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy an object still running
  // this method. Until AddRoot stores it, `owned` keeps it alive.
  std::unique_ptr<SceneObject> owned = std::move(*self);
  siblings.erase(self);
  scene->AddRoot(std::move(owned));
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* node = this;
  // Each pass consumes one name: "a/b" finds "a", then "b" under it. Only the first child with a
  // matching name is followed, unlike the roots in Scene::Find, and an empty path gives this
  // object itself.
  while (!path.empty() && node != nullptr) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(node);
}

std::string SceneObject::Path() const {
  if (parent_ == nullptr) return name_;
  return parent_->Path() + "/" + name_;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
  component->object_ = this;
  Component& added = *components_.emplace_back(std::move(component));
  if (activeInHierarchy_) {
    Engine& engine = *GetEngine();  // active means in a running scene
    engine.PlaceAdded(*this, added);
    added.created_ = true;
    added.OnCreate();
    // OnCreate may have disabled the component, deactivated this object or already made the
    // component live, so the state is read afresh before Enter.
    if (added.enabled_ && activeInHierarchy_ && !added.live_) engine.Enter(added);
  }
  return added;
}

Component* SceneObject::GetComponent(const ClassInfo& cls) const {
  for (const auto& c : components_) {
    if (c->GetClass().IsA(cls)) return c.get();
  }
  return nullptr;
}

void SceneObject::MarkToSurviveLoads() {
  Engine* running = GetEngine();
  if (running == nullptr) return;  // a detached tree survives nothing; it is in no scene yet
  Engine& engine = *running;
  if (parent_ != nullptr) {
    engine.GetLog().Write("Only root objects can survive scene loads: " + Path());
    return;
  }
  Scene& persistent = engine.Scenes().Persistent();
  if (scene_ == nullptr || scene_ == &persistent || tornDown_) return;
  std::unique_ptr<SceneObject> taken = scene_->TakeRoot(*this);
  if (!taken) return;
  persistent.roots_.push_back(std::move(taken));
  // SwitchTo and TearDownScene compare this pointer with their own scene to skip roots that moved
  // away, so it must change together with the owning list.
  scene_ = &persistent;
  engine.RefreshActivity(*this);  // from a scene still being built it becomes active now
}

}  // namespace engine
