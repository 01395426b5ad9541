#pragma once
// Scene objects: the nodes of a scene's tree. Each owns its children and its components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Engine;
class Scene;

/// A named, tagged node with a transform, an active flag, children and components.
///
/// An object is active in the hierarchy when it and every parent are active and its scene is the
/// running one; only then do its components get callbacks. A tree built outside a running scene
/// (while a scene loads, or a template being instantiated) gets its callbacks when it joins one.
class SceneObject {
 public:
  /// A root of no scene yet; give it to Scene::AddRoot or Engine::Instantiate.
  explicit SceneObject(std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  /// True when the tag is `tag`.
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  /// Position and rotation in the world.
  Transform transform;

  /// The object's own flag.
  bool ActiveSelf() const { return activeSelf_; }
  /// True when it and every parent are active and its scene is running.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Sets the own flag; cascades enable and disable callbacks through the subtree.
  void SetActive(bool active);

  /// The parent, or null for a root.
  SceneObject* Parent() const { return parent_; }
  /// The scene this object belongs to, or null for a detached tree.
  Scene* GetScene() const;
  /// The engine that runs this object's scene, or null for a detached tree.
  Engine* GetEngine() const;
  /// Children in order.
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  /// Adds a new child at the end; it is active unless told otherwise.
  SceneObject& CreateChild(std::string name);
  /// Moves a detached tree under this object.
  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  /// Moves this object, with its subtree, from its parent to the end of its scene's roots; its place
  /// in the world is unchanged, and so is its own active flag. Nothing for a root, or for an object
  /// of a detached tree (which has no roots to join). The parent's later children move up one place,
  /// so a callback of a pass over this object's siblings must not detach it.
  void DetachFromParent();
  /// The descendant at `path` ("a/b/c" by names), or null.
  SceneObject* FindChild(std::string_view path) const;
  /// Names from the root down, joined by '/'.
  std::string Path() const;

  /// Attaches a component; its callbacks start at once when this object is active in a running scene.
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component of class T (or derived), or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  /// The first component whose class is `cls` or derives from it, or null.
  Component* GetComponent(const ClassInfo& cls) const;
  /// Components in the order they were added.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Keeps this root object and its subtree alive when another scene is loaded.
  void MarkToSurviveLoads();
  /// True once its destruction callbacks ran, or its parent's: it only waits to be freed.
  bool IsTornDown() const;
  /// A token that expires when this object is freed, for holders of references to it that may
  /// outlive it (see ObjectHandle).
  std::weak_ptr<const void> Liveness() const;

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  friend class SceneManager;

  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;  // in the engine's list of destructions at the end of this frame
  bool destroyDelayed_ = false;  // in the engine's list of delayed destructions
  bool tornDown_ = false;        // its destruction callbacks ran; it only waits to be freed
  mutable std::shared_ptr<const bool> alive_;  // made on the first call to Liveness
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only; children ask their root
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

/// Sets the own active flag of `object`, when there is one: scenes leave optional panels unset.
inline void SetObjectActive(SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace engine
