#pragma once
// A scene: a named set of root objects with a place in the build order.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Engine;

/// One loaded scene. The running scenes are the active one and the persistent scene of objects that
/// survive loads; a scene being loaded is built off to the side and joins when it is activated.
class Scene {
 public:
  /// A scene run by `engine`; a scene of no engine (content checks) only holds objects.
  Scene(std::string name, int buildIndex, Engine* engine = nullptr);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  /// Place in the build order; -1 for the persistent scene.
  int BuildIndex() const { return buildIndex_; }
  /// True while its objects get callbacks.
  bool IsRunning() const { return running_; }
  /// The engine that runs this scene, or null for a scene built outside one.
  Engine* GetEngine() const { return engine_; }

  /// Creates a new root object at the end of the roots.
  SceneObject& CreateRoot(std::string name);
  /// Adds a detached tree as a root; its callbacks start at once when the scene is running.
  SceneObject& AddRoot(std::unique_ptr<SceneObject> root);
  /// Root objects in order.
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  /// The object at `path` ("Root/child/grandchild"), or null.
  SceneObject* Find(std::string_view path) const;
  /// Number of objects in the scene, all depths.
  std::size_t ObjectCount() const;

 private:
  friend class Engine;
  friend class SceneObject;
  friend class SceneManager;

  std::unique_ptr<SceneObject> TakeRoot(SceneObject& root);

  std::string name_;
  int buildIndex_;
  Engine* engine_;  // declared before the roots, which may still ask for it while they are freed
  bool running_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
