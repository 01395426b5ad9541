// Frame cost of the engine's loop, each against a floor that does the same work.
//
// - A frame with N enabled components against the floor: the very same components, in the order
//   the frame calls them, each called through `Component*` by a virtual call of the one hook it
//   overrides (OnUpdate). Whatever the frame does beyond that loop is the engine's cost.
// - A frame of a gameplay-like scene (20 level roots of 300 objects, one active) against the same
//   active level alone, to show that inactive objects cost nothing.
// - Heap allocations per steady frame, counted at the malloc level for the whole process (goal:
//   none): in the gameplay-like scene, in the game's menus, in one of its levels, and in a frame
//   that commits three changed keys to a profile file (the store's own cost).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/start/GameApp.h"
#include "bench/MallocCounter.h"
#include "bench/RatioReporter.h"
#include "bench/TempFolder.h"
#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/KeyValueStore.h"

namespace {

// A component that does a little work every frame, like a typical game component.
class Spinner : public engine::Component {
  ENGINE_CLASS(Spinner)
  float angle = 0.0f;

 protected:
  void OnUpdate() override { angle += 1.5f; }
};

const engine::ClassInfo& Spinner::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Spinner, engine::Component>("Spinner");
  return info;
}

// The frame hook as a member of Component, so the floor calls it as the frame loop does.
struct Hooks : engine::Component {
  static constexpr void (engine::Component::*update)() = &Hooks::OnUpdate;
};

constexpr double kFrame = 1.0 / 60.0;

// One root of N objects with a spinner each, stepped past the first frames.
void BuildSpinners(engine::Engine& engine, std::int64_t count) {
  engine::SceneObject& root = engine.CreateObject("root");
  for (std::int64_t i = 0; i < count; ++i) root.CreateChild("o").AddComponent<Spinner>();
  engine.Step(kFrame);
}

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine engine;
  BuildSpinners(engine, state.range(0));
  for (auto _ : state) engine.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000);

// The floor: the engine's own components, where the engine put them, in the frame's order (parents
// before children, components in the order they were added), one virtual call each.
void BM_VirtualCallFloor(benchmark::State& state) {
  engine::Engine engine;
  BuildSpinners(engine, state.range(0));
  std::vector<engine::Component*> order;
  engine.ForEachObject([&](engine::SceneObject& object) {
    for (const auto& c : object.Components()) order.push_back(c.get());
  });
  for (auto _ : state) {
    for (engine::Component* c : order) (c->*Hooks::update)();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VirtualCallFloor)->Arg(100)->Arg(1000)->Arg(10000);

// Builds `roots` level roots of `objects` spinning objects each; only the first stays active.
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

// Steps `engine` once per iteration and reports the allocations of the process per frame.
void CountFrames(benchmark::State& state, engine::Engine& engine) {
  std::size_t calls = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const bench::MallocScope scope;
    engine.Step(kFrame);
    calls += scope.Calls();
    bytes += scope.Bytes();
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocations_per_frame"] = static_cast<double>(calls) / frames;
  state.counters["bytes_per_frame"] = static_cast<double>(bytes) / frames;
  state.counters["live_components"] = static_cast<double>(engine.LiveComponentCount());
}

void BM_SteadyFrameAllocations(benchmark::State& state) {
  engine::Engine engine;
  BuildLevels(engine, 20, 300);
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);  // past every first-frame call
  CountFrames(state, engine);
}
BENCHMARK(BM_SteadyFrameAllocations);

// The game itself, from its content folder, on a profile that is never saved.
std::unique_ptr<app::GameApp> OpenGame() {
  app::StartOptions options;
  options.memory = true;
  auto game = std::make_unique<app::GameApp>(options);
  // A profile past its first run, whose story stands at the fifth level.
  engine::KeyValueStore& store = game->GetEngine().Store();
  store.SetInt("FirstRun", 3);
  store.SetInt("Map", 1);
  store.SetInt("CurrentLevelOfStoryOne", 4);
  return game;
}

// Runs frames until the scene `name` is active, then ten seconds more so that start-up work is done.
void StepInto(benchmark::State& state, engine::Engine& engine, const std::string& name) {
  for (int i = 0; i < 60 * 30 && engine.Scenes().Active().Name() != name; ++i) engine.Step(kFrame);
  if (engine.Scenes().Active().Name() != name) state.SkipWithError(("never reached " + name).c_str());
  for (int i = 0; i < 60 * 10; ++i) engine.Step(kFrame);
}

void BM_SteadyFrameAllocationsMenus(benchmark::State& state) {
  const std::unique_ptr<app::GameApp> game = OpenGame();
  engine::Engine& engine = game->GetEngine();
  if (!engine.Launch()) return state.SkipWithError("the start-up scene did not open");
  StepInto(state, engine, "Menus");
  CountFrames(state, engine);
}
BENCHMARK(BM_SteadyFrameAllocationsMenus);

void BM_SteadyFrameAllocationsLevel(benchmark::State& state) {
  const std::unique_ptr<app::GameApp> game = OpenGame();
  engine::Engine& engine = game->GetEngine();
  if (!engine.Launch()) return state.SkipWithError("the start-up scene did not open");
  StepInto(state, engine, "Menus");
  engine.Scenes().Load("StoryOne_Levels");
  StepInto(state, engine, "StoryOne_Levels");
  CountFrames(state, engine);
}
BENCHMARK(BM_SteadyFrameAllocationsLevel);

// A component that changes three keys of the profile every frame, as a player picking things up.
class Collector : public engine::Component {
  ENGINE_CLASS(Collector)
  std::int32_t gold = 0;

 protected:
  void OnUpdate() override {
    static constexpr const char* zones[] = {"harbour", "old town", "catacombs", "keep"};
    ++gold;
    engine::KeyValueStore& store = GetEngine().Store();
    store.SetInt("player.gold", gold);
    store.SetFloat("player.x", static_cast<float>(gold) * 0.5f);
    store.SetString("player.zone", zones[gold % 4]);
  }
};

const engine::ClassInfo& Collector::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<Collector, engine::Component>("Collector");
  return info;
}

void BM_SteadyFrameAllocationsStoreCommit(benchmark::State& state) {
  const bench::TempFolder folder("frame-bench");
  engine::Engine::Options options;
  options.store =
      std::make_unique<engine::KeyValueStore>(engine::KeyValueStore::OpenFile(folder.Path() / "profile.db"));
  engine::Engine engine(std::move(options));
  BuildLevels(engine, 1, 300);
  engine.CreateObject("collector").AddComponent<Collector>();
  for (int i = 0; i < 10; ++i) engine.Step(kFrame);
  CountFrames(state, engine);
}
BENCHMARK(BM_SteadyFrameAllocationsStoreCommit);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
    for (const char* n : {"100", "1000", "10000"}) {
      r.PrintRatio(std::string("engine frame / virtual-call floor, ") + n + " components:",
                   std::string("BM_EngineFrame/") + n, std::string("BM_VirtualCallFloor/") + n);
    }
    r.PrintRatio("one active level of twenty / that level alone:", "BM_OneActiveLevelOfTwenty/300",
                 "BM_OneLevelAlone/300");
    const struct {
      const char* label;
      const char* benchmark;
    } counts[] = {
        {"mallocs in a steady frame, twenty levels:", "BM_SteadyFrameAllocations"},
        {"mallocs in a steady frame, the game's menus:", "BM_SteadyFrameAllocationsMenus"},
        {"mallocs in a steady frame, a level of the game:", "BM_SteadyFrameAllocationsLevel"},
        {"mallocs in a frame committing 3 keys to a file:", "BM_SteadyFrameAllocationsStoreCommit"},
    };
    for (const auto& count : counts) {
      const double perFrame = r.Counter(count.benchmark, "allocations_per_frame");
      if (perFrame >= 0.0) std::printf("%-56s %8.2f\n", count.label, perFrame);
    }
  });
}
