#pragma once
// Addresses and identifiers that belong to the build rather than to any scene.

#include <string>

#include "engine/reflect/DataAsset.h"

namespace game {

/// The game's settings asset (content/assets/GameSettings.json).
class GameSettings : public engine::DataAsset {
  ENGINE_CLASS(GameSettings)

  std::string storeDetailsAddress;   // the store's app page; the app identifier follows as query key id
  std::string developerPageAddress;  // the maker's page on the store
  std::string socialPageAddress;     // the maker's social-media page

  /// The store's details page of the app `appIdentifier`.
  std::string StoreDetailsFor(const std::string& appIdentifier) const;
};

}  // namespace game
