#include "kit/ads/PrimaryBannerView.h"

#include <utility>

#include "kit/ads/PrimaryAdNetwork.h"

namespace kit {

PrimaryBannerView::PrimaryBannerView(PrimaryAdNetwork& network, std::string adUnitId, AdSize size,
                                     AdPosition position)
    : network_(network),
      networkAlive_(network.Liveness()),
      adUnitId_(std::move(adUnitId)),
      size_(size),
      position_(position) {}

PrimaryBannerView::~PrimaryBannerView() { Destroy(); }

void PrimaryBannerView::LoadAd(const AdRequest& request) {
  if (destroyed_ || networkAlive_.expired()) return;
  network_.Send(request);
  const AdSimulation& sim = network_.Simulation();
  if (sim.Fills(AdNetworkId::Primary, AdFormat::Banner)) {
    network_.Deliver(
        sim.loadSeconds, this, [this] { visible_ = true; }, [this] { OnBannerAdLoaded.Raise(); });
  } else {
    network_.Deliver(sim.loadSeconds, this, {}, [this] {
      OnBannerAdLoadFailed.Raise(AdError{3, "No fill."});
    });
  }
}

void PrimaryBannerView::Destroy() {
  destroyed_ = true;
  visible_ = false;
  if (!networkAlive_.expired()) network_.Cancel(this);
}

}  // namespace kit
