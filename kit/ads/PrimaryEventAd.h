#pragma once

#include <string>

#include "engine/core/Event.h"
#include "kit/ads/PrimaryFullScreenAd.h"

namespace kit {

/// A full-screen ad of the primary network that reports through events: the interstitial and the
/// rewarded video.
class PrimaryEventAd : public PrimaryFullScreenAd {
 public:
  /// Withdraws its callbacks before its events go.
  ~PrimaryEventAd() override { Destroy(); }

  /// Loads it; OnAdLoaded or OnAdFailedToLoad follows.
  void LoadAd(const AdRequest& request) { BeginLoad(request); }
  /// Shows it if loaded; OnAdOpening then OnAdClosed, or OnAdFailedToShow.
  void Show() { BeginShow(); }

  engine::Event<> OnAdLoaded;
  engine::Event<const AdError&> OnAdFailedToLoad;
  engine::Event<> OnAdOpening;
  engine::Event<const AdError&> OnAdFailedToShow;
  engine::Event<> OnAdClosed;

 protected:
  using PrimaryFullScreenAd::PrimaryFullScreenAd;

 private:
  void Loaded() override { OnAdLoaded.Raise(); }
  void FailedToLoad(const AdError& error) override { OnAdFailedToLoad.Raise(error); }
  void Opened() override { OnAdOpening.Raise(); }
  void FailedToShow(const AdError& error) override { OnAdFailedToShow.Raise(error); }
  void Closed() override { OnAdClosed.Raise(); }
};

}  // namespace kit
