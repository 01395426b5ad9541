#pragma once
// Components: the behaviour attached to scene objects.
//
// Lifecycle of one component, in this order:
//   OnCreate      once, when its object is first active in the hierarchy (at scene activation, at
//                 instantiation, or at the object's first activation); disabled components too.
//   OnEnable      each time it becomes enabled while its object is active in the hierarchy; right
//                 after OnCreate for a component that is enabled then.
//   OnFirstFrame  once, at the start of the first frame in which it is enabled and active, before
//                 its first update. A component enabled during a frame gets it the next frame.
//   each frame, while enabled and active:
//     OnFixedUpdate   zero or more times, once per fixed step owed by the scaled time;
//     OnTriggerExit   after the fixed step in which another object left one of its volumes;
//     OnTriggerEnter  after the fixed step in which another object entered one of its volumes;
//     OnUpdate;       (then the frame's due delayed calls and routines run)
//     OnLateUpdate;
//     OnDraw          immediate-mode drawing.
//   OnDisable     each time it stops being enabled and active: disabled, object deactivated, or
//                 before OnDestroy.
//   OnDestroy     once, when its object is destroyed, if OnCreate ran.
// Within one object components go in the order they were added; an object comes before its
// children. A component enabled again takes its place in that order again.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/reflect/ClassInfo.h"
#include "engine/reflect/OperationName.h"
#include "engine/reflect/Reflected.h"
#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;
class Engine;

/// Base of every component. Owned by its scene object.
class Component : public Reflected {
  ENGINE_CLASS(Component)

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override;

  /// The scene object this component is attached to.
  SceneObject& Object() const { return *object_; }
  /// The engine that runs this component's scene (object -> its root's scene -> engine); throws
  /// std::logic_error for a component of a detached tree.
  Engine& GetEngine() const;
  /// The engine that runs this component's scene, or null for a component of a detached tree.
  Engine* FindEngine() const;
  /// The component's own switch.
  bool Enabled() const { return enabled_; }
  /// Turns the component on or off; runs OnEnable or OnDisable when that changes its activity.
  void SetEnabled(bool enabled);
  /// True while it receives frame callbacks: enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const { return live_; }
  /// A token that expires when this component is freed, for holders of references to it that may
  /// outlive it (event bindings to components of other objects).
  std::weak_ptr<const void> Liveness() const;

  // --- Delayed calls of named operations (scaled time; survive deactivation, end with the component)
  // Code names the operation by a constant of its class (see OperationName), never by a string
  // written at the call: ScheduleCall("Name", ...) does not compile.

  /// Runs `operation` of this component after `delay` scaled seconds; false (and a log line) when
  /// the class has no such operation taking no argument.
  bool ScheduleCall(OperationName operation, float delay) { return ScheduleCall(operation.View(), delay); }
  /// ScheduleCall for a name known only at run time (a field that content sets).
  bool ScheduleCallByName(std::string_view operation, float delay) { return ScheduleCall(operation, delay); }
  /// Cancels every pending delayed call of `operation`.
  void CancelCall(OperationName operation) { CancelCall(operation.View()); }
  /// Cancels every pending delayed call of this component.
  void CancelAllCalls();
  /// True while a delayed call of `operation` is pending.
  bool IsCallScheduled(OperationName operation) const { return IsCallScheduled(operation.View()); }

  // --- Resumable routines

  /// Starts a routine owned by this component and runs it to its first wait; returns 0 without
  /// starting it when the object is not active in the hierarchy.
  RoutineId StartRoutine(Routine routine);
  /// Stops one routine of this component.
  void StopRoutine(RoutineId id);
  /// Stops every routine of this component.
  void StopAllRoutines();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  // The per-frame hooks that a class does not override note so on their first call, and the frame
  // loop stops calling them: an idle hook costs a flag test instead of a virtual call. So an
  // override never calls the base hook: that would switch itself off.
  virtual void OnFixedUpdate() { idle_ |= kIdleFixedUpdate; }
  virtual void OnTriggerEnter(SceneObject& /*other*/) {}
  virtual void OnTriggerExit(SceneObject& /*other*/) {}
  virtual void OnUpdate() { idle_ |= kIdleUpdate; }
  virtual void OnLateUpdate() { idle_ |= kIdleLateUpdate; }
  virtual void OnDraw() { idle_ |= kIdleDraw; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend class LiveComponents;
  friend class Physics;  // delivers trigger entries

  // The delayed calls by any name, behind the public forms above.
  bool ScheduleCall(std::string_view operation, float delay);
  void CancelCall(std::string_view operation);
  bool IsCallScheduled(std::string_view operation) const;

  enum : std::uint8_t { kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4, kIdleDraw = 8 };

  SceneObject* object_ = nullptr;
  mutable std::shared_ptr<const bool> alive_;  // made on the first call to Liveness
  std::uint8_t idle_ = 0;                      // kIdle* bits of the hooks found not overridden
  bool enabled_ = true;
  bool created_ = false;  // OnCreate ran
  bool started_ = false;  // OnFirstFrame ran
  bool live_ = false;     // OnEnable ran without a matching OnDisable
  bool awaitingFirstFrame_ = false;
  // Its entry in the engine's LiveComponents: the place in frame order, which hook lists hold it
  // (kIdle* bits) and where, and whether it waits to join them.
  std::uint8_t lists_ = 0;
  std::uint8_t busy_ = 0;  // kIdle* bits of the hooks found overridden
  bool entering_ = false;
  std::uint32_t enteringSlot_ = 0;
  std::uint64_t place_ = 0;
  std::array<std::uint32_t, 4> slots_{};
};

}  // namespace engine
