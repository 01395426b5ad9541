/*
 * Looks for a recorded event with the given name and at least the given parameters; extra ones are
 * ignored, so an empty map matches by name alone.
 */
#include "kit/analytics/AnalyticsRecord.h"

namespace kit {

bool AnalyticsRecord::WasSent(std::string_view name, const std::map<std::string, std::string>& params) const {
  for (const AnalyticsEvent& event : events_) {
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

}  // namespace kit
