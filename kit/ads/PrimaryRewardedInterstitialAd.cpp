/*
 * Loads an ad that nobody outside owns yet: the pending result holds it through a shared holder,
 * and the ad refers back only weakly, so no ownership cycle forms. The load callback then receives
 * either the ad or the error.
 */
#include "kit/ads/PrimaryRewardedInterstitialAd.h"

#include <utility>

#include "kit/ads/PrimaryAdNetwork.h"

namespace kit {

PrimaryRewardedInterstitialAd::PrimaryRewardedInterstitialAd(PrimaryAdNetwork& network, std::string adUnitId)
    : PrimaryFullScreenAd(network, std::move(adUnitId), AdFormat::RewardedInterstitial) {}

void PrimaryRewardedInterstitialAd::Load(PrimaryAdNetwork& network, std::string adUnitId,
                                         const AdRequest& request, LoadCallback onLoaded) {
  auto holder = std::make_shared<std::unique_ptr<PrimaryRewardedInterstitialAd>>(
      new PrimaryRewardedInterstitialAd(network, std::move(adUnitId)));
  PrimaryRewardedInterstitialAd& ad = **holder;
  ad.onLoaded_ = std::move(onLoaded);
  ad.holder_ = holder;
  ad.BeginLoad(request, holder);
}

void PrimaryRewardedInterstitialAd::Loaded() {
  // Moved to a local, so it runs at most once and survives if the caller destroys the ad inside
  // it.
  LoadCallback callback = std::move(onLoaded_);
  const auto holder = holder_.lock();
  if (callback && holder) callback(std::move(*holder), nullptr);
}

void PrimaryRewardedInterstitialAd::FailedToLoad(const AdError& error) {
  LoadCallback callback = std::move(onLoaded_);
  if (callback) callback(nullptr, &error);
  if (auto holder = holder_.lock()) {
    // Made shared because std::function needs a copyable callable, which a captured unique_ptr
    // would prevent.
    std::shared_ptr<PrimaryRewardedInterstitialAd> failed = std::move(*holder);
    network_.RunOnFrameLoop([failed] {});
  }
}

void PrimaryRewardedInterstitialAd::Show(RewardCallback onReward) {
  // Stored before BeginShow, so it is in place when the reward arrives.
  onReward_ = std::move(onReward);
  BeginShow();
}

void PrimaryRewardedInterstitialAd::Rewarded(const AdReward& reward) {
  if (onReward_) onReward_(reward);
}

}  // namespace kit
