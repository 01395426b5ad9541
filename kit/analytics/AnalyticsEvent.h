#pragma once
// One event sent to the analytics service.

#include <map>
#include <string>

namespace kit {

/// A named event with its parameters.
struct AnalyticsEvent {
  std::string name;                           // e.g. "level_start"
  std::map<std::string, std::string> params;  // parameter name -> value as text
};

}  // namespace kit
