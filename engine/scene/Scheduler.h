#pragma once
// Delayed calls and resumable routines of components.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;
class Time;
struct OperationInfo;

/// Runs delayed calls and routines at their place in the frame. Main thread only.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  /// Queues `operation` of `target` to run when the game clock reaches `due`.
  void ScheduleCall(Component& target, const OperationInfo& operation, double due);
  /// Cancels the pending calls of `target` to the operation named `name` (all, when empty).
  void CancelCalls(const Component& target, std::string_view name = {});
  /// True while `target` has a pending call to the operation named `name` (an empty name matches
  /// no operation, unlike in CancelCalls).
  bool HasCall(const Component& target, std::string_view name) const;
  /// Runs the calls that are due at `gameTime`, earliest first; calls queued meanwhile wait.
  void RunDueCalls(double gameTime);
  /// Pending delayed calls.
  std::size_t CallCount() const { return calls_.size(); }

  /// Takes ownership of a routine of `owner` and runs it to its first wait; 0 when it ended at once.
  /// Its waits read `time`, which must outlive the routine.
  RoutineId StartRoutine(Component& owner, Routine routine, const Time& time);
  /// Stops one routine; a running one ends at its next wait.
  void StopRoutine(RoutineId id);
  /// Stops every routine of `owner`.
  void StopRoutines(const Component& owner);
  /// Resumes every routine whose wait is over.
  void ResumeDueRoutines(const Time& time);
  /// Routines started and not ended.
  std::size_t RoutineCount() const;

 private:
  struct Call {
    std::uint64_t sequence;
    Component* target;
    const OperationInfo* operation;
    double due;
  };
  struct RoutineRecord {
    RoutineId id;
    const Component* owner;
    Routine::Handle handle;
    bool running = false;
    bool stopped = false;
  };

  static bool IsDue(const RoutineWait& wait, const Time& time);
  void Stop(std::size_t index);
  void Resume(std::size_t index);
  void Finish(std::size_t index);
  void Compact();

  std::vector<Call> calls_;
  std::uint64_t nextSequence_ = 1;
  std::vector<RoutineRecord> routines_;
  RoutineId nextRoutine_ = 1;
  bool routinesEnded_ = false;  // some records are finished and wait for compaction
};

}  // namespace engine
