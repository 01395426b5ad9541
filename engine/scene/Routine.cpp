/*
 * Manages ownership of a coroutine frame and records in its promise what a suspended routine waits
 * for. The wait types read the promise's clock pointer without a null check, so it must be set
 * before the body reaches its first wait.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/AsyncOperation.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() noexcept {
  Handle h = handle_;
  handle_ = nullptr;
  return h;
}

namespace {

void Suspend(Routine::Handle handle, RoutineWait::Kind kind, double until) {
  RoutineWait& wait = handle.promise().wait;
  wait.kind = kind;
  wait.until = until;
  wait.operation.reset();
  wait.suspendedFrame = handle.promise().time->FrameCount();
}

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
  const Time& time = *handle.promise().time;
  // Stored as an absolute clock value: waiting 3 seconds at game time 10 gives 13.
  Suspend(handle, RoutineWait::Kind::GameTime, time.GameTime() + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle handle) const noexcept {
  const Time& time = *handle.promise().time;
  Suspend(handle, RoutineWait::Kind::RealTime, time.RealTime() + seconds);
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  Suspend(handle, RoutineWait::Kind::NextFrame, 0.0);
}

void WaitUntilDone::await_suspend(Routine::Handle handle) const noexcept {
  Suspend(handle, RoutineWait::Kind::Operation, 0.0);
  // Must follow Suspend, which resets the operation left from any earlier wait.
  handle.promise().wait.operation = operation;
}

}  // namespace engine
