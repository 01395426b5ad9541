/*
 * Routes a reward request to one network, trying the primary first.
 */
#include "game/ads/RewardHandOff.h"

#include "game/ads/AdsManager.h"

namespace game {

bool AskForRewardedVideo(std::int32_t code) {
  AdsManager* ads = AdsManager::instance;
  if (ads == nullptr) return false;
  if (ads->isAdapterReady) {
    ads->ShowRewardedAd(code);
  } else if (ads->isApploinRewardedAvailable()) {
    ads->ShowApplovinRewardedAd(code);
  } else {
    return false;
  }
  // True means a show was requested, not that a video played or paid.
  return true;
}

}  // namespace game
