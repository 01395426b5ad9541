#pragma once

#include <string>

#include "kit/ads/PrimaryEventAd.h"

namespace kit {

/// A full-screen ad of the primary network, shown between screens.
class PrimaryInterstitialAd : public PrimaryEventAd {
 public:
  PrimaryInterstitialAd(PrimaryAdNetwork& network, std::string adUnitId);
};

}  // namespace kit
