#pragma once

#include <string>
#include <vector>

namespace kit {

/// One ad request of the primary network: what the app tells it about the ad it wants.
struct AdRequest {
  std::vector<std::string> keywords;  // targeting keywords, in the order given
};

}  // namespace kit
