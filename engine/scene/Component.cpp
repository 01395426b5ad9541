/*
 * Links a component to the engine that runs its object, for switching it on and off, delayed calls
 * and routines. FindEngine goes through the object, so on a detached component cancelling does
 * nothing and queries answer false, while GetEngine throws. SetEnabled reads created_ and live_ to
 * run OnCreate at most once and to enter or leave the engine only when activity changes.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const ClassInfo& Component::StaticClass() {
  static const ClassInfo info = ClassBuilder<Component>("Component").Abstract();
  return info;
}

Component::~Component() {
  // Teardown has cancelled everything already; this catches a component freed some other way.
  if (Engine* engine = FindEngine()) {
    engine->GetScheduler().CancelCalls(*this);
    engine->GetScheduler().StopRoutines(*this);
  }
}

Engine& Component::GetEngine() const {
  Engine* engine = FindEngine();
  if (engine == nullptr) throw std::logic_error("component " + GetClass().Name() + " is in no scene of an engine");
  return *engine;
}

std::weak_ptr<const void> Component::Liveness() const {
  if (!alive_) alive_ = std::make_shared<const bool>(true);
  return alive_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; no callback runs here.
  if (object_ == nullptr || !object_->ActiveInHierarchy()) return;
  Engine& engine = GetEngine();
  if (enabled_ && !live_) {
    // Enabled by a callback of the activation pass that has not reached this component yet.
    if (!created_) {
      // Set before the call, so that an OnCreate that switches the component off and on does not
      // run itself again.
      created_ = true;
      OnCreate();
      // OnCreate may have deactivated the object, disabled this component or already made it live;
      // entering then would be wrong or a repeat.
      if (!object_->ActiveInHierarchy() || !enabled_ || live_) return;
    }
    engine.Enter(*this);
  } else if (!enabled_ && live_) {
    engine.Leave(*this);
  }
}

bool Component::ScheduleCall(std::string_view operation, float delay) {
  Engine& engine = GetEngine();
  if (object_ != nullptr && object_->IsTornDown()) return false;  // its memory goes at the end of the frame
  const OperationInfo* op = GetClass().FindOperation(operation);
  // A delayed call carries no argument, so an operation that takes one is refused like an unknown
  // name.
  if (op == nullptr || op->argument != ValueKind::None) {
    engine.GetLog().Write("Delayed call to unknown operation " + GetClass().Name() + "." +
                          std::string(operation));
    return false;
  }
  // The due time is absolute: a delay of 0.5 at game time 12 falls due at 12.5.
  engine.GetScheduler().ScheduleCall(*this, *op, engine.GetTime().GameTime() + delay);
  return true;
}

void Component::CancelCall(std::string_view operation) {
  if (operation.empty()) return;
  if (Engine* engine = FindEngine()) engine->GetScheduler().CancelCalls(*this, operation);
}

void Component::CancelAllCalls() {
  if (Engine* engine = FindEngine()) engine->GetScheduler().CancelCalls(*this);
}

bool Component::IsCallScheduled(std::string_view operation) const {
  Engine* engine = FindEngine();
  return engine != nullptr && engine->GetScheduler().HasCall(*this, operation);
}

RoutineId Component::StartRoutine(Routine routine) {
  // Zero tells the caller that nothing started; a detached component has no log, so it gets only
  // the zero.
  if (object_ == nullptr || !object_->ActiveInHierarchy() || object_->IsTornDown()) {
    if (Engine* engine = FindEngine())
      engine->GetLog().Write("A routine cannot start on the inactive object " +
                             (object_ ? object_->Path() : std::string("?")));
    return 0;
  }
  Engine& engine = GetEngine();
  return engine.GetScheduler().StartRoutine(*this, std::move(routine), engine.GetTime());
}

void Component::StopRoutine(RoutineId id) {
  if (Engine* engine = FindEngine()) engine->GetScheduler().StopRoutine(id);
}

void Component::StopAllRoutines() {
  if (Engine* engine = FindEngine()) engine->GetScheduler().StopRoutines(*this);
}

Engine* Component::FindEngine() const { return object_ != nullptr ? object_->GetEngine() : nullptr; }

}  // namespace engine
