#pragma once
// The mediation ad network: a banner, interstitials and rewarded videos addressed by ad unit id,
// reported through load, display, hide, failure, click, revenue and reward callbacks.
//
// A simulation on the engine's real-time clock, following AdSimulation: loads complete after its
// latency and fill, a shown ad stays on screen while the user watches, and every callback runs on
// the main thread at the start of the frame in which it falls due.

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "kit/ads/AdTimeline.h"
#include "kit/ads/MediationAdInfo.h"

namespace engine {
class Engine;
}

namespace kit {

struct AdSimulation;

/// The mediation network's entry point. Main thread only.
class MediationAdNetwork {
 public:
  /// Callbacks of full-screen ads; every one names the ad unit first.
  struct FullScreenEvents {
    engine::Event<const std::string&, const MediationAdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const MediationErrorInfo&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdDisplayedEvent;
    engine::Event<const std::string&, const MediationErrorInfo&, const MediationAdInfo&>
        OnAdDisplayFailedEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdHiddenEvent;
  };
  /// Callbacks of rewarded ads: those of full-screen ads and revenue and reward.
  struct RewardedEvents : FullScreenEvents {
    engine::Event<const std::string&, const MediationAdInfo&> OnAdRevenuePaidEvent;
    engine::Event<const std::string&, const MediationReward&, const MediationAdInfo&> OnAdReceivedRewardEvent;
  };

  explicit MediationAdNetwork(engine::Engine& engine);
  MediationAdNetwork(const MediationAdNetwork&) = delete;
  MediationAdNetwork& operator=(const MediationAdNetwork&) = delete;
  ~MediationAdNetwork();

  engine::Event<const MediationSdkConfiguration&> OnSdkInitializedEvent;
  FullScreenEvents Interstitial;
  RewardedEvents Rewarded;

  // --- Start

  /// The key of the app's account; the network refuses to start without one.
  void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
  bool HasSdkKey() const { return !sdkKey_.empty(); }
  /// The id under which the network reports this user.
  void SetUserId(std::string id) { userId_ = std::move(id); }
  const std::string& UserId() const { return userId_; }
  /// Starts the network; OnSdkInitializedEvent follows. Loads may be asked at once.
  void InitializeSdk();
  /// True once InitializeSdk was called with a key.
  bool IsInitialized() const { return initialized_; }

  // --- Interstitials and rewarded videos

  /// Loads the ad of `adUnitId` unless it is loading, ready or on screen.
  void LoadInterstitial(const std::string& adUnitId) { Load(adUnitId, false); }
  void LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, true); }
  /// True when the ad of `adUnitId` has loaded and has not been shown since.
  bool IsInterstitialReady(const std::string& adUnitId) const { return IsReady(adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const { return IsReady(adUnitId); }
  /// Shows the ad of `adUnitId` if ready; else does nothing.
  void ShowInterstitial(const std::string& adUnitId) { Show(adUnitId, false); }
  void ShowRewardedAd(const std::string& adUnitId) { Show(adUnitId, true); }

  // --- Banners

  /// Creates the banner of `adUnitId`, hidden, at `position`.
  void CreateBanner(const std::string& adUnitId, MediationBannerPosition position);
  void SetBannerBackgroundColor(const std::string& adUnitId, MediationColor color);
  /// Shows or hides a created banner; unknown ids are ignored.
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);
  /// Whether the banner exists and is on screen.
  bool IsBannerCreated(const std::string& adUnitId) const { return banners_.count(adUnitId) != 0; }
  bool IsBannerShowing(const std::string& adUnitId) const;
  MediationColor BannerBackgroundColor(const std::string& adUnitId) const;

  /// Loads started so far, for checking what was asked.
  int LoadCount() const { return loadCount_; }

  /// The name the network's ads show.
  static constexpr const char* kName = "Mediation network";

 private:
  enum class UnitState { Idle, Loading, Ready, Showing };
  struct Banner {
    MediationBannerPosition position;
    MediationColor color;
    bool showing = false;
  };

  void Load(const std::string& adUnitId, bool rewarded);
  bool IsReady(const std::string& adUnitId) const;
  void Show(const std::string& adUnitId, bool rewarded);
  MediationAdInfo InfoFor(const std::string& adUnitId) const;
  void After(double delay, AdTimeline::Callback callback);

  engine::Engine& engine_;
  const AdSimulation& simulation_;  // the engine's
  engine::EventHandle frameHook_ = 0;
  AdTimeline timeline_;
  std::string sdkKey_;
  std::string userId_;
  bool initialized_ = false;
  std::map<std::string, UnitState> units_;
  std::map<std::string, Banner> banners_;
  int loadCount_ = 0;
};

}  // namespace kit
