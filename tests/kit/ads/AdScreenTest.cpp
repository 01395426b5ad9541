// The ads on screen: full-screen ads that a person closes, and banners at their place.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "kit/ads/AdScreen.h"

namespace kit {
namespace {

TEST(AdScreenTest, ClosingAfterTheLengthCountsAsWatchedThrough) {
  AdScreen screen;
  std::vector<std::string> closed;
  // The address serves as the owner's key; the value 0 plays no part.
  const int owner = 0;
  const std::uint64_t first =
      screen.Open(&owner, "Primary network", AdFormat::Rewarded, 10.0, 5.0,
                  [&](bool watched) { closed.push_back(watched ? "watched" : "early"); });
  const std::uint64_t second =
      screen.Open(&owner, "Mediation network", AdFormat::Interstitial, 11.0, 5.0,
                  [&](bool watched) { closed.push_back(watched ? "watched" : "early"); });
  ASSERT_EQ(screen.FullScreenAds().size(), 2u);
  EXPECT_EQ(screen.FullScreenAds().back().network, "Mediation network") << "the latest is in front";
  // The countdown rounds up and stops at zero. An ad opened at 10.0 for 5 seconds ends at 15.0: at
  // 14.2 the remaining 0.8 shows as 1, and at 99.0 it shows 0 rather than a negative number.
  const struct {
    double now;
    int left;
  } countdown[] = {{10.0, 5}, {10.01, 5}, {14.2, 1}, {15.0, 0}, {99.0, 0}};
  for (const auto& c : countdown)
    EXPECT_EQ(screen.FullScreenAds().front().SecondsLeft(c.now), c.left) << c.now;

  // The second ad runs from 11 to 16, so 12 is early. The first ends at 15, and closing at exactly
  // that moment already counts as watched.
  EXPECT_TRUE(screen.Close(second, 12.0));
  EXPECT_TRUE(screen.Close(first, 15.0));
  EXPECT_FALSE(screen.Close(first, 16.0)) << "closed already";
  EXPECT_THAT(closed, ::testing::ElementsAre("early", "watched"));
  EXPECT_TRUE(screen.FullScreenAds().empty());
}

TEST(AdScreenTest, BannersMoveInPlaceAndGoWithTheirOwner) {
  AdScreen screen;
  const int network = 0;
  const int other = 0;
  screen.ShowBanner(&network, "top", "Primary network", AdScreen::Place::Top, 320, 50);
  screen.ShowBanner(&network, "top", "Primary network", AdScreen::Place::Bottom, 320, 50);
  // A banner is identified by owner and name together. The second call above moved the first
  // banner, while this one adds another under the same name because its owner has a different
  // address.
  screen.ShowBanner(&other, "top", "Mediation network", AdScreen::Place::TopLeft, 320, 50);
  ASSERT_EQ(screen.Banners().size(), 2u);
  EXPECT_EQ(screen.Banners()[0].place, AdScreen::Place::Bottom);
  bool called = false;
  screen.Open(&network, "Primary network", AdFormat::Interstitial, 0.0, 5.0, [&](bool) { called = true; });
  screen.Withdraw(&network);
  EXPECT_TRUE(screen.FullScreenAds().empty());
  ASSERT_EQ(screen.Banners().size(), 1u);
  EXPECT_EQ(screen.Banners()[0].network, "Mediation network");
  EXPECT_FALSE(called) << "a withdrawn ad calls nothing back";
  screen.HideBanner(&other, "top");
  EXPECT_TRUE(screen.Banners().empty());
}

}  // namespace
}  // namespace kit
