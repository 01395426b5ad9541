#pragma once
// The app's one ad service, over the primary and the mediation network.
//
// One live service for the whole run: the start-up creates it from its template, it survives every
// scene load, and a later copy removes itself. It starts both networks on its first frame, keeps an
// interstitial and a rewarded video loading on each, shows ads when screens ask, and turns a paid
// rewarded video into a reward flag that the screen that asked polls and clears.
//
// Threads: the primary network may call back on a thread of its own. The adapter walk and the
// banner, interstitial and rewarded-video callbacks run there; so `isAdapterReady`, the reward
// flags and `admobRewardPurpose` are atomics, log lines from there reach the log at the next frame,
// and the six public events are raised under one lock so no two threads raise them at once.
// Everything else (loads, shows, the rewarded interstitial's follow-ups) runs on the main thread.
//
// The six public events have two kinds of listener. Handlers that code adds run where the event is
// raised, possibly on the network's thread and under that lock: they must not replace or destroy
// the service's ads (that waits for the network's thread), only record or hand work to the frame
// loop; the service's own reward listener is one. Listeners that a template binds (operations of
// scene components) are handed to the frame loop with the network's executor and run on the main
// thread at the start of a frame, at the latest the frame after the event: they may do anything.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Event.h"
#include "engine/reflect/BoundEvent.h"
#include "kit/ads/AdRequest.h"
#include "kit/ads/InitializationStatus.h"
#include "kit/ads/MediationAdInfo.h"

namespace engine {
class Log;
}  // namespace engine

namespace kit {
class MediationAdNetwork;
class PrimaryAdNetwork;
class PrimaryBannerView;
class PrimaryInterstitialAd;
class PrimaryRewardedAd;
class PrimaryRewardedInterstitialAd;
}  // namespace kit

namespace game {

class AdSettings;

/// The ad service component. Screens reach it through `instance`.
class AdsManager : public engine::Component {
  ENGINE_CLASS(AdsManager)

  AdsManager();
  ~AdsManager() override;

  /// The live service, or null.
  // Static by design: menus reach the one ad service that survives loads without an object to ask.
  static AdsManager* instance;
  /// The operations this class runs as delayed calls, under their names in its reflection table.
  struct Calls {
    static constexpr engine::OperationName RequestAndLoadInterstitialAd{"RequestAndLoadInterstitialAd"};
    static constexpr engine::OperationName RequestAndLoadRewardedAd{"RequestAndLoadRewardedAd"};
    static constexpr engine::OperationName RequestAndLoadRewardedInterstitialAd{
        "RequestAndLoadRewardedInterstitialAd"};
    static constexpr engine::OperationName LoadInterstitial{"LoadInterstitial"};
    static constexpr engine::OperationName LoadRewardedAd{"LoadRewardedAd"};
  };

  std::string androidBannerId;                                 // primary ad units, set on the template
  std::string androidInterstitialId;                           //
  std::string androidRewardInterstitialId;                     //
  std::string androidRewardVideoId;                            //
  std::unique_ptr<kit::PrimaryBannerView> bannerView;          // the current banner
  std::unique_ptr<kit::PrimaryInterstitialAd> interstitialAd;  // the current interstitial
  kit::PrimaryRewardedAd* rewardedAd = nullptr;                // the newest rewarded video
  std::unique_ptr<kit::PrimaryRewardedInterstitialAd> rewardedInterstitialAd;  // set while one is loaded
  engine::BoundEvent OnAdLoadedEvent;  // the six public events, bindable by the template
  engine::BoundEvent OnAdFailedToLoadEvent;
  engine::BoundEvent OnAdOpeningEvent;
  engine::BoundEvent OnAdFailedToShowEvent;
  engine::BoundEvent OnUserEarnedRewardEvent;
  engine::BoundEvent OnAdClosedEvent;
  std::atomic<bool> isAdapterReady{false};          // the last adapter the primary network reported was ready
  std::string applovin_bannerAd;                    // mediation ad units, from the settings
  std::string applovin_InterstitalAd;               //
  std::string applovin_RewardAd;                    //
  std::int32_t retryAttempt = 0;                    // failed mediation interstitial loads in a row
  std::int32_t retryAttemptReward = 0;              // failed mediation rewarded-video loads in a row
  std::atomic<std::int32_t> admobRewardPurpose{0};  // purpose code of the video being shown
  std::atomic<bool> mainMenu{false};                // reward flags, one per purpose code 1 to 6
  std::atomic<bool> characterSelection{false};      //
  std::atomic<bool> levelSelect{false};             //
  std::atomic<bool> skipLevel{false};               //
  std::atomic<bool> doubleReward{false};            //
  std::atomic<bool> RevivePlayer{false};            //
  const AdSettings* settings = nullptr;             // mediation ids and key, test device, keyword

  // --- Primary network

  /// Replaces the banner with a new one at the top-right corner and loads it; it shows once loaded.
  void RequestBannerAd();
  /// Destroys the current banner, if any.
  void DestroyBannerAd();
  /// Replaces the interstitial with a new one and loads it.
  void RequestAndLoadInterstitialAd();
  /// Shows the interstitial if loaded; in any case replaces it 2 s later.
  void ShowInterstitialAd();
  /// Destroys the current interstitial, if any.
  void DestroyInterstitialAd();
  /// Loads a new rewarded video; one still on screen plays on and still pays.
  void RequestAndLoadRewardedAd();
  /// Records `purpose` and shows the rewarded video, loaded or not; in any case loads a new one 2 s later.
  void ShowRewardedAd(std::int32_t purpose);
  /// Loads a rewarded interstitial.
  void RequestAndLoadRewardedInterstitialAd();
  /// True while a rewarded interstitial is loaded.
  bool IsRewardedinterstitalAvailble() const { return rewardedInterstitialAd != nullptr; }
  /// Shows the rewarded interstitial, paying `purpose`; in any case loads another 2 s later.
  void ShowRewardedInterstitialAd(std::int32_t purpose);
  /// Opens the primary network's mediation test suite.
  void ShowMediationTestSuite();
  /// A fresh request with the configured keyword.
  kit::AdRequest CreateAdRequest() const;
  /// The primary network's start report: walks the adapters, then loads on the frame loop.
  void HandleInitCompleteAction(const kit::InitializationStatus& status);
  /// The purpose switch: sets the reward flag of `admobRewardPurpose`.
  void OnUserEarnedReward();

  // --- Mediation network

  /// Starts the mediation network and its three ads.
  void InitApplovin();
  void InitializeInterstitialAds();
  void InitializeBannerAds();
  void InitializeRewardedAds();
  /// Loads the mediation interstitial.
  void LoadInterstitial();
  /// Whether the mediation interstitial is ready.
  bool IsApplovinInterstitalAvailble() const;
  /// Shows the mediation interstitial if ready.
  void ShowApplovinInterstial();
  /// Shows the mediation banner.
  void RequestApplovinBannerAd();
  /// Hides the mediation banner; it stays for the next RequestApplovinBannerAd.
  void DestroyApplovinBannerAd();
  /// Loads the mediation rewarded video.
  void LoadRewardedAd();
  /// Whether the mediation rewarded video is ready.
  bool isApploinRewardedAvailable() const;
  /// If the mediation rewarded video is ready: records `p` and shows it.
  void ShowApplovinRewardedAd(std::int32_t p);

  /// The reward flag of purpose `code` (1 to 6), or null for any other code.
  std::atomic<bool>* RewardFlag(std::int32_t code);
  /// The networks, once the service has started them (tests look inside).
  kit::PrimaryAdNetwork* PrimaryNetwork() { return primary_.get(); }
  kit::MediationAdNetwork* MediationNetwork() { return second_.get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // What one mediation format does with its callbacks: the interstitial and the rewarded video
  // differ only in these, so one description is bound for each.
  struct MediationFormat;
  void BindMediationFormat(const MediationFormat& format);
  // The rewarded video's own callbacks, beside those of its format.
  void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const kit::MediationReward& reward,
                                       const kit::MediationAdInfo& info);
  void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const kit::MediationAdInfo& info);

  void Raise(engine::BoundEvent& event);
  void Log(std::string line) const;
  void OnFrameLoop(std::function<void()> action);
  void RetireRewardedInterstitial(kit::PrimaryRewardedInterstitialAd* ad);
  void ForgetFinishedAds();
  // Counts a failed mediation load and schedules `load` after the back-off for that count.
  void RetryLater(std::int32_t& failures, engine::OperationName load);

  std::unique_ptr<kit::PrimaryAdNetwork> primary_;
  std::unique_ptr<kit::MediationAdNetwork> second_;
  // Every rewarded video made and not yet finished: a replaced one may still be on screen.
  std::vector<std::unique_ptr<kit::PrimaryRewardedAd>> rewardedAds_;
  // Replaced rewarded interstitials that may still be on screen.
  std::vector<std::unique_ptr<kit::PrimaryRewardedInterstitialAd>> retiredInterstitials_;
  std::recursive_mutex eventsMutex_;  // raising and listening to the six public events
  engine::EventHandle rewardListener_ = 0;
  std::weak_ptr<const void> alive_;  // made on the main thread, checked by frame-loop actions
  bool duplicate_ = false;
  engine::Log* log_ = nullptr;  // taken on the main thread; Log() runs on the networks' threads too
  bool secondVideoPaid_ = true;  // the mediation video on screen has set its flag already
};

}  // namespace game
