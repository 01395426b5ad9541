#pragma once
// The analytics service: takes named events with parameters.
//
// The service is present while its component's live instance exists; callers skip sending when it
// is not. Every event sent goes to an in-memory record that lasts for the run (tests and the
// headless runner read it) and, when an output file is set, is appended to it as one JSON line.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "kit/analytics/AnalyticsEvent.h"

namespace kit {

/// The analytics component. It keeps itself alive across scene loads; a second one removes itself.
class AnalyticsService : public engine::Component {
  ENGINE_CLASS(AnalyticsService)

  /// The live service, or null when analytics is not present.
  static AnalyticsService* instance;

  /// Sends an event.
  void SendEvent(std::string_view name, std::map<std::string, std::string> params = {});

  /// Every event sent since the process started, oldest first.
  static const std::vector<AnalyticsEvent>& Record();
  /// True when an event named `name` with at least these parameter values was sent.
  static bool WasSent(std::string_view name, const std::map<std::string, std::string>& params = {});
  /// Forgets the record (tests start from none).
  static void ClearRecord();
  /// Where events are appended as JSON lines; nullopt keeps them in memory only.
  static void SetOutputFile(std::optional<std::filesystem::path> file);
  /// The default output file: analytics.jsonl in the user's data folder.
  static std::filesystem::path DefaultOutputFile();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace kit
