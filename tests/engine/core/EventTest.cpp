/*
 * Exercises event handlers, a scoped subscription and a queue of actions for one thread. Each test
 * captures local variables by reference in its callbacks, triggers them, and compares what was
 * recorded. Handlers run inside Raise, while posted actions run only inside RunPending.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <thread>

#include "engine/core/Event.h"
#include "engine/core/MainThreadExecutor.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(EventTest, HandlersRunInOrderAndCanBeRemoved) {
  Event<int> event;
  std::vector<int> seen;
  const EventHandle first = event.Add([&](int v) { seen.push_back(v); });
  event.Add([&](int v) { seen.push_back(v * 10); });
  // Both handlers run here, giving 1 and 10; after the removal, Raise(2) adds only 20.
  event.Raise(1);
  event.Remove(first);
  event.Remove(first);  // twice is harmless
  event.Raise(2);
  EXPECT_THAT(seen, ElementsAre(1, 10, 20));
  EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, HandlersMayChangeTheEventWhileItIsRaised) {
  Event<> event;
  std::vector<std::string> seen;
  // The lambda reads both handles by reference, because they get their values only after Add
  // returns.
  EventHandle self = 0;
  EventHandle victim = 0;
  self = event.Add([&] {
    seen.push_back("self");
    event.Remove(self);
    event.Remove(victim);
    // A handler added during a raise waits for the next one, and the removed victim never gets its
    // turn.
    event.Add([&] { seen.push_back("added"); });
  });
  victim = event.Add([&] { seen.push_back("victim"); });
  event.Raise();
  event.Raise();
  EXPECT_THAT(seen, ElementsAre("self", "added"));
}

TEST(MainThreadExecutorTest, ActionsFromOtherThreadsRunOnTheNextDrainInOrder) {
  MainThreadExecutor executor;
  std::vector<int> order;  // touched by the draining thread only
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is captured by value, since the loop changes it while the thread runs.
    threads.emplace_back([&executor, &order, t] {
      for (int i = 0; i < 100; ++i) executor.Post([&order, t] { order.push_back(t); });
    });
  }
  // Joining first guarantees that all 4 * 100 posts are in before the count is read.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(executor.PendingCount(), 400u);
  executor.RunPending();
  EXPECT_EQ(order.size(), 400u);

  // An action posted while draining waits for the next drain.
  executor.Post([&] { executor.Post([&] { order.push_back(-1); }); });
  executor.RunPending();
  EXPECT_EQ(order.size(), 400u);
  executor.RunPending();
  EXPECT_EQ(order.back(), -1);
}

TEST(EventTest, ASubscriptionHoldsOneHandlerUntilItGoes) {
  Event<int> event;
  int sum = 0;
  {
    Subscription<int> subscription;
    subscription.Subscribe(event, [&](int n) { sum += n; });
    subscription.Subscribe(event, [&](int n) { sum += 10 * n; });  // replaces the first
    // A sum of 11 would mean that the replaced handler was still attached.
    event.Raise(1);
    EXPECT_EQ(sum, 10);
    EXPECT_EQ(event.Count(), 1u);
    EXPECT_TRUE(subscription.Active());
  }
  EXPECT_EQ(event.Count(), 0u) << "taken off when the subscription went";
  event.Raise(1);
  EXPECT_EQ(sum, 10);
}

}  // namespace
}  // namespace engine
