#pragma once

#include <string>

#include "engine/Event.h"
#include "kit/PrimaryFullScreenAd.h"

namespace kit {

/// A rewarded video of the primary network: pays when the user watches it to the end.
class PrimaryRewardedAd : public PrimaryFullScreenAd {
 public:
  PrimaryRewardedAd(PrimaryAdNetwork& network, std::string adUnitId);
  /// Withdraws its callbacks before its events go.
  ~PrimaryRewardedAd() override { Destroy(); }

  /// Loads it; OnAdLoaded or OnAdFailedToLoad follows.
  void LoadAd(const AdRequest& request) { BeginLoad(request); }
  /// Shows it if loaded: OnAdOpening, OnUserEarnedReward when watched through, OnAdClosed; or
  /// OnAdFailedToShow.
  void Show() { BeginShow(); }

  engine::Event<> OnAdLoaded;
  engine::Event<const AdError&> OnAdFailedToLoad;
  engine::Event<> OnAdOpening;
  engine::Event<const AdError&> OnAdFailedToShow;
  engine::Event<const AdReward&> OnUserEarnedReward;
  engine::Event<> OnAdClosed;

 private:
  void Loaded() override { OnAdLoaded.Raise(); }
  void FailedToLoad(const AdError& error) override { OnAdFailedToLoad.Raise(error); }
  void Opened() override { OnAdOpening.Raise(); }
  void FailedToShow(const AdError& error) override { OnAdFailedToShow.Raise(error); }
  void Rewarded(const AdReward& reward) override { OnUserEarnedReward.Raise(reward); }
  void Closed() override { OnAdClosed.Raise(); }
};

}  // namespace kit
