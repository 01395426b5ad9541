/*
 * Gives AdSettings malformed identifiers and expects CheckContent to report each bad field by its
 * path, then corrects them and expects silence.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/ads/AdSettings.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(AdSettingsTest, IdentifiersMustHaveTheirNetworksShapes) {
  AdSettings settings;
  // 85 letters and one "!" make the right length of 86, so the forbidden character alone is at
  // fault.
  settings.secondSdkKey = std::string(85, 'k') + "!";
  settings.secondBannerAdUnitId = "0123456789abcdef";
  settings.secondInterstitialAdUnitId = "0123456789ABCDEF";
  // One digit short of 16.
  settings.secondRewardedAdUnitId = "0123456789abcde";
  // Unit identifiers need lowercase digits but the device identifier needs uppercase, so this one
  // fails by its case.
  settings.testDeviceId = "0123456789abcdef";
  settings.requestKeyword = "";
  std::vector<std::string> problems;
  settings.CheckContent(problems);
  EXPECT_THAT(problems,
              ElementsAre("/fields/secondSdkKey: must be 86 letters, digits, hyphens or underscores",
                          "/fields/secondInterstitialAdUnitId: must be 16 lowercase hexadecimal digits",
                          "/fields/secondRewardedAdUnitId: must be 16 lowercase hexadecimal digits",
                          "/fields/testDeviceId: must be 16 uppercase hexadecimal digits",
                          "/fields/requestKeyword: must not be empty"));
  for (const std::string& problem : problems)
    EXPECT_THAT(problem, Not(HasSubstr("kkkk"))) << "the key is secret";

  // 40 + 2 + 44 = 86 characters, with both permitted signs among them.
  settings.secondSdkKey = std::string(40, 'a') + "-_" + std::string(44, '7');
  settings.secondInterstitialAdUnitId = "fedcba9876543210";
  settings.secondRewardedAdUnitId = "00112233445566ff";
  settings.testDeviceId = "0123456789ABCDEF";
  settings.requestKeyword = "game";
  // Emptied so that the second check is judged alone.
  problems.clear();
  settings.CheckContent(problems);
  EXPECT_THAT(problems, ElementsAre());
}

}  // namespace
}  // namespace game::testing
