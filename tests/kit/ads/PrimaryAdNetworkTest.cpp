/*
 * Checks the primary network's start report, its rewarded videos and its banners on simulated
 * time. A test changes the settings in the engine's AdSimulation, starts or loads something, steps
 * the engine, then looks at what the callbacks recorded or at what the AdScreen holds. Ads and
 * banners are tied to their objects: letting go of a video or destroying a banner takes it off the
 * screen.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "kit/ads/AdScreen.h"
#include "kit/ads/AdSimulation.h"
#include "kit/ads/PrimaryBannerView.h"
#include "kit/ads/PrimaryRewardedAd.h"
#include "kit/ads/PrimaryAdNetwork.h"

namespace kit {
namespace {

using ::testing::ElementsAre;

class PrimaryAdNetworkTest : public ::testing::Test {
 protected:
  ~PrimaryAdNetworkTest() override { engine.Shutdown(); }
  void Seconds(double s) {
    // The margin absorbs rounding. Ten additions of 0.1 end just below 1.0, which would otherwise
    // cost an eleventh step.
    for (double t = 0; t < s - 1e-9; t += 0.1) engine.Step(0.1);
  }
  AdSimulation& Sim() { return engine.Context<AdSimulation>(); }

  engine::Engine engine;
};

TEST_F(PrimaryAdNetworkTest, ReportsItsStartWhenTheSettingsSay) {
  Sim().primaryAdapters = {{"first", AdapterState::Ready}, {"second", AdapterState::NotReady}};
  PrimaryAdNetwork network(engine);
  std::vector<std::string> reported;
  network.Initialize([&](const InitializationStatus& status) {
    for (const AdapterStatus& a : status.adapterStatusMap) reported.push_back(a.name);
  });
  // This call comes while the first start is still pending, and its callback is not run.
  network.Initialize([&](const InitializationStatus&) { reported.push_back("again"); });
  Seconds(0.4);
  EXPECT_FALSE(network.Initialized());
  Seconds(0.2);
  EXPECT_THAT(reported, ElementsAre("first", "second")) << "in the network's order, once";

  Sim().primaryInitialization = InitializationReport::Never;
  // The first network has already started, so the setting that withholds the report needs a new
  // one.
  PrimaryAdNetwork silent(engine);
  bool heard = false;
  silent.Initialize([&](const InitializationStatus&) { heard = true; });
  Seconds(5.0);
  EXPECT_FALSE(heard);
  // The setting is changed after Initialize, and the pending start still follows it within a step.
  Sim().primaryInitialization = InitializationReport::Now;
  Seconds(0.1);
  EXPECT_TRUE(heard);
}

TEST_F(PrimaryAdNetworkTest, APersonsVideoPaysOnlyWhenWatchedThroughAndLeavesWithItsAd) {
  Sim().viewer = ViewerAction::Person;
  Sim().viewSeconds = 5.0;
  PrimaryAdNetwork network(engine);
  AdScreen& screen = engine.Context<AdScreen>();
  std::vector<std::string> seen;
  // The caller receives ownership and has to keep the pointer for as long as the ad should stay on
  // screen.
  const auto video = [&] {
    auto ad = std::make_unique<PrimaryRewardedAd>(network, "unit");
    ad->OnAdOpening.Add([&] { seen.push_back("opening"); });
    ad->OnUserEarnedReward.Add([&](const AdReward&) { seen.push_back("reward"); });
    ad->OnAdClosed.Add([&] { seen.push_back("closed"); });
    ad->LoadAd(AdRequest{});
    Seconds(0.3);
    ad->Show();
    return ad;
  };
  const auto closeFront = [&] {
    screen.Close(screen.FullScreenAds().back().id, engine.GetTime().RealTime());
    Seconds(0.1);
  };

  auto early = video();
  Seconds(1.0);
  ASSERT_EQ(screen.FullScreenAds().size(), 1u);
  EXPECT_EQ(screen.FullScreenAds()[0].network, PrimaryAdNetwork::kName);
  EXPECT_TRUE(early->IsShowing());
  closeFront();
  EXPECT_THAT(seen, ElementsAre("opening", "closed"));
  EXPECT_FALSE(early->IsShowing());

  seen.clear();
  auto watched = video();
  Seconds(5.0);
  closeFront();
  EXPECT_THAT(seen, ElementsAre("opening", "reward", "closed"));

  auto dropped = video();
  Seconds(1.0);
  dropped.reset();  // the game let go of the ad while it was on screen
  // No step is taken before this check, because destroying the ad withdraws it at once.
  EXPECT_TRUE(screen.FullScreenAds().empty());
}

TEST_F(PrimaryAdNetworkTest, ABannerIsOnTheScreenFromItsLoadUntilDestroyed) {
  PrimaryAdNetwork network(engine);
  AdScreen& screen = engine.Context<AdScreen>();
  PrimaryBannerView banner(network, "unit", AdSize::Banner(), AdPosition::Top);
  banner.LoadAd(AdRequest{});
  // Loading takes simulated time, so the banner is not there when LoadAd returns.
  EXPECT_TRUE(screen.Banners().empty());
  Seconds(0.3);
  ASSERT_EQ(screen.Banners().size(), 1u);
  EXPECT_EQ(screen.Banners()[0].place, AdScreen::Place::Top);
  EXPECT_EQ(screen.Banners()[0].width, 320);
  banner.Destroy();
  EXPECT_TRUE(screen.Banners().empty());
}

}  // namespace
}  // namespace kit
