/*
 * Fixes the format to Rewarded, which makes BeginShow queue rewards for watched ads.
 */
#include "kit/ads/PrimaryRewardedAd.h"

#include <utility>

namespace kit {

PrimaryRewardedAd::PrimaryRewardedAd(PrimaryAdNetwork& network, std::string adUnitId)
    : PrimaryEventAd(network, std::move(adUnitId), AdFormat::Rewarded) {}

}  // namespace kit
