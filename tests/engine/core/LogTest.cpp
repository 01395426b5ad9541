/*
 * Checks how a log stores lines and passes them to its sinks, including sinks that alter the log
 * or throw. Lines written by the thread that owns the log reach the sinks within Write. Lines from
 * another thread are held back until the owner calls TakeHandedLines or writes a line itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

TEST(LogTest, KeepsLinesAndFeedsSinksInOrder) {
  Log log;
  Lines first;
  Lines second;
  log.Write("before any sink");
  const int firstId = log.AddSink([&](std::string_view line) { first.emplace_back(line); });
  log.AddSink([&](std::string_view line) { second.push_back(std::string(line) + " (2)"); });
  log.Write("a");
  log.RemoveSink(firstId);
  // An id that was never handed out is ignored, so the second sink stays attached.
  log.RemoveSink(12345);
  log.Write("b");

  EXPECT_EQ(log.Lines(), (Lines{"before any sink", "a", "b"}));
  EXPECT_EQ(log.Count(), 3u);
  EXPECT_EQ(first, (Lines{"a"}));
  EXPECT_EQ(second, (Lines{"a (2)", "b (2)"}));

  log.Clear();
  EXPECT_EQ(log.Count(), 0u);
  log.Write("c");
  EXPECT_EQ(log.Lines(), (Lines{"c"}));
  EXPECT_EQ(second.back(), "c (2)") << "Clear must keep the sinks";
}

TEST(LogTest, SinksMayChangeTheLogWhileALineIsPassedOn) {
  Log log;
  Lines once;
  Lines late;
  Lines echoed;
  int onceId = 0;
  // onceId is captured by reference because AddSink returns it only after the lambda has been
  // built.
  onceId = log.AddSink([&](std::string_view line) {
    once.emplace_back(line);
    log.RemoveSink(onceId);
  });
  log.AddSink([&](std::string_view line) {
    echoed.emplace_back(line);
    // The nested Write calls this sink again with "echo"; without the condition it would recurse
    // forever.
    if (line == "first") {
      log.AddSink([&](std::string_view added) { late.emplace_back(added); });
      log.Write("echo");
      // This drops both "first" and "echo" from the stored lines while "first" is still being
      // passed on. The late sink sees neither of them, as it joined during that pass.
      log.Clear();
    }
  });
  log.Write("first");
  log.Write("second");

  EXPECT_EQ(once, (Lines{"first"}));
  EXPECT_EQ(echoed, (Lines{"first", "echo", "second"}));
  EXPECT_EQ(late, (Lines{"second"}));
  EXPECT_EQ(log.Lines(), (Lines{"second"}));
}

TEST(LogTest, ThrowingSinkLeavesTheLogUsable) {
  Log log;
  const int thrower = log.AddSink([](std::string_view) { throw std::runtime_error("disk full"); });
  // The exception reaches the caller, yet "a" is kept, as the final check on the stored lines
  // shows.
  EXPECT_THROW(log.Write("a"), std::runtime_error);
  log.RemoveSink(thrower);
  Lines seen;
  log.AddSink([&](std::string_view line) { seen.emplace_back(line); });
  log.Write("b");
  EXPECT_EQ(seen, (Lines{"b"}));
  EXPECT_EQ(log.Lines(), (Lines{"a", "b"}));
}

TEST(LogTest, LinesFromOtherThreadsWaitForTheOwnerToTakeThem) {
  Log log;
  std::vector<std::string> seen;
  log.AddSink([&](std::string_view line) { seen.emplace_back(line); });
  log.Write("main");
  std::thread([&] {
    log.Write("worker 1");
    log.Write("worker 2");
  }).join();
  // The worker has finished, but its two lines are neither stored nor passed to the sink yet.
  EXPECT_EQ(log.Lines(), Lines{"main"});
  log.TakeHandedLines();
  EXPECT_EQ(log.Lines(), (Lines{"main", "worker 1", "worker 2"}));
  EXPECT_EQ(seen, log.Lines());
  // Handed lines are taken once, so a second call adds nothing.
  log.TakeHandedLines();
  EXPECT_EQ(log.Count(), 3u);

  // A line the owner writes comes after what other threads handed over before it.
  std::thread([&] { log.Write("worker 3"); }).join();
  log.Write("main again");
  EXPECT_EQ(log.Lines(), (Lines{"main", "worker 1", "worker 2", "worker 3", "main again"}));
}

}  // namespace
}  // namespace engine
