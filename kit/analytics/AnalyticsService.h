#pragma once
// The analytics service: takes named events with parameters.
//
// The service is present while its component's live instance exists; callers skip sending when it
// is not. Every event sent goes to its engine's AnalyticsRecord, which lasts for the run (tests and
// the headless runner read it), and, when the record names an output file, is appended to it as one
// JSON line.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace kit {

/// The analytics component. It keeps itself alive across scene loads; a second one removes itself.
class AnalyticsService : public engine::Component {
  ENGINE_CLASS(AnalyticsService)

  /// The live service, or null when analytics is not present.
  // Static by design: callers anywhere in the game reach the one service without an object to ask.
  static AnalyticsService* instance;

  /// Sends an event: adds it to the engine's AnalyticsRecord.
  void SendEvent(std::string_view name, std::map<std::string, std::string> params = {});

  /// The default output file: analytics.jsonl in the user's data folder.
  static std::filesystem::path DefaultOutputFile();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace kit
