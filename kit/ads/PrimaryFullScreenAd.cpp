/*
 * Drives one ad through New, Loading and Loaded or Failed, then Showing and Used; Destroyed can
 * follow from any state. Changes that come with a delivered result run as the update step, ahead
 * of the hook, so a hook sees the new state. The guards in BeginLoad and BeginShow make
 * out-of-order calls do nothing.
 */
#include "kit/ads/PrimaryFullScreenAd.h"

#include <utility>

#include "kit/ads/PrimaryAdNetwork.h"

namespace kit {

PrimaryFullScreenAd::PrimaryFullScreenAd(PrimaryAdNetwork& network, std::string adUnitId, AdFormat format)
    : network_(network), networkAlive_(network.Liveness()), adUnitId_(std::move(adUnitId)), format_(format) {}

PrimaryFullScreenAd::~PrimaryFullScreenAd() { Destroy(); }

void PrimaryFullScreenAd::Destroy() {
  // Set before the liveness test, so an ad that outlives its network still counts as destroyed.
  state_ = State::Destroyed;
  if (networkAlive_.expired()) return;
  network_.Cancel(this);
  network_.Screen().Withdraw(this);
}

void PrimaryFullScreenAd::BeginLoad(const AdRequest& request, std::shared_ptr<void> keepAlive) {
  if (state_ != State::New || networkAlive_.expired()) return;
  state_ = State::Loading;
  network_.Send(request);
  const AdSimulation& sim = network_.Simulation();
  if (sim.Fills(AdNetworkId::Primary, format_)) {
    // The callback holds `keepAlive`, not the update, so the owner lasts until Loaded has run.
    network_.Deliver(
        sim.loadSeconds, this, [this] { state_ = State::Loaded; }, [this, keepAlive] { Loaded(); });
  } else {
    network_.Deliver(
        sim.loadSeconds, this, [this] { state_ = State::Failed; },
        [this, keepAlive] {
          FailedToLoad(AdError{3, "No fill."});
        });
  }
}

void PrimaryFullScreenAd::BeginShow() {
  if (state_ != State::Loaded || networkAlive_.expired()) return;
  const AdSimulation& sim = network_.Simulation();
  switch (sim.viewer) {
    case ViewerAction::FailToShow:
      // Used at once, not on delivery: a failed showing spends the ad, and another BeginShow does
      // nothing.
      state_ = State::Used;
      network_.Deliver(0.0, this, {}, [this] { FailedToShow(AdError{1, "The ad could not be shown."}); });
      return;
    case ViewerAction::Watch: {
      state_ = State::Showing;
      network_.Deliver(0.0, this, {}, [this] { Opened(); });
      const bool pays = format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial;
      // Reward and close fall due at the same moment, so the reward is queued first to keep the
      // promised order.
      if (pays) network_.Deliver(sim.viewSeconds, this, {}, [this] { Rewarded(AdReward{"Reward", 1.0}); });
      network_.Deliver(
          sim.viewSeconds, this, [this] { state_ = State::Used; }, [this] { Closed(); });
      return;
    }
    case ViewerAction::Person: {
      state_ = State::Showing;
      network_.Deliver(0.0, this, {}, [this] { Opened(); });
      const bool pays = format_ == AdFormat::Rewarded || format_ == AdFormat::RewardedInterstitial;
      // No closing time is fixed here: the screen reports the end and whether the ad was watched.
      // Leaving early skips the reward but still leads to Closed.
      network_.Screen().Open(this, PrimaryAdNetwork::kName, format_, network_.Now(), sim.viewSeconds,
                             [this, pays](bool watched) {
                               if (networkAlive_.expired()) return;
                               if (pays && watched) {
                                 network_.Deliver(0.0, this, {}, [this] { Rewarded(AdReward{"Reward", 1.0}); });
                               }
                               network_.Deliver(0.0, this, [this] { state_ = State::Used; }, [this] { Closed(); });
                             });
      return;
    }
    case ViewerAction::Close:
      state_ = State::Showing;
      network_.Deliver(0.0, this, {}, [this] { Opened(); });
      // Closes halfway: with viewSeconds at 10, Closed is due after 5, and no format gets a
      // reward.
      network_.Deliver(
          sim.viewSeconds / 2.0, this, [this] { state_ = State::Used; }, [this] { Closed(); });
      return;
  }
}

}  // namespace kit
