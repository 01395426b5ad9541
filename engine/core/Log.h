#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

/// The application's log. Every line stays in memory so tests and the headless runner can read it
/// back; a reader that wants only new lines keeps its own index into Lines(). Sinks see each line
/// as it is written (a console, a file).
/// Main-thread only, except Write: a line written on another thread waits in a locked hand-over
/// list until the frame loop takes it (TakeHandedLines), so readers and sinks stay single-threaded.
class Log {
 public:
  using Sink = std::function<void(std::string_view)>;

  /// Stores `line` and passes it to every sink, in the order they were added; from another thread
  /// than the one that made the log, it is handed over instead. Lines handed over earlier are
  /// written first, so each thread's lines keep their order relative to what it caused.
  void Write(std::string line);
  /// Writes the lines handed over from other threads, in the order they came; owner thread only.
  void TakeHandedLines();
  /// Every line written since the last Clear(), oldest first.
  const std::vector<std::string>& Lines() const { return lines; }
  /// Lines().size().
  std::size_t Count() const { return lines.size(); }
  /// Forgets the stored lines, so readers' indexes past Count() mean start again; sinks stay.
  void Clear() { lines.clear(); }

  /// Attaches `sink` and returns an id for RemoveSink; a sink added while a line is being
  /// passed on first sees the next line.
  int AddSink(Sink sink);
  /// Detaches the sink with this id, at once, even from inside a sink; unknown ids are ignored.
  void RemoveSink(int id);

 private:
  struct Attached {
    int id;
    Sink sink;
    bool removed;
  };

  void SweepSinks();

  std::vector<std::string> lines;
  std::vector<Attached> sinks;
  /// Sinks added mid-dispatch wait here, so the list being walked never reallocates.
  std::vector<Attached> addedWhileDispatching;
  int nextSinkId = 1;
  int dispatchDepth = 0;

  const std::thread::id owner = std::this_thread::get_id();
  std::mutex handedMutex;
  std::vector<std::string> handed;     // written on other threads, under handedMutex
  std::atomic<bool> anyHanded{false};  // lets the owner's writes skip the lock when there are none
};

}  // namespace engine
