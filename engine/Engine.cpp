/*
 * Runs the frame loop and carries scene objects and their components from creation to destruction.
 * Step takes one frame through first frames, fixed steps, updates, drawing, destruction and the
 * store's commit, in that order. When an object's activity changes, the flags of its whole subtree
 * are set first, and only then do the passes call the components' callbacks. Destroy only queues
 * an object; the end of the frame tears it down, so code still running in that frame can go on
 * using it. Callbacks may change the tree and the queues at nearly every point, hence the loops by
 * index and the repeated checks of flags.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/device/HeadlessDevice.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// A huge time scale must not turn one frame into millions of fixed steps; the rest is dropped.
constexpr int kMaxFixedStepsPerFrame = 200;
}  // namespace

Engine* Engine::current_ = nullptr;

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : random_(options.seed),
      store_(options.store ? std::move(options.store)
                           : std::make_unique<KeyValueStore>(KeyValueStore::InMemory())),
      device_(options.device ? std::move(options.device) : std::make_unique<HeadlessDevice>()),
      audio_(time_),
      scenes_(*this) {
  // The check comes before current_ is set. A second engine that throws here never runs its
  // destructor, so the first one stays current.
  if (current_ != nullptr) throw std::logic_error("only one engine can run at a time");
  current_ = this;
  store_->SetErrorHandler([this](const std::string& message) { log_.Write(message); });
  device_->AttachLog(log_);
}

Engine::~Engine() {
  // current_ is cleared only after the shutdown, so callbacks run by it can still reach the engine
  // through Current().
  Shutdown();
  current_ = nullptr;
}

Engine& Engine::Current() {
  if (current_ == nullptr) throw std::logic_error("no engine is running");
  return *current_;
}

Engine* Engine::CurrentOrNull() { return current_; }

bool Engine::Launch() { return scenes_.LoadNow(0); }

void Engine::Step(double realSeconds) {
  if (shutDown_) return;
  // Marks the frame as running until Step returns, also when a callback throws. Shutdown reads the
  // flag to decide whether it must wait.
  struct InFrame {
    bool& flag;
    explicit InFrame(bool& f) : flag(f) { flag = true; }
    ~InFrame() { flag = false; }
  } inFrame(inFrame_);
  time_.BeginFrame(realSeconds);
  device_->BeginFrame();
  // Outside services go first: what their threads handed over until now then reaches the log and
  // the executor in this frame.
  onFrameBegin.Raise();
  log_.TakeHandedLines();
  executor_.RunPending();
  RunFirstFrames();

  // NextFixedStep is asked before the limit is checked: with 201 or more steps owed, 200 run, and
  // the 201st is granted but dropped with the rest.
  for (int steps = 0; time_.NextFixedStep(); ++steps) {
    if (steps == kMaxFixedStepsPerFrame) {
      time_.DropOwedFixedSteps();
      break;
    }
    live_.Run<LiveComponents::kFixedUpdate>();
    onFixedStep.Raise();
    physics_.AfterFixedStep();
  }
  time_.EndFixedSteps();

  live_.Run<LiveComponents::kUpdate>();
  scheduler_.RunDueCalls(time_.GameTime());
  scheduler_.ResumeDueRoutines(time_);
  live_.Run<LiveComponents::kLateUpdate>();
  live_.Run<LiveComponents::kDraw>();

  scenes_.EndOfFrame();
  // Destruction comes before the commit, so what the destruction callbacks write to the store
  // belongs to this frame's commit.
  DestroyPending();
  live_.Compact();
  store_->Commit();
  if (shutdownAsked_) {
    // Without this reset Shutdown would take the call for one from inside a frame and only set
    // shutdownAsked_ again.
    inFrame_ = false;
    Shutdown();
  }
}

void Engine::Shutdown() {
  if (shutDown_) return;
  if (inFrame_) {
    shutdownAsked_ = true;  // a callback asked: the objects on the stack must outlive this frame
    return;
  }
  scenes_.UnloadAll();
  store_->Commit();
  shutDown_ = true;
}

// --- Objects

SceneObject& Engine::CreateObject(std::string name) { return scenes_.Active().CreateRoot(std::move(name)); }

SceneObject& Engine::Instantiate(std::unique_ptr<SceneObject> tree) {
  return scenes_.Active().AddRoot(std::move(tree));
}

void Engine::Destroy(SceneObject& object, float delay) {
  if (object.tornDown_) return;
  // The delay counts in game time: a delay of 2 asked for at time 10 falls due at 12. Each delayed
  // call adds its own entry, while destroyPending_ keeps an object from being queued twice for the
  // end of the frame.
  if (delay > 0.0f) {
    delayedDestroys_.push_back({&object, time_.GameTime() + delay});
    object.destroyDelayed_ = true;
  } else if (!object.destroyPending_) {
    destroyRequests_.push_back(&object);
    object.destroyPending_ = true;
  }
}

// The first live match wins, the active scene being searched before the persistent one. The walk
// can't be stopped, so later visits return at once. The first match that isn't live is kept as the
// fallback for includeInactive.
Component* Engine::FindLive(const ClassInfo& cls, bool includeInactive) const {
  Component* found = nullptr;
  Component* fallback = nullptr;
  ForEachObject([&](SceneObject& object) {
    if (found != nullptr || object.tornDown_) return;
    for (const auto& c : object.Components()) {
      if (!c->GetClass().IsA(cls)) continue;
      if (c->live_) {
        found = c.get();
        return;
      }
      if (fallback == nullptr) fallback = c.get();
    }
  });
  if (found != nullptr) return found;
  return includeInactive ? fallback : nullptr;
}

namespace {
void VisitTree(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  visit(object);
  for (std::size_t i = 0; i < object.Children().size(); ++i) VisitTree(*object.Children()[i], visit);
}
}  // namespace

void Engine::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
  for (const Scene* scene : {&scenes_.Active(), &scenes_.Persistent()}) {
    for (std::size_t i = 0; i < scene->Roots().size(); ++i) VisitTree(*scene->Roots()[i], visit);
  }
}

// --- Activation

void Engine::RefreshActivity(SceneObject& object) {
  if (object.tornDown_) return;
  // A root has no parent to ask, so it counts as under an active parent while its scene is
  // running.
  const bool parentActive = object.parent_ != nullptr ? object.parent_->activeInHierarchy_
                                                      : (object.scene_ != nullptr && object.scene_->running_);
  const bool active = object.activeSelf_ && parentActive;
  if (active == object.activeInHierarchy_) return;
  MarkActivity(object, parentActive);
  if (active) {
    ActivatePass(object);
  } else {
    DeactivatePass(object);
  }
}

void Engine::MarkActivity(SceneObject& object, bool parentActive) {
  // Flags change for the whole subtree before any callback runs, so callbacks see a consistent tree.
  object.activeInHierarchy_ = object.activeSelf_ && parentActive && !object.tornDown_;
  for (const auto& child : object.children_) MarkActivity(*child, object.activeInHierarchy_);
}

void Engine::ActivatePass(SceneObject& object) {
  // Places first, before any callback: the object's components go after its parents' and before
  // its children's, whenever each is enabled.
  for (const auto& c : object.components_) live_.Place(*c);
  // Every callback may change the tree; each step checks that this object is still active.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (!object.activeInHierarchy_) return;
    Component& c = *object.components_[i];
    // OnCreate runs once, at the object's first activation, even for a disabled component. It may
    // deactivate the object, so activity is checked again before the component enters.
    if (!c.created_) {
      c.created_ = true;
      c.OnCreate();
      if (!object.activeInHierarchy_) return;
    }
    if (c.enabled_ && !c.live_) Enter(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    if (!object.activeInHierarchy_) return;
    SceneObject& child = *object.children_[i];
    if (child.activeInHierarchy_) ActivatePass(child);
  }
}

void Engine::DeactivatePass(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (object.activeInHierarchy_) return;
    Component& c = *object.components_[i];
    if (c.live_) Leave(c);
    scheduler_.StopRoutines(c);  // routines end with their object's activity, not the component's
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) {
    if (object.activeInHierarchy_) return;
    SceneObject& child = *object.children_[i];
    if (!child.activeInHierarchy_) DeactivatePass(child);
  }
}

void Engine::Enter(Component& c) {
  // The flag and the first-frame entry are set before OnEnable, so a callback that activates the
  // tree again finds the component already live and doesn't enter it twice. Enabling, disabling
  // and enabling again before the next frame leaves a single entry.
  c.live_ = true;
  live_.Enter(c);
  if (!c.started_ && !c.awaitingFirstFrame_) {
    c.awaitingFirstFrame_ = true;
    firstFrames_.push_back(&c);
  }
  c.OnEnable();
}

void Engine::Leave(Component& c) {
  c.live_ = false;
  live_.Leave(c);
  c.OnDisable();
}

void Engine::PlaceAdded(SceneObject& object, Component& c) {
  const bool activeChild = std::any_of(object.children_.begin(), object.children_.end(),
                                       [](const auto& child) { return child->activeInHierarchy_; });
  if (!activeChild) {
    live_.Place(c);
    return;
  }
  // Its children were placed already: the whole subtree takes new places after everything else.
  PlaceTree(object);
  live_.PlacesChanged();
}

void Engine::PlaceTree(SceneObject& object) {
  for (const auto& c : object.components_) live_.Place(*c);
  for (const auto& child : object.children_) {
    if (child->activeInHierarchy_) PlaceTree(*child);
  }
}

void Engine::RunFirstFrames() {
  if (firstFrames_.empty()) return;
  // First frames may enable further components; they get theirs in this same pass.
  for (std::size_t i = 0; i < firstFrames_.size(); ++i) {
    Component* c = firstFrames_[i];
    if (c == nullptr) continue;
    // Cleared before the liveness check, so that a component skipped here can be queued again by
    // Enter.
    c->awaitingFirstFrame_ = false;
    if (!c->live_ || c->started_) continue;  // queued again when it next becomes live
    c->started_ = true;
    c->OnFirstFrame();
  }
  firstFrames_.clear();
}

// --- Destruction

void Engine::TearDown(SceneObject& object) {
  // The whole subtree is deactivated before the first OnDestroy, which then runs parents before
  // children. Components that never had OnCreate get no OnDestroy.
  if (object.tornDown_) return;
  object.tornDown_ = true;  // nothing may activate it again while it goes
  if (object.activeInHierarchy_) {
    MarkActivity(object, false);
    DeactivatePass(object);
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.live_) Leave(c);
    if (c.created_) c.OnDestroy();
    scheduler_.CancelCalls(c);
    scheduler_.StopRoutines(c);
    // The entry is nulled, not erased, because RunFirstFrames may be walking the list by index.
    if (c.awaitingFirstFrame_)
      std::replace(firstFrames_.begin(), firstFrames_.end(), &c, static_cast<Component*>(nullptr));
  }
  ForgetDestroyRequests(object);
  for (std::size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
}

void Engine::DestroyNow(SceneObject& object) {
  // Teardown runs while the object still hangs in its tree, and clears the queues of pointers to
  // it and its descendants before they are freed.
  TearDown(object);
  if (SceneObject* parent = object.parent_) {
    std::erase_if(parent->children_, [&](const auto& child) { return child.get() == &object; });
  } else if (Scene* scene = object.scene_) {
    scene->TakeRoot(object);  // the returned owner frees the tree here
  }
}

void Engine::ForgetDestroyRequests(SceneObject& object) {
  if (object.destroyPending_) {
    std::replace(destroyRequests_.begin(), destroyRequests_.end(), &object,
                 static_cast<SceneObject*>(nullptr));
    object.destroyPending_ = false;
  }
  if (object.destroyDelayed_) {
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return d.object == &object; });
    object.destroyDelayed_ = false;
  }
}

void Engine::DestroyPending() {
  if (delayedDestroys_.empty() && destroyRequests_.empty()) return;
  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    if (delayedDestroys_[i].due <= time_.GameTime()) {
      SceneObject* object = delayedDestroys_[i].object;
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
      // Another delayed entry may remain. After delays of 1 and 5, the first falls due and the
      // flag stays true, so teardown knows to erase the second.
      object->destroyDelayed_ = std::any_of(delayedDestroys_.begin(), delayedDestroys_.end(),
                                            [&](const DelayedDestroy& d) { return d.object == object; });
      Destroy(*object);
    } else {
      ++i;
    }
  }
  // Destruction callbacks may ask for more destructions; they are done in this same pass.
  for (std::size_t i = 0; i < destroyRequests_.size(); ++i) {
    // An entry is null when its object already went with an ancestor earlier in this pass.
    if (SceneObject* object = destroyRequests_[i]) DestroyNow(*object);
  }
  destroyRequests_.clear();
}

}  // namespace engine
