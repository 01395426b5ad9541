/*
 * Turns a load into a banner on screen or an error, either one delivered through the network after
 * the simulated latency. Whether it fills is decided when LoadAd is called, not when the result
 * falls due. The banner's own address identifies it to both the network and the screen, and
 * Destroy withdraws it from both.
 */
#include "kit/ads/PrimaryBannerView.h"

#include <utility>

#include "kit/ads/PrimaryAdNetwork.h"

namespace kit {

namespace {

AdScreen::Place PlaceOf(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return AdScreen::Place::Top;
    case AdPosition::Bottom:
      return AdScreen::Place::Bottom;
    case AdPosition::TopLeft:
      return AdScreen::Place::TopLeft;
    case AdPosition::TopRight:
      return AdScreen::Place::TopRight;
    case AdPosition::BottomLeft:
      return AdScreen::Place::BottomLeft;
    case AdPosition::BottomRight:
      return AdScreen::Place::BottomRight;
    // Leaves the switch for the shared return, which also catches values outside the enum.
    case AdPosition::Center:
      break;
  }
  return AdScreen::Place::Centre;
}

}  // namespace

PrimaryBannerView::PrimaryBannerView(PrimaryAdNetwork& network, std::string adUnitId, AdSize size,
                                     AdPosition position)
    : network_(network),
      networkAlive_(network.Liveness()),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {}

PrimaryBannerView::~PrimaryBannerView() { Destroy(); }

void PrimaryBannerView::LoadAd(const AdRequest& request) {
  // `network_` dangles once the network is gone, so the token is tested before any use of it.
  if (destroyed_ || networkAlive_.expired()) return;
  network_.Send(request);
  const AdSimulation& sim = network_.Simulation();
  if (sim.Fills(AdNetworkId::Primary, AdFormat::Banner)) {
    network_.Deliver(
        sim.loadSeconds, this,
        [this] {
          // Runs before the callback, so a handler of OnBannerAdLoaded already sees IsVisible()
          // true.
          visible_ = true;
          network_.Screen().ShowBanner(this, adUnitId_, PrimaryAdNetwork::kName, PlaceOf(position_), size_.width,
                                       size_.height);
        },
        [this] { OnBannerAdLoaded.Raise(); });
  } else {
    network_.Deliver(sim.loadSeconds, this, {}, [this] {
      OnBannerAdLoadFailed.Raise(AdError{3, "No fill."});
    });
  }
}

void PrimaryBannerView::Destroy() {
  destroyed_ = true;
  visible_ = false;
  if (networkAlive_.expired()) return;
  // Pending results go before the screen entry; otherwise a late update could show the banner
  // again.
  network_.Cancel(this);
  network_.Screen().Withdraw(this);
}

}  // namespace kit
