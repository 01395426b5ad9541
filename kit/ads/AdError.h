#pragma once

#include <string>

namespace kit {

/// Why an ad failed to load or to show.
struct AdError {
  int code = 0;         // the network's error code
  std::string message;  // a sentence for logs
};

}  // namespace kit
