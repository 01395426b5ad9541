#pragma once
// The ad networks' identifiers that come from the maker's ad accounts rather than from any scene.

#include <string>
#include <vector>

#include "engine/reflect/DataAsset.h"

namespace game {

/// The ad settings asset (content/assets/AdSettings.json). The SDK key is an account secret: it
/// goes to the network and nowhere else, never to a log or a message.
class AdSettings : public engine::DataAsset {
  ENGINE_CLASS(AdSettings)

  std::string secondSdkKey;                // the mediation network's key: 86 letters, digits, - or _
  std::string secondBannerAdUnitId;        // mediation ad units: 16 lowercase hexadecimal digits each
  std::string secondInterstitialAdUnitId;  //
  std::string secondRewardedAdUnitId;      //
  std::string testDeviceId;                // the device that receives test ads: 16 uppercase hex digits
  std::string requestKeyword;              // the keyword every primary ad request carries

  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace game
