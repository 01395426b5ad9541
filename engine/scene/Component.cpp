#include "engine/scene/Component.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

const ClassInfo& Component::StaticClass() {
  static const ClassInfo info = ClassBuilder<Component>("Component", nullptr).Abstract();
  return info;
}

Component::~Component() {
  // Teardown has cancelled everything already; this catches a component freed some other way.
  if (Engine* engine = Engine::CurrentOrNull()) {
    engine->GetScheduler().CancelCalls(*this);
    engine->GetScheduler().StopRoutines(*this);
  }
}

// Until scenes carry their engine, the one running engine is this component's.
Engine& Component::GetEngine() const { return Engine::Current(); }

std::weak_ptr<const void> Component::Liveness() const {
  if (!alive_) alive_ = std::make_shared<const bool>(true);
  return alive_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_ == nullptr || !object_->ActiveInHierarchy()) return;
  Engine& engine = Engine::Current();
  if (enabled_ && !live_) {
    // Enabled by a callback of the activation pass that has not reached this component yet.
    if (!created_) {
      created_ = true;
      OnCreate();
      if (!object_->ActiveInHierarchy() || !enabled_ || live_) return;
    }
    engine.Enter(*this);
  } else if (!enabled_ && live_) {
    engine.Leave(*this);
  }
}

bool Component::ScheduleCall(std::string_view operation, float delay) {
  Engine& engine = Engine::Current();
  if (object_ != nullptr && object_->IsTornDown()) return false;  // its memory goes at the end of the frame
  const OperationInfo* op = GetClass().FindOperation(operation);
  if (op == nullptr || op->argument != ValueKind::None) {
    engine.GetLog().Write("Delayed call to unknown operation " + GetClass().Name() + "." +
                          std::string(operation));
    return false;
  }
  engine.GetScheduler().ScheduleCall(*this, *op, engine.GetTime().GameTime() + delay);
  return true;
}

void Component::CancelCall(std::string_view operation) {
  if (operation.empty()) return;
  Engine::Current().GetScheduler().CancelCalls(*this, operation);
}

void Component::CancelAllCalls() { Engine::Current().GetScheduler().CancelCalls(*this); }

bool Component::IsCallScheduled(std::string_view operation) const {
  return Engine::Current().GetScheduler().HasCall(*this, operation);
}

RoutineId Component::StartRoutine(Routine routine) {
  Engine& engine = Engine::Current();
  if (object_ == nullptr || !object_->ActiveInHierarchy() || object_->IsTornDown()) {
    engine.GetLog().Write("A routine cannot start on the inactive object " +
                          (object_ ? object_->Path() : std::string("?")));
    return 0;
  }
  return engine.GetScheduler().StartRoutine(*this, std::move(routine), engine.GetTime().FrameCount());
}

void Component::StopRoutine(RoutineId id) { Engine::Current().GetScheduler().StopRoutine(id); }

void Component::StopAllRoutines() { Engine::Current().GetScheduler().StopRoutines(*this); }

}  // namespace engine
