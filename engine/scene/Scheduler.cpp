#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/scene/AsyncOperation.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Clock sums drift by far less than this; it keeps a wait of exactly N frames from taking N + 1.
constexpr double kClockTolerance = 1e-9;
}  // namespace

Scheduler::~Scheduler() {
  for (RoutineRecord& r : routines_) {
    if (r.handle) r.handle.destroy();
  }
}

void Scheduler::ScheduleCall(Component& target, const OperationInfo& operation, double due) {
  calls_.push_back({nextSequence_++, &target, &operation, due});
}

void Scheduler::CancelCalls(const Component& target, std::string_view name) {
  std::erase_if(calls_, [&](const Call& c) {
    return c.target == &target && (name.empty() || c.operation->name == name);
  });
}

bool Scheduler::HasCall(const Component& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.target == &target && c.operation->name == name; });
}

void Scheduler::RunDueCalls(double gameTime) {
  if (calls_.empty()) return;
  const std::uint64_t cutoff = nextSequence_;
  for (;;) {
    // Earliest due first, ties in scheduling order. Calls are few, so a scan beats a heap that
    // would have to support cancellation.
    std::size_t best = calls_.size();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
      const Call& c = calls_[i];
      if (c.sequence >= cutoff || c.due > gameTime + kClockTolerance) continue;
      if (best == calls_.size() || c.due < calls_[best].due ||
          (c.due == calls_[best].due && c.sequence < calls_[best].sequence)) {
        best = i;
      }
    }
    if (best == calls_.size()) return;
    const Call call = calls_[best];
    calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(best));
    call.operation->invoke(*call.target, Value{});
  }
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine routine, const Time& time) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  handle.promise().time = &time;
  handle.promise().wait.suspendedFrame = time.FrameCount();
  const RoutineId id = nextRoutine_++;
  routines_.push_back({id, &owner, handle});
  const std::size_t index = routines_.size() - 1;
  Resume(index);
  return routines_[index].handle ? id : 0;
}

void Scheduler::StopRoutine(RoutineId id) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i].id == id) Stop(i);
  }
}

void Scheduler::StopRoutines(const Component& owner) {
  // By index: destroying a frame runs destructors of its locals, which may start or stop routines.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i].owner == &owner) Stop(i);
  }
}

void Scheduler::Stop(std::size_t index) {
  RoutineRecord& r = routines_[index];
  if (!r.handle) return;
  if (r.running) {
    r.stopped = true;  // it is on the stack: it ends when it next suspends
    return;
  }
  // The record lets go of the handle before the frame is destroyed, so a re-entrant stop finds
  // nothing left to destroy.
  const Routine::Handle handle = std::exchange(r.handle, {});
  routinesEnded_ = true;
  handle.destroy();
}

std::size_t Scheduler::RoutineCount() const {
  return static_cast<std::size_t>(std::count_if(
      routines_.begin(), routines_.end(), [](const RoutineRecord& r) { return r.handle && !r.stopped; }));
}

bool Scheduler::IsDue(const RoutineWait& wait, const Time& time) {
  if (time.FrameCount() <= wait.suspendedFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameTime:
      return time.GameTime() + kClockTolerance >= wait.until;
    case RoutineWait::Kind::RealTime:
      return time.RealTime() + kClockTolerance >= wait.until;
    case RoutineWait::Kind::Operation:
      return wait.operation == nullptr || wait.operation->IsDone();
  }
  return true;
}

void Scheduler::ResumeDueRoutines(const Time& time) {
  if (routines_.empty()) return;
  // Routines started while these run wait for the next frame: they were run up to their first wait.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const RoutineRecord& r = routines_[i];
    if (!r.handle || r.running || r.stopped) continue;
    if (IsDue(r.handle.promise().wait, time)) Resume(i);
  }
  Compact();
}

void Scheduler::Resume(std::size_t index) {
  // Indices stay valid while routines run: records are only removed by Compact, after the loop.
  routines_[index].running = true;
  routines_[index].handle.resume();
  Finish(index);
}

void Scheduler::Finish(std::size_t index) {
  RoutineRecord& r = routines_[index];
  r.running = false;
  if (!r.handle.done() && !r.stopped) return;
  const std::exception_ptr error = r.handle.promise().error;
  const Routine::Handle handle = std::exchange(r.handle, {});
  routinesEnded_ = true;
  handle.destroy();  // may start routines: `r` is not used past this point
  if (error) std::rethrow_exception(error);
}

void Scheduler::Compact() {
  if (!routinesEnded_) return;
  if (std::any_of(routines_.begin(), routines_.end(), [](const RoutineRecord& r) { return r.running; }))
    return;
  std::erase_if(routines_, [](const RoutineRecord& r) { return !r.handle; });
  routinesEnded_ = false;
}

}  // namespace engine
