#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

void Log::Write(std::string line) {
  if (std::this_thread::get_id() != owner) {
    const std::lock_guard lock(handedMutex);
    handed.push_back(std::move(line));
    anyHanded.store(true, std::memory_order_release);
    return;
  }
  if (anyHanded.load(std::memory_order_acquire)) TakeHandedLines();
  lines.push_back(std::move(line));
  if (sinks.empty()) {
    return;
  }
  // A copy: a sink that writes or clears may move the stored lines under our feet.
  const std::string written = lines.back();
  // Sinks may add, remove or write while we walk the list; the depth defers changing its shape
  // until the outermost Write is done, so no sink is destroyed while it runs. Leaving through
  // the guard keeps the depth right even when a sink throws.
  struct Dispatch {
    Log& log;
    explicit Dispatch(Log& owner) : log(owner) { ++log.dispatchDepth; }
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;
    ~Dispatch() {
      if (--log.dispatchDepth == 0) {
        log.SweepSinks();
      }
    }
  } dispatch(*this);
  for (std::size_t i = 0; i < sinks.size(); ++i) {
    if (!sinks[i].removed) {
      sinks[i].sink(written);
    }
  }
}

void Log::TakeHandedLines() {
  if (!anyHanded.load(std::memory_order_acquire)) return;
  std::vector<std::string> taking;
  {
    const std::lock_guard lock(handedMutex);
    taking.swap(handed);
    anyHanded.store(false, std::memory_order_relaxed);
  }
  for (std::string& line : taking) Write(std::move(line));
}

int Log::AddSink(Sink sink) {
  const int id = nextSinkId++;
  auto& list = dispatchDepth > 0 ? addedWhileDispatching : sinks;
  list.push_back({id, std::move(sink), false});
  return id;
}

void Log::RemoveSink(int id) {
  for (auto* list : {&sinks, &addedWhileDispatching}) {
    for (Attached& attached : *list) {
      if (attached.id == id) {
        attached.removed = true;
      }
    }
  }
  if (dispatchDepth == 0) {
    SweepSinks();
  }
}

void Log::SweepSinks() {
  std::erase_if(sinks, [](const Attached& attached) { return attached.removed; });
  for (Attached& attached : addedWhileDispatching) {
    if (!attached.removed) {
      sinks.push_back(std::move(attached));
    }
  }
  addedWhileDispatching.clear();
}

}  // namespace engine
