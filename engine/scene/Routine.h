#pragma once
// Resumable routines: C++20 coroutines that a component runs across frames.
//
//   engine::Routine Splash::Method() {
//     co_await engine::WaitSeconds{3.0f};        // scaled game time
//     co_await engine::NextFrame{};              // the next frame
//     co_await engine::WaitRealSeconds{1.0f};    // real time, whatever the time scale
//     co_await engine::WaitUntilDone{operation}; // an asynchronous operation
//   }
//
// A routine is started with Component::StartRoutine, which runs it up to its first wait. It is
// resumed between the frame updates and the late updates of a later frame, never in the frame in
// which it suspended. It ends when its body returns, when it is stopped, when its component's
// object is deactivated or when the component is destroyed; disabling the component alone does not
// end it.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

namespace engine {

class AsyncOperation;
class Time;

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind : std::uint8_t { NextFrame, GameTime, RealTime, Operation };
  Kind kind = Kind::NextFrame;
  double until = 0.0;                               // GameTime, RealTime: the clock value to reach
  std::shared_ptr<const AsyncOperation> operation;  // Operation: resumes once it is done
  std::uint64_t suspendedFrame = 0;
};

/// The coroutine type of a resumable routine; owns its frame until started.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    const Time* time = nullptr;  // the clocks its waits count on; set when the scheduler starts it

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Gives up ownership of the coroutine frame (to the scheduler).
  Handle Release() noexcept;

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// Identifies a started routine; 0 is no routine.
using RoutineId = std::uint64_t;

/// Waits `seconds` of scaled game time: holds while the time scale is 0.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of real time, whatever the time scale.
struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

/// Waits until an asynchronous operation is done (at once when it is null).
// Not an aggregate on purpose: g++ 12 destroys an aggregate temporary with a non-trivial member
// twice when it is the operand of co_await.
struct WaitUntilDone {
  explicit WaitUntilDone(std::shared_ptr<const AsyncOperation> op) : operation(std::move(op)) {}
  std::shared_ptr<const AsyncOperation> operation;
  bool await_ready() const noexcept { return operation == nullptr; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
