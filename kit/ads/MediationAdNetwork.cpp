/*
 * Simulates a mediation network by turning requests into events raised later from a timeline,
 * which is run at the start of each frame. A full-screen unit moves from Idle through Loading and
 * Ready to Showing and back to Idle, and Load and Show ignore a unit that is in the wrong state.
 * Interstitial and rewarded ads share this path and the state map, with a flag choosing the event
 * set. Banners are kept apart: their record here remembers position, colour and visibility, while
 * AdScreen holds what is displayed.
 */
#include "kit/ads/MediationAdNetwork.h"

#include <utility>

#include "engine/Engine.h"
#include "kit/ads/AdScreen.h"
#include "kit/ads/AdSimulation.h"

namespace kit {

namespace {

constexpr double kImpressionRevenue = 0.002;

AdScreen::Place PlaceOf(MediationBannerPosition position) {
  switch (position) {
    case MediationBannerPosition::TopLeft:
      return AdScreen::Place::TopLeft;
    case MediationBannerPosition::TopCenter:
      return AdScreen::Place::Top;
    case MediationBannerPosition::TopRight:
      return AdScreen::Place::TopRight;
    case MediationBannerPosition::Centered:
      return AdScreen::Place::Centre;
    case MediationBannerPosition::BottomLeft:
      return AdScreen::Place::BottomLeft;
    case MediationBannerPosition::BottomCenter:
      // Shares the return after the switch, which also covers a value outside the enum.
      break;
    case MediationBannerPosition::BottomRight:
      return AdScreen::Place::BottomRight;
  }
  return AdScreen::Place::Bottom;
}

}  // namespace

MediationAdNetwork::MediationAdNetwork(engine::Engine& engine)
    : engine_(engine), simulation_(engine.Context<AdSimulation>()) {
  frameHook_ = engine_.onFrameBegin.Add([this] { timeline_.RunDue(engine_.GetTime().RealTime()); });
}

// The hook, the timeline's callbacks and the ads on AdScreen may hold `this`, so they are
// withdrawn before the members go.
MediationAdNetwork::~MediationAdNetwork() {
  engine_.onFrameBegin.Remove(frameHook_);
  timeline_.Clear();
  engine_.Context<AdScreen>().Withdraw(this);
}

// Uses the same real-time clock as the frame hook. Even a delay of 0 waits for a coming RunDue, so
// events are not raised inside the call that schedules them.
void MediationAdNetwork::After(double delay, AdTimeline::Callback callback) {
  timeline_.At(engine_.GetTime().RealTime() + delay, this, std::move(callback));
}

void MediationAdNetwork::InitializeSdk() {
  // Takes effect at once, so a Load made before the event arrives already counts as started.
  // Without a key the event still comes, carrying false.
  initialized_ = HasSdkKey();
  const MediationSdkConfiguration configuration{initialized_};
  After(simulation_.loadSeconds,
        [this, configuration] { OnSdkInitializedEvent.Raise(configuration); });
}

MediationAdInfo MediationAdNetwork::InfoFor(const std::string& adUnitId) const {
  return MediationAdInfo{adUnitId, "Simulated", kImpressionRevenue};
}

void MediationAdNetwork::Load(const std::string& adUnitId, bool rewarded) {
  UnitState& state = units_[adUnitId];
  // A unit that is loading, ready or showing ignores the request: no event follows and loadCount_
  // stays as it was.
  if (state != UnitState::Idle) return;
  state = UnitState::Loading;
  ++loadCount_;
  FullScreenEvents& events = rewarded ? static_cast<FullScreenEvents&>(Rewarded) : Interstitial;
  const AdSimulation& sim = simulation_;
  // Settled when the load is requested; a fill setting changed during the delay does not alter
  // this result.
  const bool fills =
      initialized_ && sim.Fills(AdNetworkId::Second, rewarded ? AdFormat::Rewarded : AdFormat::Interstitial);
  After(sim.loadSeconds, [this, adUnitId, fills, &events] {
    if (fills) {
      // The state changes before the event is raised, so a handler can call Show at once, or Load
      // again after a failure.
      units_[adUnitId] = UnitState::Ready;
      events.OnAdLoadedEvent.Raise(adUnitId, InfoFor(adUnitId));
    } else {
      units_[adUnitId] = UnitState::Idle;
      const MediationErrorInfo error = initialized_
                                           ? MediationErrorInfo{204, "No fill"}
                                           : MediationErrorInfo{-5601, "The network has not been started"};
      events.OnAdLoadFailedEvent.Raise(adUnitId, error);
    }
  });
}

bool MediationAdNetwork::IsReady(const std::string& adUnitId) const {
  const auto it = units_.find(adUnitId);
  return it != units_.end() && it->second == UnitState::Ready;
}

// Does nothing, and raises no event, unless the unit is Ready.
void MediationAdNetwork::Show(const std::string& adUnitId, bool rewarded) {
  if (!IsReady(adUnitId)) return;
  FullScreenEvents& events = rewarded ? static_cast<FullScreenEvents&>(Rewarded) : Interstitial;
  const AdSimulation& sim = simulation_;
  const MediationAdInfo info = InfoFor(adUnitId);
  if (sim.viewer == ViewerAction::FailToShow) {
    units_[adUnitId] = UnitState::Idle;
    After(0.0, [adUnitId, info, &events] {
      events.OnAdDisplayFailedEvent.Raise(adUnitId, MediationErrorInfo{-23, "The ad could not be displayed"},
                                          info);
    });
    return;
  }
  units_[adUnitId] = UnitState::Showing;
  After(0.0, [this, adUnitId, info, rewarded, &events] {
    events.OnAdDisplayedEvent.Raise(adUnitId, info);
    if (rewarded) Rewarded.OnAdRevenuePaidEvent.Raise(adUnitId, info);
  });
  // Captures copies, because it may run from AdScreen long after Show has returned. The reward is
  // scheduled before the hidden event, so with equal due times the timeline still delivers the
  // reward first.
  const auto finish = [this, adUnitId, info, rewarded, &events](double after, bool watched) {
    if (rewarded && watched) {
      After(after, [this, adUnitId, info] {
        Rewarded.OnAdReceivedRewardEvent.Raise(adUnitId, MediationReward{"Reward", 1}, info);
      });
    }
    After(after, [this, adUnitId, info, &events] {
      units_[adUnitId] = UnitState::Idle;
      events.OnAdHiddenEvent.Raise(adUnitId, info);
    });
  };
  // The person decides when the ad ends, so finish is called from AdScreen::Close, and its delay
  // of 0 puts the closing events at the next run of the timeline.
  if (sim.viewer == ViewerAction::Person) {
    engine_.Context<AdScreen>().Open(this, kName, rewarded ? AdFormat::Rewarded : AdFormat::Interstitial,
                                     engine_.GetTime().RealTime(), sim.viewSeconds,
                                     [finish](bool watched) { finish(0.0, watched); });
    return;
  }
  // Only Watch and Close get this far. With viewSeconds at 1.0, Watch ends after 1.0 seconds and
  // Close after 0.5 with no reward.
  const bool watched = sim.viewer == ViewerAction::Watch;
  finish(watched ? sim.viewSeconds : sim.viewSeconds / 2.0, watched);
}

// Creating a unit again resets its colour and visibility and takes the displayed banner down; it
// stays hidden until ShowBanner.
void MediationAdNetwork::CreateBanner(const std::string& adUnitId, MediationBannerPosition position) {
  banners_[adUnitId] = Banner{position, MediationColor{}, false};
  engine_.Context<AdScreen>().HideBanner(this, adUnitId);
}

void MediationAdNetwork::SetBannerBackgroundColor(const std::string& adUnitId, MediationColor color) {
  // The colour is only recorded for BannerBackgroundColor and is not passed to AdScreen. A unit
  // without a banner is ignored.
  if (const auto it = banners_.find(adUnitId); it != banners_.end()) it->second.color = color;
}

void MediationAdNetwork::ShowBanner(const std::string& adUnitId) {
  const auto it = banners_.find(adUnitId);
  if (it == banners_.end()) return;
  it->second.showing = true;
  // The position is read from the record here, so a banner must have been created before it can be
  // shown.
  engine_.Context<AdScreen>().ShowBanner(this, adUnitId, kName, PlaceOf(it->second.position), 320, 50);
}

void MediationAdNetwork::HideBanner(const std::string& adUnitId) {
  const auto it = banners_.find(adUnitId);
  if (it == banners_.end()) return;
  it->second.showing = false;
  engine_.Context<AdScreen>().HideBanner(this, adUnitId);
}

bool MediationAdNetwork::IsBannerShowing(const std::string& adUnitId) const {
  const auto it = banners_.find(adUnitId);
  return it != banners_.end() && it->second.showing;
}

MediationColor MediationAdNetwork::BannerBackgroundColor(const std::string& adUnitId) const {
  const auto it = banners_.find(adUnitId);
  return it == banners_.end() ? MediationColor{} : it->second.color;
}

}  // namespace kit
