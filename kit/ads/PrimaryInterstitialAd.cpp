/*
 * Fixes the format to Interstitial, for which BeginShow never queues a reward.
 */
#include "kit/ads/PrimaryInterstitialAd.h"

#include <utility>

namespace kit {

PrimaryInterstitialAd::PrimaryInterstitialAd(PrimaryAdNetwork& network, std::string adUnitId)
    : PrimaryEventAd(network, std::move(adUnitId), AdFormat::Interstitial) {}

}  // namespace kit
