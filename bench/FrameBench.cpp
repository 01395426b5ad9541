// Frame cost of the engine's loop.
//
// - a frame with N enabled components against the same N components called in a bare loop;
// - a frame of a gameplay-like scene (20 level roots of 300 objects, one active) against the same
//   active level alone, to show that inactive objects cost nothing;
// - heap allocations in a steady frame, counted by a replaced global allocator (target: zero).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/RatioReporter.h"
#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

using bench::allocations;

// A component that does a little work every frame, like a typical game component.
class Spinner : public engine::Component {
  ENGINE_CLASS(Spinner)
  float angle = 0.0f;
  void Spin() { angle += 1.5f; }

 protected:
  void OnUpdate() override { Spin(); }
};

const engine::ClassInfo& Spinner::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Spinner, engine::Component>("Spinner");
  return info;
}

constexpr double kFrame = 1.0 / 60.0;

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::SceneObject& root = engine.CreateObject("root");
  for (int i = 0; i < state.range(0); ++i) root.CreateChild("o").AddComponent<Spinner>();
  engine.Step(kFrame);
  for (auto _ : state) engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000);

void BM_BareLoop(benchmark::State& state) {
  engine::Engine engine;  // components need a running engine to exist
  std::vector<std::unique_ptr<Spinner>> spinners;
  for (int i = 0; i < state.range(0); ++i) spinners.push_back(std::make_unique<Spinner>());
  std::vector<Spinner*> loop;
  for (auto& s : spinners) loop.push_back(s.get());
  for (auto _ : state) {
    for (Spinner* s : loop) s->Spin();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareLoop)->Arg(100)->Arg(1000)->Arg(10000);

// Builds 20 level roots of `objects` spinning objects each; only the first stays active.
void BuildLevels(engine::Engine& engine, int roots, int objects) {
  for (int level = 0; level < roots; ++level) {
    engine::SceneObject& root = engine.CreateObject("Level" + std::to_string(level));
    for (int i = 0; i < objects; ++i) root.CreateChild("prop").AddComponent<Spinner>();
    if (level > 0) root.SetActive(false);
  }
}

void BM_OneActiveLevelOfTwenty(benchmark::State& state) {
  engine::Engine engine;
  BuildLevels(engine, 20, static_cast<int>(state.range(0)));
  engine.Step(kFrame);
  for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_OneActiveLevelOfTwenty)->Arg(300);

void BM_OneLevelAlone(benchmark::State& state) {
  engine::Engine engine;
  BuildLevels(engine, 1, static_cast<int>(state.range(0)));
  engine.Step(kFrame);
  for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_OneLevelAlone)->Arg(300);

void BM_SteadyFrameAllocations(benchmark::State& state) {
  engine::Engine engine;
  BuildLevels(engine, 20, 300);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);  // past every first-frame call
  std::size_t total = 0;
  for (auto _ : state) {
    const std::size_t before = allocations.load();
    engine.Step(kFrame);
    total += allocations.load() - before;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteadyFrameAllocations);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
    for (const char* n : {"100", "1000", "10000"}) {
      r.PrintRatio(std::string("engine frame / bare loop, ") + n + " components:",
                   std::string("BM_EngineFrame/") + n, std::string("BM_BareLoop/") + n);
    }
    r.PrintRatio("one active level of twenty / that level alone:", "BM_OneActiveLevelOfTwenty/300",
                 "BM_OneLevelAlone/300");
    const double perFrame = r.Counter("BM_SteadyFrameAllocations", "allocations_per_frame");
    if (perFrame >= 0.0) std::printf("%-56s %8.2f\n", "heap allocations in a steady frame:", perFrame);
  });
}
