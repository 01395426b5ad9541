#pragma once

#include <string>

#include "engine/Event.h"
#include "kit/PrimaryFullScreenAd.h"

namespace kit {

/// A full-screen ad of the primary network, shown between screens.
class PrimaryInterstitialAd : public PrimaryFullScreenAd {
 public:
  PrimaryInterstitialAd(PrimaryAdNetwork& network, std::string adUnitId);
  /// Withdraws its callbacks before its events go.
  ~PrimaryInterstitialAd() override { Destroy(); }

  /// Loads it; OnAdLoaded or OnAdFailedToLoad follows.
  void LoadAd(const AdRequest& request) { BeginLoad(request); }
  /// Shows it if loaded; OnAdOpening then OnAdClosed, or OnAdFailedToShow.
  void Show() { BeginShow(); }

  engine::Event<> OnAdLoaded;
  engine::Event<const AdError&> OnAdFailedToLoad;
  engine::Event<> OnAdOpening;
  engine::Event<const AdError&> OnAdFailedToShow;
  engine::Event<> OnAdClosed;

 private:
  void Loaded() override { OnAdLoaded.Raise(); }
  void FailedToLoad(const AdError& error) override { OnAdFailedToLoad.Raise(error); }
  void Opened() override { OnAdOpening.Raise(); }
  void FailedToShow(const AdError& error) override { OnAdFailedToShow.Raise(error); }
  void Closed() override { OnAdClosed.Raise(); }
};

}  // namespace kit
