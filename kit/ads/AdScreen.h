#pragma once
// What the simulated ad networks have on the screen: full-screen ads with their countdown, and
// banners at their place. A front end draws it; with the viewer setting Person, the person in front
// of it closes the full-screen ads.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/ads/AdSimulation.h"

namespace kit {

/// The ads on screen in one engine's run (its Context<AdScreen>()). Main thread only.
class AdScreen {
 public:
  /// A full-screen ad waiting for the person to close it.
  struct FullScreen {
    std::uint64_t id = 0;
    const void* owner = nullptr;
    std::string network;  // the network's name, as the ad shows it
    AdFormat format = AdFormat::Interstitial;
    double shownAt = 0.0;  // real seconds of the engine's clock
    double length = 0.0;   // seconds until it has been watched through
    std::function<void(bool watched)> closed;

    /// Whole seconds left of the ad at `now`, rounded up; 0 once it has been watched through.
    int SecondsLeft(double now) const;
    /// True for the formats that pay when watched through.
    bool Pays() const { return format == AdFormat::Rewarded || format == AdFormat::RewardedInterstitial; }
  };
  /// Where a banner sits: the top or bottom edge or a corner of the screen, or its middle.
  enum class Place { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Centre };
  /// A banner on the screen.
  struct Banner {
    const void* owner = nullptr;
    std::string unit;     // the ad unit, which tells the banners of one owner apart
    std::string network;  // the network's name
    Place place = Place::Bottom;
    int width = 320;  // density-independent pixels
    int height = 50;
  };

  /// Puts a full-screen ad of `owner` on top of the others; `closed` runs when the person closes it,
  /// with whether its length had passed by then. Returns its id.
  std::uint64_t Open(const void* owner, std::string network, AdFormat format, double now, double length,
                     std::function<void(bool watched)> closed);
  /// The person closes ad `id` at `now`: watched through once its length has passed. False for an
  /// ad no longer on screen.
  bool Close(std::uint64_t id, double now);
  /// Full-screen ads, the front-most last.
  const std::vector<FullScreen>& FullScreenAds() const { return fullScreen_; }

  /// Shows the banner of `owner` and `unit`, or moves the one shown already.
  void ShowBanner(const void* owner, std::string unit, std::string network, Place place, int width,
                  int height);
  /// Takes that banner down.
  void HideBanner(const void* owner, std::string_view unit);
  /// Banners on screen, oldest first.
  const std::vector<Banner>& Banners() const { return banners_; }

  /// Takes every ad and banner of `owner` down without calling anything: the ad or its network is
  /// gone.
  void Withdraw(const void* owner);

 private:
  std::vector<FullScreen> fullScreen_;
  std::vector<Banner> banners_;
  std::uint64_t nextId_ = 1;
};

}  // namespace kit
