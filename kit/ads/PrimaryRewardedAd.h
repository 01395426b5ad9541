#pragma once

#include <string>

#include "engine/core/Event.h"
#include "kit/ads/PrimaryEventAd.h"

namespace kit {

/// A rewarded video of the primary network: pays, between OnAdOpening and OnAdClosed, when the user
/// watches it to the end.
class PrimaryRewardedAd : public PrimaryEventAd {
 public:
  PrimaryRewardedAd(PrimaryAdNetwork& network, std::string adUnitId);
  /// Withdraws its callbacks before its own event goes.
  ~PrimaryRewardedAd() override { Destroy(); }

  engine::Event<const AdReward&> OnUserEarnedReward;

 private:
  void Rewarded(const AdReward& reward) override { OnUserEarnedReward.Raise(reward); }
};

}  // namespace kit
