#include "kit/analytics/AnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/reflect/ClassBuilder.h"
#include "engine/content/DataFolder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SurvivingInstance.h"

namespace kit {

namespace {

std::vector<AnalyticsEvent>& Events() {
  static std::vector<AnalyticsEvent> events;
  return events;
}

std::optional<std::filesystem::path>& OutputFile() {
  static std::optional<std::filesystem::path> file;
  return file;
}

}  // namespace

AnalyticsService* AnalyticsService::instance = nullptr;

const engine::ClassInfo& AnalyticsService::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<AnalyticsService>("AnalyticsService", &engine::Component::StaticClass());
  return info;
}

void AnalyticsService::OnCreate() { engine::ClaimSurvivingInstance(instance, *this); }

void AnalyticsService::OnDestroy() { engine::ReleaseSurvivingInstance(instance, *this); }

void AnalyticsService::SendEvent(std::string_view name, std::map<std::string, std::string> params) {
  AnalyticsEvent& event = Events().emplace_back(AnalyticsEvent{std::string(name), std::move(params)});
  const std::optional<std::filesystem::path>& file = OutputFile();
  if (!file) return;
  nlohmann::json line = {{"name", event.name}, {"params", event.params}};
  engine::Engine* engine = FindEngine();
  if (engine != nullptr) line["ticks"] = engine->GetDevice().LocalNowTicks();
  std::error_code ignored;
  std::filesystem::create_directories(file->parent_path(), ignored);
  std::ofstream out(*file, std::ios::app);
  out << line.dump() << '\n';
  if (!out && engine != nullptr) {
    engine->GetLog().Write("Analytics could not write to " + file->string());
  }
}

const std::vector<AnalyticsEvent>& AnalyticsService::Record() { return Events(); }

void AnalyticsService::ClearRecord() { Events().clear(); }

bool AnalyticsService::WasSent(std::string_view name, const std::map<std::string, std::string>& params) {
  for (const AnalyticsEvent& event : Events()) {
    if (event.name != name) continue;
    bool all = true;
    for (const auto& [key, value] : params) {
      auto it = event.params.find(key);
      if (it == event.params.end() || it->second != value) {
        all = false;
        break;
      }
    }
    if (all) return true;
  }
  return false;
}

void AnalyticsService::SetOutputFile(std::optional<std::filesystem::path> file) {
  OutputFile() = std::move(file);
}

std::filesystem::path AnalyticsService::DefaultOutputFile() {
  return engine::DataFolder() / "analytics.jsonl";
}

}  // namespace kit
