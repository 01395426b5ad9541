/*
 * Runs two ad networks behind one surviving component: it loads, shows and reloads their ads and
 * turns an earned reward into one of six atomic flags. OnCreate claims the single instance and
 * makes the networks, OnFirstFrame starts them, and OnDestroy stops callbacks before it frees the
 * ads. A Show method passes on a purpose code, and when the reward comes that code picks the flag.
 * Network callbacks run event handlers where they arrive, while scene bindings and changes to the
 * stored ads go through the frame loop.
 */
#include "game/ads/AdsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/reflect/ClassBuilder.h"
#include "engine/Engine.h"
#include "engine/scene/SurvivingInstance.h"
#include "engine/core/Wrapping.h"
#include "game/ads/BackOff.h"
#include "game/ads/AdSettings.h"
#include "kit/ads/MediationAdNetwork.h"
#include "kit/ads/PrimaryAdNetwork.h"
#include "kit/ads/PrimaryBannerView.h"
#include "kit/ads/PrimaryInterstitialAd.h"
#include "kit/ads/PrimaryRewardedAd.h"
#include "kit/ads/PrimaryRewardedInterstitialAd.h"

namespace game {

// Owns nothing: the claim in OnCreate and the release in OnDestroy keep it up to date.
AdsManager* AdsManager::instance = nullptr;

// The strings are the names by which reflection finds the members, so renaming a C++ member must
// leave them alone. The five operations named through Calls also run as delayed calls; sharing the
// constant with ScheduleCall keeps both names equal.
const engine::ClassInfo& AdsManager::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<AdsManager, engine::Component>("AdsManager")
          .Field("androidBannerId", &AdsManager::androidBannerId)
          .Field("androidInterstitialId", &AdsManager::androidInterstitialId)
          .Field("androidRewardInterstitialId", &AdsManager::androidRewardInterstitialId)
          .Field("androidRewardVideoId", &AdsManager::androidRewardVideoId)
          .Field("isAdapterReady", &AdsManager::isAdapterReady)
          .Field("applovin_bannerAd", &AdsManager::applovin_bannerAd)
          .Field("applovin_InterstitalAd", &AdsManager::applovin_InterstitalAd)
          .Field("applovin_RewardAd", &AdsManager::applovin_RewardAd)
          .Field("retryAttempt", &AdsManager::retryAttempt)
          .Field("retryAttemptReward", &AdsManager::retryAttemptReward)
          .Field("admobRewardPurpose", &AdsManager::admobRewardPurpose)
          .Field("mainMenu", &AdsManager::mainMenu)
          .Field("characterSelection", &AdsManager::characterSelection)
          .Field("levelSelect", &AdsManager::levelSelect)
          .Field("skipLevel", &AdsManager::skipLevel)
          .Field("doubleReward", &AdsManager::doubleReward)
          .Field("RevivePlayer", &AdsManager::RevivePlayer)
          .Field("settings", &AdsManager::settings)
          .Event("OnAdLoadedEvent", &AdsManager::OnAdLoadedEvent)
          .Event("OnAdFailedToLoadEvent", &AdsManager::OnAdFailedToLoadEvent)
          .Event("OnAdOpeningEvent", &AdsManager::OnAdOpeningEvent)
          .Event("OnAdFailedToShowEvent", &AdsManager::OnAdFailedToShowEvent)
          .Event("OnUserEarnedRewardEvent", &AdsManager::OnUserEarnedRewardEvent)
          .Event("OnAdClosedEvent", &AdsManager::OnAdClosedEvent)
          .Operation("RequestBannerAd", &AdsManager::RequestBannerAd)
          .Operation("DestroyBannerAd", &AdsManager::DestroyBannerAd)
          .Operation(Calls::RequestAndLoadInterstitialAd, &AdsManager::RequestAndLoadInterstitialAd)
          .Operation("ShowInterstitialAd", &AdsManager::ShowInterstitialAd)
          .Operation("DestroyInterstitialAd", &AdsManager::DestroyInterstitialAd)
          .Operation(Calls::RequestAndLoadRewardedAd, &AdsManager::RequestAndLoadRewardedAd)
          .Operation("ShowRewardedAd", &AdsManager::ShowRewardedAd)
          .Operation(Calls::RequestAndLoadRewardedInterstitialAd,
                     &AdsManager::RequestAndLoadRewardedInterstitialAd)
          .Operation("IsRewardedinterstitalAvailble", &AdsManager::IsRewardedinterstitalAvailble)
          .Operation("ShowRewardedInterstitialAd", &AdsManager::ShowRewardedInterstitialAd)
          .Operation("ShowMediationTestSuite", &AdsManager::ShowMediationTestSuite)
          .Operation("OnUserEarnedReward", &AdsManager::OnUserEarnedReward)
          .Operation("InitApplovin", &AdsManager::InitApplovin)
          .Operation("InitializeInterstitialAds", &AdsManager::InitializeInterstitialAds)
          .Operation("InitializeBannerAds", &AdsManager::InitializeBannerAds)
          .Operation("InitializeRewardedAds", &AdsManager::InitializeRewardedAds)
          .Operation(Calls::LoadInterstitial, &AdsManager::LoadInterstitial)
          .Operation("IsApplovinInterstitalAvailble", &AdsManager::IsApplovinInterstitalAvailble)
          .Operation("ShowApplovinInterstial", &AdsManager::ShowApplovinInterstial)
          .Operation("RequestApplovinBannerAd", &AdsManager::RequestApplovinBannerAd)
          .Operation("DestroyApplovinBannerAd", &AdsManager::DestroyApplovinBannerAd)
          .Operation(Calls::LoadRewardedAd, &AdsManager::LoadRewardedAd)
          .Operation("isApploinRewardedAvailable", &AdsManager::isApploinRewardedAvailable)
          .Operation("ShowApplovinRewardedAd", &AdsManager::ShowApplovinRewardedAd);
  return info;
}

namespace {
// The wait between a show attempt and the next load on the primary network. The mediation network
// reloads from its callbacks instead.
constexpr float kReloadSeconds = 2.0f;
constexpr const char* kReceivedRewardLine =
    ".....................................................The rewarded ad displayed and the user should "
    "receive "
    "the reward.";
}  // namespace

// Defined here, where the ad classes are complete types, because destroying a unique_ptr needs the
// full type.
AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

// --- Lifecycle

void AdsManager::OnCreate() {
  // Set before the claim, so that a duplicate can log too.
  log_ = &GetEngine().GetLog();
  // A second manager gets no networks, and the flag makes its OnEnable and OnFirstFrame return
  // early.
  if (!engine::ClaimSurvivingInstance(instance, *this)) {
    duplicate_ = true;
    return;
  }
  alive_ = Liveness();
  // The asset's ids replace whatever these fields held; without an asset the fields keep their
  // values.
  if (settings != nullptr) {
    applovin_bannerAd = settings->secondBannerAdUnitId;
    applovin_InterstitalAd = settings->secondInterstitialAdUnitId;
    applovin_RewardAd = settings->secondRewardedAdUnitId;
  }
  engine::Engine& engine = GetEngine();
  primary_ = std::make_unique<kit::PrimaryAdNetwork>(engine);
  second_ = std::make_unique<kit::MediationAdNetwork>(engine);
}

void AdsManager::OnEnable() {
  if (duplicate_) return;
  // Raise holds the same mutex while it runs the handlers, so a network callback cannot walk the
  // list while it changes here.
  const std::lock_guard lock(eventsMutex_);
  // Raising OnUserEarnedRewardEvent sets the reward flag through this handler, so while the
  // component is disabled the event does not reach the flag this way.
  rewardListener_ = OnUserEarnedRewardEvent.Add([this](const engine::Value&) { OnUserEarnedReward(); });
}

void AdsManager::OnDisable() {
  const std::lock_guard lock(eventsMutex_);
  OnUserEarnedRewardEvent.Remove(rewardListener_);
  rewardListener_ = 0;
}

void AdsManager::OnFirstFrame() {
  if (duplicate_) return;
  InitApplovin();
  primary_->SetiOSAppPauseOnBackground(true);
  kit::RequestConfiguration configuration;
  configuration.tagForChildDirectedTreatment = kit::TagForChildDirectedTreatment::Unspecified;
  configuration.testDeviceIds.push_back("SIMULATOR");
  if (settings != nullptr) configuration.testDeviceIds.push_back(settings->testDeviceId);
  primary_->SetRequestConfiguration(std::move(configuration));
  // The configuration goes in before this call because the completion handler starts the first ad
  // requests.
  primary_->Initialize([this](const kit::InitializationStatus& status) { HandleInitCompleteAction(status); });
}

void AdsManager::OnDestroy() {
  engine::ReleaseSurvivingInstance(instance, *this);
  // A duplicate never made a network, so it has nothing to take down.
  if (primary_ == nullptr) return;
  // No callback may reach this component once its parts start to go.
  primary_->StopCallbacks();
  // The primary ads were built with a reference to the network, so they go before it does. The
  // borrowed rewardedAd is cleared before the list that owns its ad.
  bannerView.reset();
  interstitialAd.reset();
  rewardedAd = nullptr;
  rewardedAds_.clear();
  rewardedInterstitialAd.reset();
  retiredInterstitials_.clear();
  primary_.reset();
  second_.reset();
}

// --- Helpers

void AdsManager::Raise(engine::BoundEvent& event) {
  {
    // Handlers run at once, where the network called back. The reward handler only reads and
    // stores atomics, so it need not wait for the frame loop.
    const std::lock_guard lock(eventsMutex_);
    event.RaiseHandlers();
  }
  // Bindings are read on the main thread only: the content loader wrote them there.
  OnFrameLoop([this, &event] {
    // OnDestroy clears primary_, so an action queued before it leaves the bindings alone.
    if (primary_ != nullptr) event.RaiseBindings();
  });
}

void AdsManager::Log(std::string line) const {
  if (log_ != nullptr) log_->Write(std::move(line));
}

void AdsManager::OnFrameLoop(std::function<void()> action) {
  // The action carries a copy of the liveness token and is dropped when the component is gone by
  // the time the frame loop runs it. primary_ must exist, which holds on the claimed instance from
  // OnCreate until OnDestroy.
  primary_->RunOnFrameLoop([alive = alive_, action = std::move(action)] {
    if (!alive.expired()) action();
  });
}

// Maps the purpose code given to a Show method to its flag: 4 gives skipLevel. Codes outside 1 to
// 6 give null, and the reward then sets nothing.
std::atomic<bool>* AdsManager::RewardFlag(std::int32_t code) {
  switch (code) {
    case 1:
      return &mainMenu;
    case 2:
      return &characterSelection;
    case 3:
      return &levelSelect;
    case 4:
      return &skipLevel;
    case 5:
      return &doubleReward;
    case 6:
      return &RevivePlayer;
    default:
      return nullptr;
  }
}

// Uses the purpose stored last. The flag is only raised here, and raising one that is already up
// changes nothing.
void AdsManager::OnUserEarnedReward() {
  if (std::atomic<bool>* flag = RewardFlag(admobRewardPurpose.load())) flag->store(true);
}

// --- Primary network

kit::AdRequest AdsManager::CreateAdRequest() const {
  kit::AdRequest request;
  if (settings != nullptr) request.keywords.push_back(settings->requestKeyword);
  return request;
}

void AdsManager::HandleInitCompleteAction(const kit::InitializationStatus& status) {
  for (const kit::AdapterStatus& adapter : status.adapterStatusMap) {
    isAdapterReady = false;
    if (adapter.state == kit::AdapterState::NotReady) {
      Log("Adapter: " + adapter.name + " not ready.");
    } else {
      Log("Adapter: " + adapter.name + " is initialized.");
      isAdapterReady = true;
    }
  }
  // The first loads wait for the frame loop because they replace ad objects that the Show methods
  // use. A rewarded interstitial is not loaded here; its first load comes from a direct request or
  // from the call that its Show method schedules.
  OnFrameLoop([this] {
    Log("Initialization complete");
    RequestAndLoadInterstitialAd();
    RequestAndLoadRewardedAd();
  });
}

void AdsManager::RequestBannerAd() {
  if (primary_ == nullptr) return;
  Log("Requesting Banner Ad");
  // The old banner is taken down explicitly, because the assignment below builds the new one
  // before it frees the old.
  if (bannerView != nullptr) bannerView->Destroy();
  bannerView = std::make_unique<kit::PrimaryBannerView>(*primary_, androidBannerId, kit::AdSize::Banner(),
                                                        kit::AdPosition::TopRight);
  bannerView->OnBannerAdLoaded.Add([this] { Raise(OnAdLoadedEvent); });
  bannerView->OnBannerAdLoadFailed.Add([this](const kit::AdError&) { Raise(OnAdFailedToLoadEvent); });
  bannerView->OnAdOpening.Add([this] { Raise(OnAdOpeningEvent); });
  bannerView->OnAdClosed.Add([this] { Raise(OnAdClosedEvent); });
  // Loading comes after the handlers are attached, so a result that arrives quickly is not missed.
  bannerView->LoadAd(CreateAdRequest());
}

void AdsManager::DestroyBannerAd() {
  if (bannerView == nullptr) return;
  bannerView->Destroy();
  bannerView.reset();
}

void AdsManager::RequestAndLoadInterstitialAd() {
  if (primary_ == nullptr) return;
  Log("Requesting Interstitial Ad");
  // The old ad is dropped at once, unlike a rewarded one, because an interstitial owes the player
  // nothing.
  DestroyInterstitialAd();
  interstitialAd = std::make_unique<kit::PrimaryInterstitialAd>(*primary_, androidInterstitialId);
  interstitialAd->OnAdLoaded.Add([this] { Raise(OnAdLoadedEvent); });
  interstitialAd->OnAdFailedToLoad.Add([this](const kit::AdError&) { Raise(OnAdFailedToLoadEvent); });
  interstitialAd->OnAdOpening.Add([this] { Raise(OnAdOpeningEvent); });
  interstitialAd->OnAdClosed.Add([this] { Raise(OnAdClosedEvent); });
  interstitialAd->LoadAd(CreateAdRequest());
}

void AdsManager::ShowInterstitialAd() {
  if (interstitialAd != nullptr && interstitialAd->IsLoaded()) {
    interstitialAd->Show();
  } else {
    Log("Interstitial ad is not ready yet");
  }
  // Scheduled either way: after a show it replaces the used ad, and after a miss it tries again 2
  // seconds later.
  ScheduleCall(Calls::RequestAndLoadInterstitialAd, kReloadSeconds);
}

void AdsManager::DestroyInterstitialAd() {
  if (interstitialAd == nullptr) return;
  interstitialAd->Destroy();
  interstitialAd.reset();
}

// Frees the rewarded ads that are neither current, nor on screen, nor waiting to deliver a
// callback. It runs at each new rewarded request and each retirement, so an ad spared now goes at
// a later call.
void AdsManager::ForgetFinishedAds() {
  // A replaced ad is kept while it is on screen or has a callback to deliver, so it still pays.
  const auto finished = [this](const auto& ad) {
    // Held as a void pointer so that one generic lambda can compare against both ad types and
    // serve both lists.
    const void* current = ad.get();
    return current != rewardedAd && current != rewardedInterstitialAd.get() && !ad->IsShowing() &&
           !primary_->HasPending(ad.get());
  };
  std::erase_if(rewardedAds_, finished);
  std::erase_if(retiredInterstitials_, finished);
}

void AdsManager::RequestAndLoadRewardedAd() {
  if (primary_ == nullptr) return;
  Log("Requesting Rewarded Ad");
  // Cleared first, so that ForgetFinishedAds no longer counts the old ad as current and may free
  // it.
  rewardedAd = nullptr;
  ForgetFinishedAds();
  rewardedAds_.push_back(std::make_unique<kit::PrimaryRewardedAd>(*primary_, androidRewardVideoId));
  // Borrowed from the list, which owns the ad. Growing the list moves the owners and not the ad,
  // so the pointer stays good.
  rewardedAd = rewardedAds_.back().get();
  rewardedAd->OnAdLoaded.Add([this] { Raise(OnAdLoadedEvent); });
  rewardedAd->OnAdFailedToLoad.Add([this](const kit::AdError&) { Raise(OnAdFailedToLoadEvent); });
  rewardedAd->OnAdOpening.Add([this] { Raise(OnAdOpeningEvent); });
  rewardedAd->OnAdFailedToShow.Add([this](const kit::AdError&) { Raise(OnAdFailedToShowEvent); });
  rewardedAd->OnAdClosed.Add([this] { Raise(OnAdClosedEvent); });
  // This is the paying path: Raise runs the handler from OnEnable, which calls OnUserEarnedReward.
  // After ShowRewardedAd(6) the flag that goes up is RevivePlayer.
  rewardedAd->OnUserEarnedReward.Add([this](const kit::AdReward&) { Raise(OnUserEarnedRewardEvent); });
  rewardedAd->LoadAd(CreateAdRequest());
}

void AdsManager::ShowRewardedAd(std::int32_t purpose) {
  if (rewardedAd != nullptr) {
    // Stored before the show, so the code is in place however early the reward arrives.
    admobRewardPurpose = purpose;
    rewardedAd->Show();
  } else {
    Log("Rewarded ad is not ready yet");
  }
  // The reload may come while the video still plays; ForgetFinishedAds then keeps the playing ad
  // alive.
  ScheduleCall(Calls::RequestAndLoadRewardedAd, kReloadSeconds);
}

// The network hands over an ad only once it has loaded, so the previous one stays available to
// show until the new one is stored.
void AdsManager::RequestAndLoadRewardedInterstitialAd() {
  if (primary_ == nullptr) return;
  Log("Requesting Rewarded Interstitial Ad");
  kit::PrimaryRewardedInterstitialAd::Load(
      *primary_, androidRewardInterstitialId, CreateAdRequest(),
      [this](std::unique_ptr<kit::PrimaryRewardedInterstitialAd> ad, const kit::AdError* error) {
        if (error != nullptr) {
          // The message is copied into the action because the error belongs to the callback and
          // may be gone by the time the frame loop runs.
          OnFrameLoop([this, message = error->message] {
            Log("RewardedInterstitialAd load failed, error: " + message);
          });
          return;
        }
        // Stored on the frame loop, not where the network called back: screens read the field there.
        auto holder = std::make_shared<std::unique_ptr<kit::PrimaryRewardedInterstitialAd>>(std::move(ad));
        // The ad travels in a shared holder because std::function needs copyable captures and a
        // unique_ptr is not copyable.
        OnFrameLoop([this, holder] {
          // The older ad is set aside rather than freed, since it may be on screen or still have a
          // reward to deliver.
          if (rewardedInterstitialAd != nullptr) {
            retiredInterstitials_.push_back(std::move(rewardedInterstitialAd));
          }
          rewardedInterstitialAd = std::move(*holder);
          // Identifies this ad to the callbacks below, when the field may already hold a newer
          // one. There it is only compared, never dereferenced.
          kit::PrimaryRewardedInterstitialAd* stored = rewardedInterstitialAd.get();
          Log("RewardedInterstitialAd loaded.");
          stored->OnAdDidPresentFullScreenContent.Add(
              [this] { OnFrameLoop([this] { Log("Rewarded Interstitial presented."); }); });
          // Retiring can free the ad, so it is put off to the frame loop instead of running inside
          // the ad's own callback.
          stored->OnAdDidDismissFullScreenContent.Add([this, stored] {
            OnFrameLoop([this, stored] {
              RetireRewardedInterstitial(stored);
              Log("Rewarded Interstitial dismissed.");
            });
          });
          stored->OnAdFailedToPresentFullScreenContent.Add([this, stored](const kit::AdError&) {
            OnFrameLoop([this, stored] {
              RetireRewardedInterstitial(stored);
              Log("Rewarded Interstitial failed to present.");
            });
          });
        });
      });
}

void AdsManager::RetireRewardedInterstitial(kit::PrimaryRewardedInterstitialAd* ad) {
  // Only the ad that finished leaves the field; a newer one loaded meanwhile stays.
  if (rewardedInterstitialAd.get() == ad) retiredInterstitials_.push_back(std::move(rewardedInterstitialAd));
  // The ad just retired may survive this pass if a callback of its own is still pending.
  ForgetFinishedAds();
}

void AdsManager::ShowRewardedInterstitialAd(std::int32_t purpose) {
  if (rewardedInterstitialAd != nullptr) {
    rewardedInterstitialAd->Show([this, purpose](const kit::AdReward& reward) {
      // The purpose travels with this show and is stored only when the reward comes, so another
      // show in between cannot change which flag is set. OnUserEarnedReward is called directly, so
      // the bindings of OnUserEarnedRewardEvent do not run for this format.
      OnFrameLoop([this, purpose, amount = reward.amount] {
        Log(fmt::format("User Rewarded: {}", amount));
        admobRewardPurpose = purpose;
        OnUserEarnedReward();
      });
    });
  } else {
    Log("Rewarded ad is not ready yet.");
  }
  ScheduleCall(Calls::RequestAndLoadRewardedInterstitialAd, kReloadSeconds);
}

void AdsManager::ShowMediationTestSuite() {
  if (primary_ != nullptr) primary_->OpenMediationTestSuite();
}

// --- Mediation network

void AdsManager::InitApplovin() {
  if (second_ == nullptr) return;
  second_->OnSdkInitializedEvent.Add([](const kit::MediationSdkConfiguration&) {});
  if (settings != nullptr) second_->SetSdkKey(settings->secondSdkKey);
  second_->SetUserId(applovin_InterstitalAd);
  // Follows the key and the user id. The formats are bound and loaded straight after it, without
  // waiting for the initialized event.
  second_->InitializeSdk();
  InitializeInterstitialAds();
  InitializeBannerAds();
  InitializeRewardedAds();
}

// What the service does with a mediation format's callbacks. Displayed and clicked do nothing.
struct AdsManager::MediationFormat {
  bool rewarded;                        // the rewarded video's callbacks, else the interstitial's
  // A pointer to a member, like `load`, so the same handlers serve both formats by applying it to
  // `this`.
  std::int32_t AdsManager::*failures;   // failed loads in a row, back to 0 on a load
  void (AdsManager::*load)();           // loads the format's ad at once
  engine::OperationName loadOperation;  // the same load as a delayed call, after the back-off
  const char* hiddenLine;               // logged when the ad is hidden, before the next load; or null
};

// Sets up a loop that keeps an ad loaded: a failed load is retried after a back-off, and an ad
// that was hidden or could not be displayed is followed by a new load at once. Bind each format
// once, since a second call would add a second set of handlers and double the loads.
void AdsManager::BindMediationFormat(const MediationFormat& format) {
  // The cast gives both branches the same base type, so the reference binds to the network's own
  // events and not to a copy.
  kit::MediationAdNetwork::FullScreenEvents& events =
      format.rewarded ? static_cast<kit::MediationAdNetwork::FullScreenEvents&>(second_->Rewarded)
                      : second_->Interstitial;
  // Ends the run of failures, so the next one backs off from 1 again. Each handler copies
  // `format`, because callers pass a temporary that is gone when callbacks arrive.
  events.OnAdLoadedEvent.Add([this, format](auto&, auto&) { this->*format.failures = 0; });
  events.OnAdLoadFailedEvent.Add(
      [this, format](auto&, auto&) { RetryLater(this->*format.failures, format.loadOperation); });
  events.OnAdDisplayFailedEvent.Add([this, format](auto&, auto&, auto&) { (this->*format.load)(); });
  events.OnAdHiddenEvent.Add([this, format](auto&, auto&) {
    if (format.hiddenLine != nullptr) Log(format.hiddenLine);
    (this->*format.load)();
  });
}

void AdsManager::InitializeInterstitialAds() {
  BindMediationFormat(
      {false, &AdsManager::retryAttempt, &AdsManager::LoadInterstitial, Calls::LoadInterstitial, nullptr});
  // Comes after the binding, so the first load's result already reaches the handlers.
  LoadInterstitial();
}

void AdsManager::InitializeBannerAds() {
  second_->CreateBanner(applovin_bannerAd, kit::MediationBannerPosition::TopRight);
  second_->SetBannerBackgroundColor(applovin_bannerAd, kit::MediationColor{0.0f, 0.0f, 0.0f, 0.0f});
}

void AdsManager::InitializeRewardedAds() {
  BindMediationFormat({true, &AdsManager::retryAttemptReward, &AdsManager::LoadRewardedAd,
                       Calls::LoadRewardedAd, "Rewarded ad is hidden. Pre-load the next ad"});
  kit::MediationAdNetwork::RewardedEvents& events = second_->Rewarded;
  events.OnAdRevenuePaidEvent.Add(
      [this](auto& unit, auto& info) { OnRewardedAdRevenuePaidEvent(unit, info); });
  events.OnAdReceivedRewardEvent.Add(
      [this](auto& unit, auto& reward, auto& info) { OnRewardedAdReceivedRewardEvent(unit, reward, info); });
  // The reward flag is set as soon as the video is on screen, watched to the end or not.
  events.OnAdDisplayedEvent.Add([this](const std::string&, const kit::MediationAdInfo&) {
    Raise(OnUserEarnedRewardEvent);
    // Tells OnRewardedAdReceivedRewardEvent that this video has paid; the Raise above has already
    // run the handler that sets the flag.
    secondVideoPaid_ = true;
  });
  LoadRewardedAd();
}

void AdsManager::LoadInterstitial() {
  if (second_ != nullptr) second_->LoadInterstitial(applovin_InterstitalAd);
}

bool AdsManager::IsApplovinInterstitalAvailble() const {
  return second_ != nullptr && second_->IsInterstitialReady(applovin_InterstitalAd);
}

void AdsManager::ShowApplovinInterstial() {
  // Does nothing when no ad is ready. No reload is scheduled here, because the bound callbacks
  // start the next one.
  if (IsApplovinInterstitalAvailble()) second_->ShowInterstitial(applovin_InterstitalAd);
}

void AdsManager::RequestApplovinBannerAd() {
  if (second_ != nullptr) second_->ShowBanner(applovin_bannerAd);
}

// Hides the banner made by InitializeBannerAds but keeps it, so RequestApplovinBannerAd can show
// it again.
void AdsManager::DestroyApplovinBannerAd() {
  if (second_ != nullptr) second_->HideBanner(applovin_bannerAd);
}

void AdsManager::LoadRewardedAd() {
  if (second_ != nullptr) second_->LoadRewardedAd(applovin_RewardAd);
}

bool AdsManager::isApploinRewardedAvailable() const {
  return second_ != nullptr && second_->IsRewardedAdReady(applovin_RewardAd);
}

void AdsManager::ShowApplovinRewardedAd(std::int32_t p) {
  if (!isApploinRewardedAvailable()) return;
  admobRewardPurpose = p;
  // Reset for each video, after the purpose and before the show, so that either the displayed or
  // the reward callback can pay it, whichever comes first.
  secondVideoPaid_ = false;
  second_->ShowRewardedAd(applovin_RewardAd);
}

// Counts before it waits, so the first failure asks for BackOffSeconds(1). The wrapping increment
// avoids signed overflow, which would be undefined, after a very long run of failures.
void AdsManager::RetryLater(std::int32_t& failures, engine::OperationName load) {
  failures = engine::WrappingIncrement(failures);
  ScheduleCall(load, BackOffSeconds(failures));
}

void AdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const kit::MediationReward&,
                                                 const kit::MediationAdInfo&) {
  Log(kReceivedRewardLine);
  // The flag went up when the video appeared; a second set here would pay a screen twice for one
  // video if it polled in between.
  if (secondVideoPaid_) return;
  // Marked before paying, so a repeated callback for the same video returns above.
  secondVideoPaid_ = true;
  OnUserEarnedReward();
}

void AdsManager::OnRewardedAdRevenuePaidEvent(const std::string&, const kit::MediationAdInfo&) {
  Log("Ad revenue paid. Use this callback to track user revenue.");
}

}  // namespace game
