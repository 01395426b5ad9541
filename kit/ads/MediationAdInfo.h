#pragma once
// What the mediation network's callbacks carry.

#include <string>

namespace kit {

/// The ad a callback is about.
struct MediationAdInfo {
  std::string adUnitId;
  std::string networkName;  // the mediated network that served it
  double revenue = 0.0;     // estimated revenue of the impression, in dollars
};

/// Why a load or a display failed.
struct MediationErrorInfo {
  int code = 0;
  std::string message;
};

/// What a rewarded ad grants.
struct MediationReward {
  std::string label;
  int amount = 0;
};

/// The result of starting the network.
struct MediationSdkConfiguration {
  bool isSuccessfullyInitialized = false;
};

/// A banner's background colour, components in 0..1.
struct MediationColor {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

/// Where a banner sits on the screen.
enum class MediationBannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  BottomLeft,
  BottomCenter,
  BottomRight
};

}  // namespace kit
