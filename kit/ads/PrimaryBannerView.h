#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "kit/ads/AdError.h"
#include "kit/ads/AdRequest.h"

namespace kit {

class PrimaryAdNetwork;

/// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A banner's size in density-independent pixels.
struct AdSize {
  int width = 320;
  int height = 50;
  /// The network's standard banner.
  static constexpr AdSize Banner() { return {320, 50}; }
};

/// A banner of the primary network: on screen from the moment it has loaded until destroyed.
class PrimaryBannerView {
 public:
  PrimaryBannerView(PrimaryAdNetwork& network, std::string adUnitId, AdSize size, AdPosition position);
  PrimaryBannerView(const PrimaryBannerView&) = delete;
  PrimaryBannerView& operator=(const PrimaryBannerView&) = delete;
  ~PrimaryBannerView();

  /// Loads it; OnBannerAdLoaded (and it shows) or OnBannerAdLoadFailed follows.
  void LoadAd(const AdRequest& request);
  /// Takes it off the screen for good and withdraws its callbacks.
  void Destroy();

  const std::string& AdUnitId() const { return adUnitId_; }
  AdSize Size() const { return size_; }
  AdPosition Position() const { return position_; }
  /// True while it is on the screen.
  bool IsVisible() const { return visible_; }
  bool IsDestroyed() const { return destroyed_; }

  engine::Event<> OnBannerAdLoaded;
  engine::Event<const AdError&> OnBannerAdLoadFailed;
  engine::Event<> OnAdOpening;  // the user tapped it and its page opens
  engine::Event<> OnAdClosed;   // the user came back from that page

 private:
  PrimaryAdNetwork& network_;
  std::weak_ptr<const void> networkAlive_;
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  bool visible_ = false;
  bool destroyed_ = false;
};

}  // namespace kit
