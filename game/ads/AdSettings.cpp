/*
 * Describes the ad settings asset's fields for reflection and checks the form of their values.
 * CheckContent tests the fields one by one and appends a message for each fault, so a single pass
 * reports them all; it changes no field.
 */
#include "game/ads/AdSettings.h"

#include <cctype>
#include <string_view>

#include "engine/reflect/ClassBuilder.h"

namespace game {

const engine::ClassInfo& AdSettings::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<AdSettings, engine::DataAsset>("AdSettings")
          .Field("secondSdkKey", &AdSettings::secondSdkKey)
          .Field("secondBannerAdUnitId", &AdSettings::secondBannerAdUnitId)
          .Field("secondInterstitialAdUnitId", &AdSettings::secondInterstitialAdUnitId)
          .Field("secondRewardedAdUnitId", &AdSettings::secondRewardedAdUnitId)
          .Field("testDeviceId", &AdSettings::testDeviceId)
          .Field("requestKeyword", &AdSettings::requestKeyword);
  return info;
}

namespace {

template <class Allowed>
bool IsWord(std::string_view text, std::size_t length, Allowed allowed) {
  if (text.size() != length) return false;
  // Goes through unsigned char because the <cctype> tests are undefined for negative values.
  for (const char c : text) {
    if (!allowed(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Together with IsUpperHex this keeps the letter case strict: "0a" passes only here and "0A" only
// there, while plain digits pass both.
bool IsLowerHex(unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); }
bool IsUpperHex(unsigned char c) { return std::isdigit(c) || (c >= 'A' && c <= 'F'); }
bool IsKeyCharacter(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }

}  // namespace

// An empty value fails the length tests as well, so all six fields are required.
void AdSettings::CheckContent(std::vector<std::string>& problems) const {
  // The key's value stays out of the message: it is a secret.
  if (!IsWord(secondSdkKey, 86, IsKeyCharacter)) {
    problems.push_back("/fields/secondSdkKey: must be 86 letters, digits, hyphens or underscores");
  }
  // Pairs each field's name with a reference to its value, so one loop checks the three units
  // without copying strings.
  const struct {
    const char* field;
    const std::string& value;
  } units[] = {{"secondBannerAdUnitId", secondBannerAdUnitId},
               {"secondInterstitialAdUnitId", secondInterstitialAdUnitId},
               {"secondRewardedAdUnitId", secondRewardedAdUnitId}};
  for (const auto& unit : units) {
    if (!IsWord(unit.value, 16, IsLowerHex)) {
      problems.push_back(std::string("/fields/") + unit.field + ": must be 16 lowercase hexadecimal digits");
    }
  }
  if (!IsWord(testDeviceId, 16, IsUpperHex)) {
    problems.push_back("/fields/testDeviceId: must be 16 uppercase hexadecimal digits");
  }
  if (requestKeyword.empty()) problems.push_back("/fields/requestKeyword: must not be empty");
}

}  // namespace game
