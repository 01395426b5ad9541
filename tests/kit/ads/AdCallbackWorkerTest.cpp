/*
 * Runs a worker that takes callbacks under an owner's address and calls them, in order, on a
 * thread other than the caller's. Results are read after Drain or Cancel, since both wait for the
 * worker.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "kit/ads/AdCallbackWorker.h"

namespace kit {
namespace {

TEST(AdCallbackWorkerTest, RunsCallbacksInOrderOnItsOwnThread) {
  AdCallbackWorker worker;
  std::thread::id ranOn;
  std::atomic<int> last{0};
  bool inOrder = true;
  const int owner = 0;
  for (int i = 1; i <= 5; ++i) {
    worker.Run(&owner, [&, i] {
      inOrder = inOrder && last == i - 1;
      last = i;
      ranOn = std::this_thread::get_id();
    });
  }
  worker.Drain();
  EXPECT_EQ(last, 5);
  EXPECT_TRUE(inOrder);
  EXPECT_NE(ranOn, std::this_thread::get_id());
}

TEST(AdCallbackWorkerTest, CancelDropsQueuedCallbacksAndWaitsForTheRunningOne) {
  AdCallbackWorker worker;
  const int owner = 0;
  std::atomic<bool> started{false}, finished{false}, dropped{true};
  worker.Run(&owner, [&] {
    started = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    finished = true;
  });
  // This waits behind the sleeping callback. The 50 ms sleep gives Cancel time to arrive while the
  // first still runs, so Cancel has one callback to wait for and one to drop.
  worker.Run(&owner, [&] { dropped = false; });
  while (!started) std::this_thread::yield();
  worker.Cancel(&owner);
  EXPECT_TRUE(finished) << "Cancel returned while its owner's callback still ran";
  EXPECT_FALSE(worker.Has(&owner));
  worker.Drain();
  EXPECT_TRUE(dropped);

  worker.Stop();
  worker.Run(&owner, [&] { dropped = false; });
  worker.Drain();
  EXPECT_TRUE(dropped) << "a stopped worker takes nothing";
}

}  // namespace
}  // namespace kit
