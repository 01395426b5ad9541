#pragma once
// How the simulated ad networks behave: what tests and scripts steer.
//
// The defaults make a normal session work: both networks fill every kind of ad, the primary network
// reports its start half a second after it is asked with all adapters ready, loads take a quarter
// of a second, and the user watches every shown ad to its end, a second long. The networks read
// these settings when something happens (a load completes, an ad is shown, a callback is due), so
// a change applies from then on.

#include <array>
#include <vector>

#include "kit/ads/InitializationStatus.h"

namespace kit {

/// The two simulated networks.
enum class AdNetworkId { Primary, Second };
/// The kinds of ad the networks serve.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };
/// What the user does with a full-screen ad on screen.
enum class ViewerAction {
  Watch,      // watches to the end (a rewarded ad pays), then closes it
  Close,      // closes it half-way (no reward from the network)
  FailToShow,  // the ad cannot be shown at all
  Person       // it stays on the screen (AdScreen) until someone closes it: watched through once its
               // length has passed, closed early before
};
/// When the primary network reports that it has started.
enum class InitializationReport { AfterDelay, Now, Never };
/// Where the primary network delivers its callbacks.
enum class CallbackThread { Main, Worker };

/// The simulation settings of one run, held by its engine: engine.Context<kit::AdSimulation>() is
/// what every network made with that engine reads. Main thread only.
struct AdSimulation {
  /// Whether `network` fills requests for `format`.
  bool Fills(AdNetworkId network, AdFormat format) const;
  /// Sets fill for one format, or for every format of `network`.
  void SetFill(AdNetworkId network, AdFormat format, bool fills);
  void SetFill(AdNetworkId network, bool fills);

  std::vector<AdapterStatus> primaryAdapters{{"PrimaryNetworkAdapter", AdapterState::Ready},
                                             {"PartnerNetworkAdapter", AdapterState::Ready}};
  InitializationReport primaryInitialization = InitializationReport::AfterDelay;
  double primaryInitializationSeconds = 0.5;  // with AfterDelay: from Initialize to the report
  double loadSeconds = 0.25;                  // from a load request to its result
  double viewSeconds = 1.0;                   // a full-screen ad's length on screen
  ViewerAction viewer = ViewerAction::Watch;
  CallbackThread primaryCallbacks = CallbackThread::Main;

 private:
  std::array<std::array<bool, 4>, 2> fill_{{{true, true, true, true}, {true, true, true, true}}};
};

}  // namespace kit
