#pragma once
// The engine: owns the services, the scenes and the frame loop.
//
// One frame (Step), in order:
//   1. queued key presses become this frame's; onFrameBegin, where services outside the scenes
//      advance; log lines and actions handed over from other threads;
//   2. pending first-frame calls (OnFirstFrame), including those of components enabled by them;
//   3. the fixed steps owed by the accumulated scaled time, each followed by trigger exits and
//      entries;
//   4. frame updates (OnUpdate);
//   5. due delayed calls;
//   6. due routines;
//   7. late updates (OnLateUpdate);
//   8. immediate-mode drawing (OnDraw);
//   9. end of frame: the scene switch that is due, due delayed destructions, requested
//      destructions, and the commit of the key-value store's changes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/core/Event.h"
#include "engine/device/InputAxes.h"
#include "engine/store/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadExecutor.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LiveComponents.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

/// The running engine. Exactly one exists while the game runs; it makes itself current.
class Engine {
 public:
  struct Options {
    std::unique_ptr<KeyValueStore> store;  // default: an empty in-memory store
    std::unique_ptr<Device> device;        // default: a headless device
    std::uint64_t seed = 0;                // the random source's seed
  };

  /// An engine with an in-memory store, a headless device and seed 0.
  Engine();
  explicit Engine(Options options);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Shuts down (if not done yet) and stops being current.
  ~Engine();

  /// The current engine; there must be one. Only for code that has no object to ask (static
  /// accessors); a component reaches its engine with GetEngine().
  static Engine& Current();
  /// The current engine, or null.
  static Engine* CurrentOrNull();

  Time& GetTime() { return time_; }
  Log& GetLog() { return log_; }
  Random& GetRandom() { return random_; }
  KeyValueStore& Store() { return *store_; }
  Device& GetDevice() { return *device_; }
  MainThreadExecutor& Executor() { return executor_; }
  SceneManager& Scenes() { return scenes_; }
  Scheduler& GetScheduler() { return scheduler_; }
  Audio& GetAudio() { return audio_; }
  Physics& GetPhysics() { return physics_; }
  InputAxes& Axes() { return axes_; }

  // --- Per-run services of the kits (a simulation's settings, a service's record)

  /// The engine's one instance of T, made with T's default constructor on first use. Owned by this
  /// engine and outlived by its scenes, so two engines never share one and a component may still
  /// reach it while its scene is torn down.
  template <class T>
  T& Context() {
    std::unique_ptr<ContextSlot>& slot = contexts_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<ContextOf<T>>();
    return static_cast<ContextOf<T>&>(*slot).value;
  }
  /// The engine's instance of T, or null when nothing asked for one yet.
  template <class T>
  T* FindContext() {
    auto found = contexts_.find(std::type_index(typeid(T)));
    return found == contexts_.end() ? nullptr : &static_cast<ContextOf<T>&>(*found->second).value;
  }

  /// Opens the first scene of the build order, as the app's launch does.
  bool Launch();
  /// Runs one frame that took `realSeconds` of real time.
  void Step(double realSeconds);
  /// Destroys every scene's objects and commits the store; the engine can no longer step. Asked
  /// during a frame, it happens at the end of that frame.
  void Shutdown();
  /// True while Step runs.
  bool InFrame() const { return inFrame_; }
  /// True once the game asked to quit (through the device) or after Shutdown.
  bool QuitRequested() const { return shutDown_ || device_->QuitRequested(); }

  // --- Objects

  /// A new empty root object of the active scene.
  SceneObject& CreateObject(std::string name);
  /// Adds a detached tree to the active scene as a root; its callbacks run at once.
  SceneObject& Instantiate(std::unique_ptr<SceneObject> tree);
  /// Destroys an object with its subtree at the end of this frame, or after `delay` scaled seconds.
  void Destroy(SceneObject& object, float delay = 0.0f);
  /// The component of class T in the running scenes: an active and enabled one first, else (when
  /// `includeInactive`) any; null when none.
  template <class T>
  T* FindLive(bool includeInactive = false) const {
    return static_cast<T*>(FindLive(T::StaticClass(), includeInactive));
  }
  Component* FindLive(const ClassInfo& cls, bool includeInactive = false) const;
  /// Calls `visit` for every object of the running scenes, the active scene first, parents first.
  void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

  /// Raised after each fixed step, before trigger entries: where physics advances.
  Event<> onFixedStep;
  /// Raised at the start of each frame, before the handed-over log lines and actions: where
  /// services that live outside the scenes (the kits' networks) advance their own clocks.
  Event<> onFrameBegin;

  // --- Counters, for tests and benchmarks
  /// Components receiving frame callbacks now.
  std::size_t LiveComponentCount() const { return live_.Count(); }

 private:
  friend class SceneObject;
  friend class Component;
  friend class SceneManager;
  friend class Scene;

  // Activation of a subtree after its root's effective activity may have changed.
  void RefreshActivity(SceneObject& object);
  void MarkActivity(SceneObject& object, bool parentActive);
  void ActivatePass(SceneObject& object);
  void DeactivatePass(SceneObject& object);
  void Enter(Component& component);  // OnEnable and registration
  void Leave(Component& component);  // OnDisable and unregistration
  // A component added to an active object: its place in frame order, before the object's children.
  void PlaceAdded(SceneObject& object, Component& component);
  void PlaceTree(SceneObject& object);

  // Destruction now of a tree (its callbacks run); the memory is freed by the owner afterwards.
  void TearDown(SceneObject& object);
  void DestroyNow(SceneObject& object);
  void DestroyPending();
  void ForgetDestroyRequests(SceneObject& object);

  void RunFirstFrames();

  static Engine* current_;

  struct ContextSlot {
    virtual ~ContextSlot() = default;
  };
  template <class T>
  struct ContextOf final : ContextSlot {
    T value{};
  };

  Time time_;
  Log log_;
  Random random_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<Device> device_;
  MainThreadExecutor executor_;
  // Declared before the scenes, which are torn down first.
  std::unordered_map<std::type_index, std::unique_ptr<ContextSlot>> contexts_;
  Scheduler scheduler_;
  // Declared before the scenes: torn-down components unregister from these.
  Audio audio_;
  Physics physics_{time_};
  InputAxes axes_;
  SceneManager scenes_;

  LiveComponents live_;  // enabled components of active objects, by hook, in frame order
  std::vector<Component*> firstFrames_;  // waiting for OnFirstFrame
  std::vector<SceneObject*> destroyRequests_;
  struct DelayedDestroy {
    SceneObject* object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  bool shutDown_ = false;
  bool inFrame_ = false;
  bool shutdownAsked_ = false;
};

}  // namespace engine
