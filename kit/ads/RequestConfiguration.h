#pragma once

#include <string>
#include <vector>

namespace kit {

/// Whether requests ask for treatment as content directed at children.
enum class TagForChildDirectedTreatment { Unspecified, True, False };

/// Settings the primary network applies to every later request.
struct RequestConfiguration {
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
  std::vector<std::string> testDeviceIds;  // devices that receive test ads only
};

}  // namespace kit
