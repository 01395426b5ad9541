#pragma once
// What the analytics service sent during one run: held by the engine that runs it
// (engine.Context<kit::AnalyticsRecord>()), so two engines never share one.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/analytics/AnalyticsEvent.h"

namespace kit {

/// The events of one run and where they are appended. Main thread only.
class AnalyticsRecord {
 public:
  /// Every event sent in this run, oldest first.
  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  /// True when an event named `name` with at least these parameter values was sent.
  bool WasSent(std::string_view name, const std::map<std::string, std::string>& params = {}) const;
  /// Adds an event to the record; returns the stored event.
  const AnalyticsEvent& Add(AnalyticsEvent event) { return events_.emplace_back(std::move(event)); }

  /// Where events are appended as JSON lines; nullopt (the default) keeps them in memory only.
  const std::optional<std::filesystem::path>& OutputFile() const { return outputFile_; }
  void SetOutputFile(std::optional<std::filesystem::path> file) { outputFile_ = std::move(file); }

 private:
  std::vector<AnalyticsEvent> events_;
  std::optional<std::filesystem::path> outputFile_;
};

}  // namespace kit
