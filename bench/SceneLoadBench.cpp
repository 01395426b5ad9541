// What loading a scene file costs beyond reading its JSON: a story scene of 20 level roots of 300
// objects each, loaded into a scene that never runs and freed, against reading, parsing and freeing
// the same file as a JSON document. Both sides free what they made inside the timing. Prints the
// ratio after the table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "bench/RatioReporter.h"
#include "bench/TempFolder.h"
#include "engine/reflect/ClassRegistry.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLevels = 20;
constexpr int kGroupsPerLevel = 23;  // 1 root + 23 groups of 1 + 12 leaves = 300 objects per level
constexpr int kLeavesPerGroup = 12;

// A level's widgets: leaves with a label and a picture, groups with a toggle and a button bound to
// it, a slider on each root.
std::string LevelsScene() {
  std::string text = R"({ "objects": [)";
  for (int level = 0; level < kLevels; ++level) {
    const std::string root = "Level" + std::to_string(level);
    if (level > 0) text += ",";
    text +=
        R"({ "name": ")" + root + R"(", "active": false, "position": [0, 0, )" + std::to_string(level * 100) +
        R"(], "components": [ { "class": "Slider", "fields": { "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 3 } } ], "children": [)";
    for (int group = 0; group < kGroupsPerLevel; ++group) {
      const std::string name = "Group" + std::to_string(group);
      if (group > 0) text += ",";
      text += R"({ "name": ")" + name + R"(", "rotation": [0, 90, 0], "components": [
          { "class": "Toggle", "fields": { "interactable": true, "isOn": false } },
          { "class": "Button", "fields": { "interactable": true }, "events": { "onClick": [
              { "target": ")" +
              root + "/" + name + R"(:Toggle", "operation": "SetIsOn", "argument": true } ] } } ],
          "children": [)";
      for (int leaf = 0; leaf < kLeavesPerGroup; ++leaf) {
        if (leaf > 0) text += ",";
        text += R"({ "name": "Item)" + std::to_string(leaf) + R"(", "position": [)" + std::to_string(leaf) +
                R"(, 1.5, 2], "components": [
            { "class": "Text", "fields": { "text": "Sword of the hour", "fontSize": 18 } },
            { "class": "Image", "fields": { "sprite": "icons/sword", "fillAmount": 0.75, "visible": true } } ] })";
      }
      text += "] }";
    }
    text += "] }";
  }
  return text + "] }";
}

// A content folder in the temp directory holding the one scene, removed with its contents.
class BenchContent {
 public:
  BenchContent() {
    fs::create_directories(folder / "scenes");
    fs::create_directories(folder / "sprites" / "icons");
    std::ofstream(folder / "sprites" / "icons" / "sword.png");  // only its name is read
    std::ofstream(folder / "build.json") << R"({ "scenes": ["StoryOne_Levels"] })";
    std::ofstream(folder / "scenes" / "StoryOne_Levels.json") << LevelsScene();
    engine::RegisterEngineClasses(registry);
    library = std::unique_ptr<engine::ContentLibrary>(
        new engine::ContentLibrary(engine::ContentLibrary::Load(folder, registry)));
  }
  BenchContent(const BenchContent&) = delete;
  BenchContent& operator=(const BenchContent&) = delete;

  bench::TempFolder temp{"scene-bench"};  // outlives the library that reads from it
  fs::path folder = temp.Path();
  engine::ClassRegistry registry;
  std::unique_ptr<engine::ContentLibrary> library;
};

BenchContent& Content() {
  static BenchContent content;
  return content;
}

// Reading, checking and building every slice, as an asynchronous load does over several frames.
void SceneLoad(benchmark::State& state) {
  const engine::SceneSource source = Content().library->SceneSourceFor("StoryOne_Levels");
  std::size_t objects = 0;
  for (auto _ : state) {
    auto scene = std::make_unique<engine::Scene>("StoryOne_Levels", 0);
    auto loader = source();
    while (loader->Advance(*scene) < 1.0f) {
    }
    objects = scene->ObjectCount();
    scene.reset();  // freed in the timing, as the floor frees its document
  }
  state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(SceneLoad)->Unit(benchmark::kMillisecond);

// The floor: the same file read, parsed into a JSON document and freed, nothing more.
void JsonParseOnly(benchmark::State& state) {
  const fs::path path = Content().folder / "scenes" / "StoryOne_Levels.json";
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    auto document = std::make_unique<nlohmann::json>(nlohmann::json::parse(std::move(buffer).str()));
    benchmark::DoNotOptimize(document.get());
    document.reset();
  }
}
BENCHMARK(JsonParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
    r.PrintRatio("load / parse ratio:", "SceneLoad", "JsonParseOnly");
  });
}
