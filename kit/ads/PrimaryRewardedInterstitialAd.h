#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "kit/ads/PrimaryFullScreenAd.h"

namespace kit {

/// A rewarded interstitial of the primary network: loaded through Load, which hands the loaded ad
/// over; pays through the callback given to Show.
class PrimaryRewardedInterstitialAd : public PrimaryFullScreenAd {
 public:
  using LoadCallback =
      std::function<void(std::unique_ptr<PrimaryRewardedInterstitialAd> ad, const AdError* error)>;
  using RewardCallback = std::function<void(const AdReward&)>;

  /// Loads an ad for `adUnitId`; `onLoaded` gets the ad and no error, or no ad and the error.
  static void Load(PrimaryAdNetwork& network, std::string adUnitId, const AdRequest& request,
                   LoadCallback onLoaded);
  /// Withdraws its callbacks before its events go.
  ~PrimaryRewardedInterstitialAd() override { Destroy(); }

  /// Shows it: OnAdDidPresentFullScreenContent, `onReward` when watched through, then
  /// OnAdDidDismissFullScreenContent; or OnAdFailedToPresentFullScreenContent.
  void Show(RewardCallback onReward);

  engine::Event<> OnAdDidPresentFullScreenContent;
  engine::Event<> OnAdDidDismissFullScreenContent;
  engine::Event<const AdError&> OnAdFailedToPresentFullScreenContent;

 private:
  PrimaryRewardedInterstitialAd(PrimaryAdNetwork& network, std::string adUnitId);

  void Loaded() override;
  void FailedToLoad(const AdError& error) override;
  void Opened() override { OnAdDidPresentFullScreenContent.Raise(); }
  void FailedToShow(const AdError& error) override { OnAdFailedToPresentFullScreenContent.Raise(error); }
  void Rewarded(const AdReward& reward) override;
  void Closed() override { OnAdDidDismissFullScreenContent.Raise(); }

  // While loading, the pending result owns the ad through this holder; Loaded moves it out to the
  // caller, and a failed ad goes to the frame loop to die on the main thread.
  std::weak_ptr<std::unique_ptr<PrimaryRewardedInterstitialAd>> holder_;
  LoadCallback onLoaded_;
  RewardCallback onReward_;
};

}  // namespace kit
