#pragma once
// The build order and scene loading.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

class Engine;

/// Keeps the build order, runs loads and switches the active scene.
///
/// A load replaces every object of the active scene except those of the persistent scene (objects
/// marked to survive loads). Loads advance once per frame, at the end of the frame; a switch takes
/// effect at the end of a frame: for Load, the frame that asked; for LoadAsync, a frame after the
/// one in which the load reached 0.9, once activation is allowed. Several asynchronous loads switch
/// in the order they were asked for.
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  /// Appends a scene to the build order.
  void Add(std::string name, SceneSource source);
  /// Number of scenes in the build order.
  int Count() const { return static_cast<int>(entries_.size()); }
  /// Name of the scene at `buildIndex`; empty when out of range.
  std::string_view NameAt(int buildIndex) const;
  /// Build index of the scene named `name`, or -1.
  int IndexOf(std::string_view name) const;

  /// Starts loading a scene in the background. An unknown scene gives a failed operation (and a
  /// log line) that never completes.
  std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadAsync(std::string_view name);
  /// Replaces the active scene at the end of this frame; false (and a log line) for an unknown one.
  bool Load(int buildIndex);
  bool Load(std::string_view name);
  /// Loads the active scene again, at the end of this frame.
  void ReloadActive();
  /// Builds and activates a scene at once, outside the frame loop: the launch of the first scene.
  /// Asked during a frame, it is Load: the switch comes at the end of the frame.
  bool LoadNow(int buildIndex);

  /// The active scene (an empty unnamed one, index -1, before the first load).
  Scene& Active() const { return *active_; }
  /// The scene of objects that survive loads.
  Scene& Persistent() const { return *persistent_; }
  /// Loads that failed since start (unknown scene, content error); each also writes a log line.
  std::uint64_t FailureCount() const { return failures_; }
  /// Loads whose scene could not be built (a content error), a subset of FailureCount.
  std::uint64_t BuildFailureCount() const { return buildFailures_; }
  /// Why the latest failed load failed, as its log line says; empty before any failure.
  const std::string& LastFailure() const { return lastFailure_; }

  /// End-of-frame work: performs at most one waiting switch, then advances the other loads.
  void EndOfFrame();
  /// Destroys every scene's objects; used when the engine shuts down.
  void UnloadAll();

 private:
  struct Entry {
    std::string name;
    SceneSource source;
  };
  struct PendingLoad {
    std::shared_ptr<AsyncOperation> operation;  // null for a load that switches this frame
    std::unique_ptr<SceneLoader> loader;
    std::unique_ptr<Scene> scene;
    bool ready = false;  // built, waiting for activation
  };

  std::unique_ptr<PendingLoad> Begin(int buildIndex);
  bool Build(PendingLoad& load, bool toCompletion);
  void Fail(PendingLoad& load, std::string_view why);
  void Report(std::string line);
  void SwitchTo(PendingLoad& load);
  void TearDownScene(Scene& scene);

  Engine& engine_;
  std::vector<Entry> entries_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<PendingLoad>> loads_;  // asynchronous, in request order
  int immediateRequest_ = -1;                        // build index that Load asked for this frame
  std::uint64_t failures_ = 0;
  std::uint64_t buildFailures_ = 0;
  std::string lastFailure_;
};

}  // namespace engine
