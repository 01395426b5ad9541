/*
 * Keeps each event in the engine's record first and then, only when that record names an output
 * file, appends it there as a line of JSON. Creation and destruction hand the shared instance
 * pointer and this component to the engine's surviving-instance helpers. When the file cannot be
 * opened, the log says so and the event stays in the record.
 */
#include "kit/analytics/AnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/reflect/ClassBuilder.h"
#include "engine/content/DataFolder.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SurvivingInstance.h"
#include "kit/analytics/AnalyticsRecord.h"

namespace kit {

AnalyticsService* AnalyticsService::instance = nullptr;

const engine::ClassInfo& AnalyticsService::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<AnalyticsService, engine::Component>("AnalyticsService");
  return info;
}

void AnalyticsService::OnCreate() { engine::ClaimSurvivingInstance(instance, *this); }

void AnalyticsService::OnDestroy() { engine::ReleaseSurvivingInstance(instance, *this); }

void AnalyticsService::SendEvent(std::string_view name, std::map<std::string, std::string> params) {
  engine::Engine& engine = GetEngine();
  AnalyticsRecord& record = engine.Context<AnalyticsRecord>();
  // The parameters are moved into the record, so they are read back through the stored event; that
  // reference holds until the next Add, which may reallocate the vector.
  const AnalyticsEvent& event = record.Add(AnalyticsEvent{std::string(name), std::move(params)});
  const std::optional<std::filesystem::path>& file = record.OutputFile();
  if (!file) return;
  nlohmann::json line = {{"name", event.name}, {"params", event.params}};
  line["ticks"] = engine.GetDevice().LocalNowTicks();
  std::error_code ignored;
  std::filesystem::create_directories(file->parent_path(), ignored);
  std::ofstream out(*file, std::ios::app);
  out << line.dump() << '\n';
  if (!out) engine.GetLog().Write("Analytics could not write to " + file->string());
}

std::filesystem::path AnalyticsService::DefaultOutputFile() {
  return engine::DataFolder() / "analytics.jsonl";
}

}  // namespace kit
