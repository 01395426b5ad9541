#pragma once

#include <string>

namespace kit {

/// What a rewarded ad grants once watched.
struct AdReward {
  std::string type;     // the reward's name, as configured with the network
  double amount = 0.0;  // how much of it
};

}  // namespace kit
