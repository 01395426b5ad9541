/*
 * Checks the two ways a component has of doing work later: routines, which are coroutines that
 * wait for frames, seconds or a load, and delayed calls, which name an operation from the class
 * table. Runner counts its steps, so a test can start something, run a known number of frames and
 * tell from the total what has run. A frame is a 60th of a second, so a wait of half a second
 * takes 30. The two differ on deactivation: it ends routines but leaves delayed calls in place.
 */
#include "engine/EngineFixture.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Routine.h"

namespace engine::testing {
namespace {

// Counts the steps of its routines so tests can see where each one stands.
class Runner : public Component {
  ENGINE_CLASS(Runner)

  int steps = 0;
  bool finished = false;

  // Leaves steps at 1 while it waits and at 2 once it is done.
  Routine Scaled(float seconds) {
    ++steps;
    co_await WaitSeconds{seconds};
    ++steps;
    finished = true;
  }
  Routine Real(float seconds) {
    co_await WaitRealSeconds{seconds};
    finished = true;
  }
  Routine EveryFrame() {
    for (;;) {
      ++steps;
      co_await NextFrame{};
    }
  }
  // The pointer is taken by value, so the coroutine keeps its own share of the operation across
  // the wait; a reference could outlive what it refers to.
  Routine Await(std::shared_ptr<const AsyncOperation> operation) {
    co_await WaitUntilDone{std::move(operation)};
    finished = true;
  }
  Routine StopsItself() {
    ++steps;
    // The routine is still running here, and a coroutine may be destroyed only while suspended, so
    // its end has to wait until it reaches the co_await.
    StopAllRoutines();
    co_await NextFrame{};
    ++steps;  // never reached
  }
  void Bump() { ++steps; }
  // Adds 10 where Bump adds 1, so the total shows which of the two ran.
  void BumpTen() { steps += 10; }

  struct Calls {
    static constexpr OperationName Bump{"Bump"};
    static constexpr OperationName BumpTen{"BumpTen"};
  };
};

const ClassInfo& Runner::StaticClass() {
  static const ClassInfo info = ClassBuilder<Runner, Component>("Runner")
                                    .Operation(Calls::Bump, &Runner::Bump)
                                    .Operation(Calls::BumpTen, &Runner::BumpTen)
                                    .Operation("EveryFrame", &Runner::EveryFrame);
  return info;
}

class RoutineTest : public EngineFixture {
 protected:
  SceneObject& object = ActiveScene().CreateRoot("runner");
  Runner& runner = object.AddComponent<Runner>();
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceAndResumesInALaterFrame) {
  runner.StartRoutine(runner.EveryFrame());
  EXPECT_EQ(runner.steps, 1);
  Frames(1);
  EXPECT_EQ(runner.steps, 2);
  Frames(3);
  // One step at the start and one in each of the four frames.
  EXPECT_EQ(runner.steps, 5);
}

TEST_F(RoutineTest, EndsOnDeactivationButNotOnDisabling) {
  runner.StartRoutine(runner.EveryFrame());
  runner.SetEnabled(false);
  Frames(2);
  // One step at the start and two more in frames during which the component was disabled.
  EXPECT_EQ(runner.steps, 3) << "a disabled component's routines go on";
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 1u);

  object.SetActive(false);
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 0u);
  object.SetActive(true);
  Frames(2);
  EXPECT_EQ(runner.steps, 3) << "reactivation does not bring the routine back";
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
  object.SetActive(false);
  EXPECT_EQ(runner.StartRoutine(runner.EveryFrame()), 0u);
  // Even the part before the first wait must not run, so calling the coroutine function alone
  // executes nothing of its body.
  EXPECT_EQ(runner.steps, 0);
}

TEST_F(RoutineTest, StopOneOrAllIncludingTheRunningOne) {
  const RoutineId first = runner.StartRoutine(runner.EveryFrame());
  runner.StartRoutine(runner.EveryFrame());
  runner.StopRoutine(first);
  Frames(1);
  // The two starts gave 2 steps, and the frame adds one, from the routine that was not stopped.
  EXPECT_EQ(runner.steps, 3);
  runner.StopAllRoutines();
  Frames(1);
  EXPECT_EQ(runner.steps, 3);

  runner.StartRoutine(runner.StopsItself());
  Frames(2);
  // StopsItself adds one step before it stops; its second step would have made 5.
  EXPECT_EQ(runner.steps, 4);
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotRealOnes) {
  engine.GetTime().SetTimeScale(0.0f);
  runner.StartRoutine(runner.Scaled(0.5f));
  // Ten seconds of real time pass, and none of the half second of game time.
  Frames(600);
  EXPECT_FALSE(runner.finished);

  Runner& other = ActiveScene().CreateRoot("real").AddComponent<Runner>();
  other.StartRoutine(other.Real(0.5f));
  Frames(29);
  EXPECT_FALSE(other.finished);
  Frames(1);
  EXPECT_TRUE(other.finished);

  engine.GetTime().SetTimeScale(1.0f);
  // The frozen frames counted for nothing, so the scaled wait still needs its full 30 frames.
  Frames(29);
  EXPECT_FALSE(runner.finished);
  Frames(1);
  EXPECT_TRUE(runner.finished);
}

TEST_F(RoutineTest, TinyTimeScaleIsNotZero) {
  // At this scale a frame adds about 1.7e-9 seconds, so the wait of 1e-6 needs some 600 frames: 10
  // are too few, 1010 are enough.
  engine.GetTime().SetTimeScale(0.0000001f);
  runner.StartRoutine(runner.Scaled(0.000001f));
  Frames(10);
  EXPECT_FALSE(runner.finished);
  Frames(1000);
  EXPECT_TRUE(runner.finished) << "game time creeps on at 1e-7";
}

TEST_F(RoutineTest, WaitsForAnAsynchronousLoad) {
  engine.Scenes().Add("next", SceneFromBuilder([](Scene&) {}));
  Runner& survivor = engine.CreateObject("survivor").AddComponent<Runner>();
  // Without this the load would destroy the component along with its scene, and the routine with
  // it.
  survivor.Object().MarkToSurviveLoads();
  auto operation = engine.Scenes().LoadAsync("next");
  // The test keeps its own share of the operation to ask it below whether it is done.
  survivor.StartRoutine(survivor.Await(operation));
  Frames(1);
  EXPECT_FALSE(survivor.finished);
  Frames(2);
  EXPECT_TRUE(operation->IsDone());
  EXPECT_TRUE(survivor.finished);
}

TEST_F(RoutineTest, OperationReturningARoutineStartsIt) {
  const OperationInfo* op = Runner::StaticClass().FindOperation("EveryFrame");
  ASSERT_NE(op, nullptr);
  op->invoke(runner, Value());
  // The single step shows that invoking did more than create the routine: it ran to its first
  // wait.
  EXPECT_EQ(runner.steps, 1);
  EXPECT_EQ(engine.GetScheduler().RoutineCount(), 1u);
}

// Delayed calls: by name, in scaled time, surviving deactivation, ending with the component.
class DelayedCallTest : public RoutineTest {};

// Code names a delayed call by a constant of its class, the one its table registers; a string
// written at the call, where a typo would fail only at run time, does not compile.
template <class C>
concept SchedulesByString = requires(C& c) { c.ScheduleCall("Bump", 1.0f); };
template <class C>
concept SchedulesByConstant = requires(C& c) { c.ScheduleCall(C::Calls::Bump, 1.0f); };
// Inside a concept a call that does not compile yields false and no error, which makes it possible
// to assert that the string form is rejected.
static_assert(SchedulesByConstant<Runner> && !SchedulesByString<Runner>);

TEST_F(DelayedCallTest, RunsByNameAfterScaledDelay) {
  EXPECT_TRUE(runner.ScheduleCall(Runner::Calls::Bump, 0.5f));
  EXPECT_TRUE(runner.IsCallScheduled(Runner::Calls::Bump));
  Frames(29);
  EXPECT_EQ(runner.steps, 0);
  engine.GetTime().SetTimeScale(0.05f);
  // The delay has used 29/60 + 1/120 = 59/120 of a second, just short of the 60/120 it needs; the
  // full frame below carries it past.
  Frames(10);
  EXPECT_EQ(runner.steps, 0) << "at 0.05, ten frames are a 120th of a second";
  engine.GetTime().SetTimeScale(1.0f);
  Frames(1);
  EXPECT_EQ(runner.steps, 1);
  // A delayed call runs once and is then forgotten.
  EXPECT_FALSE(runner.IsCallScheduled(Runner::Calls::Bump));
}

TEST_F(DelayedCallTest, UnknownOperationIsRefusedWithALogLine) {
  // A name given as text can be checked only at run time, so a wrong one is answered with false
  // and a log line naming class and operation.
  EXPECT_FALSE(runner.ScheduleCallByName("Nope", 1.0f));
  ASSERT_EQ(engine.GetLog().Count(), 1u);
  EXPECT_NE(engine.GetLog().Lines()[0].find("Runner.Nope"), std::string::npos);
}

TEST_F(DelayedCallTest, SurvivesDeactivationAndEndsWithTheComponent) {
  runner.ScheduleCall(Runner::Calls::Bump, 0.1f);
  object.SetActive(false);
  // The delay is 6 frames long and comes due while the object is inactive.
  Frames(10);
  EXPECT_EQ(runner.steps, 1);

  runner.ScheduleCall(Runner::Calls::Bump, 0.1f);
  engine.Destroy(object);
  // One frame is shorter than the delay, so the call was dropped with the component and did not
  // run out by itself.
  Frames(1);
  EXPECT_EQ(engine.GetScheduler().CallCount(), 0u);
}

TEST_F(DelayedCallTest, CancelOneOperation) {
  runner.ScheduleCall(Runner::Calls::Bump, 0.1f);
  runner.ScheduleCall(Runner::Calls::BumpTen, 0.1f);
  runner.ScheduleCall(Runner::Calls::Bump, 0.2f);
  // Cancels both pending calls to Bump, the later one included. After 20 frames both would have
  // been due, giving 12 where 10 is expected.
  runner.CancelCall(Runner::Calls::Bump);
  Frames(20);
  EXPECT_EQ(runner.steps, 10);
}

}  // namespace
}  // namespace engine::testing
