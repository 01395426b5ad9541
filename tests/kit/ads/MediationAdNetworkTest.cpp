/*
 * Plays rewarded ads through the mediation network on simulated time and compares the order of its
 * callbacks with the expected one. The fixture appends the callbacks to one list; a test sets the
 * simulated viewer or fill, loads, steps the engine until the result arrives, then shows. The
 * simulation and the screen come from the engine's context, which is how a test steers and
 * observes the network.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "kit/ads/AdScreen.h"
#include "kit/ads/AdSimulation.h"
#include "kit/ads/MediationAdNetwork.h"

namespace kit {
namespace {

using ::testing::ElementsAre;

// A started network whose rewarded callbacks are written down in order.
class MediationAdNetworkTest : public ::testing::Test {
 protected:
  MediationAdNetworkTest() {
    // The key must be set before the start: a network started without one fails its loads.
    network.SetSdkKey("key");
    network.InitializeSdk();
    auto& r = network.Rewarded;
    r.OnAdLoadedEvent.Add([this](auto&, auto&) { seen.push_back("loaded"); });
    r.OnAdLoadFailedEvent.Add([this](auto&, auto& e) { seen.push_back("load failed: " + e.message); });
    r.OnAdDisplayedEvent.Add([this](auto&, auto&) { seen.push_back("displayed"); });
    r.OnAdDisplayFailedEvent.Add([this](auto&, auto&, auto&) { seen.push_back("display failed"); });
    r.OnAdRevenuePaidEvent.Add([this](auto&, auto&) { seen.push_back("revenue"); });
    r.OnAdReceivedRewardEvent.Add([this](auto&, auto&, auto&) { seen.push_back("reward"); });
    r.OnAdHiddenEvent.Add([this](auto&, auto&) { seen.push_back("hidden"); });
  }
  // The destructor body runs before the members are destroyed, so the network and the list its
  // callbacks write to still exist during shutdown.
  ~MediationAdNetworkTest() override { engine.Shutdown(); }
  void Seconds(double s) {
    // Rounding can add a step. Ten additions of 0.05 end just below 0.5, so Seconds(0.5) takes
    // eleven steps.
    for (double t = 0; t < s; t += 0.05) engine.Step(0.05);
  }
  AdSimulation& Sim() { return engine.Context<AdSimulation>(); }

  engine::Engine engine;
  MediationAdNetwork network{engine};
  std::vector<std::string> seen;
};

TEST_F(MediationAdNetworkTest, AShownVideoReportsWhatTheUserDid) {
  const struct {
    ViewerAction viewer;
    std::vector<std::string> callbacks;
  } cases[] = {
      {ViewerAction::Watch, {"loaded", "displayed", "revenue", "reward", "hidden"}},
      {ViewerAction::Close, {"loaded", "displayed", "revenue", "hidden"}},
      {ViewerAction::FailToShow, {"loaded", "display failed"}},
  };
  for (const auto& c : cases) {
    seen.clear();
    Sim().viewer = c.viewer;
    network.LoadRewardedAd("unit");
    network.LoadRewardedAd("unit");  // one load at a time
    Seconds(0.5);
    ASSERT_TRUE(network.IsRewardedAdReady("unit"));
    network.ShowRewardedAd("unit");
    EXPECT_FALSE(network.IsRewardedAdReady("unit")) << "a shown ad is used up";
    // With no ad ready, this adds nothing to the list: the expected callbacks hold a single
    // display or display failure.
    network.ShowRewardedAd("unit");
    Seconds(1.5);
    EXPECT_EQ(seen, c.callbacks);
  }
}

TEST_F(MediationAdNetworkTest, APersonClosesTheVideoEarlyOrAfterWatchingIt) {
  Sim().viewer = ViewerAction::Person;
  Sim().viewSeconds = 5.0;
  AdScreen& screen = engine.Context<AdScreen>();
  // The two durations lie on either side of the five-second length, with 0.2 seconds to spare on
  // the longer one.
  for (const double watchedFor : {2.0, 5.2}) {
    seen.clear();
    network.LoadRewardedAd("unit");
    Seconds(0.5);
    network.ShowRewardedAd("unit");
    Seconds(watchedFor);
    ASSERT_EQ(screen.FullScreenAds().size(), 1u) << "it stays until closed";
    EXPECT_EQ(screen.FullScreenAds()[0].network, MediationAdNetwork::kName);
    EXPECT_TRUE(screen.FullScreenAds()[0].Pays());
    screen.Close(screen.FullScreenAds()[0].id, engine.GetTime().RealTime());
    Seconds(0.1);
    const std::vector<std::string> early{"loaded", "displayed", "revenue", "hidden"};
    const std::vector<std::string> watched{"loaded", "displayed", "revenue", "reward", "hidden"};
    EXPECT_EQ(seen, watchedFor < 5.0 ? early : watched) << watchedFor;
  }
}

TEST_F(MediationAdNetworkTest, LoadsFailWithoutFillOrWithoutAKey) {
  Sim().SetFill(AdNetworkId::Second, AdFormat::Rewarded, false);
  network.LoadRewardedAd("unit");
  Seconds(0.5);
  // Fill is restored for the whole network, so the missing key is the only reason left for the
  // next load to fail.
  Sim().SetFill(AdNetworkId::Second, true);
  MediationAdNetwork unkeyed(engine);
  unkeyed.InitializeSdk();
  unkeyed.Rewarded.OnAdLoadFailedEvent.Add(
      [this](auto&, auto& e) { seen.push_back("unkeyed: " + e.message); });
  unkeyed.LoadRewardedAd("unit");
  Seconds(0.5);
  EXPECT_THAT(seen, ElementsAre("load failed: No fill", "unkeyed: The network has not been started"));
  EXPECT_FALSE(unkeyed.IsInitialized());
}

}  // namespace
}  // namespace kit
