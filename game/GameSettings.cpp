/*
 * Describes the settings asset's three addresses for reflection and builds an app's store link by
 * adding its escaped identifier to the query.
 */
#include "game/GameSettings.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/reflect/ClassBuilder.h"

namespace game {

const engine::ClassInfo& GameSettings::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<GameSettings, engine::DataAsset>("GameSettings")
          .Field("storeDetailsAddress", &GameSettings::storeDetailsAddress)
          .Field("developerPageAddress", &GameSettings::developerPageAddress)
          .Field("socialPageAddress", &GameSettings::socialPageAddress);
  return info;
}

namespace {
// Identifiers are plain ASCII in practice; encoding the rest keeps a scene's value from changing
// what the address means.
std::string EncodeQueryValue(const std::string& value) {
  std::string out;
  // Unsigned because std::isalnum is undefined for negative values, and because a byte above 127
  // must format as two hex digits.
  for (unsigned char c : value) {
    // These characters may stand in a query unescaped; "a&b" becomes "a%26b", so the ampersand
    // cannot start another parameter.
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("%{:02X}", c);
    }
  }
  return out;
}
}  // namespace

std::string GameSettings::StoreDetailsFor(const std::string& appIdentifier) const {
  // An address that already has a query is extended: "page?x=1" continues with "&id=", plain
  // "page" with "?id=".
  const char separator = storeDetailsAddress.find('?') == std::string::npos ? '?' : '&';
  return storeDetailsAddress + separator + "id=" + EncodeQueryValue(appIdentifier);
}

}  // namespace game
