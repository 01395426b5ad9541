/*
 * Shows the first rating page on each opening and records that the player rated. The record is
 * written before the store opens and does not depend on what the player does there.
 */
#include "game/menus/RateUs.h"

#include "engine/Engine.h"
#include "engine/reflect/ClassBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSettings.h"
#include "game/profile/PrefsManager.h"

namespace game {

const engine::ClassInfo& RateUs::StaticClass() {
  static const engine::ClassInfo info = engine::ClassBuilder<RateUs, engine::Component>("RateUs")
                                            .Field("likeScreen", &RateUs::likeScreen)
                                            .Field("rateScreen", &RateUs::rateScreen)
                                            .Field("addresses", &RateUs::addresses)
                                            .Operation("RateUsButton", &RateUs::RateUsButton)
                                            .Operation("SetRatePref", &RateUs::SetRatePref);
  return info;
}

void RateUs::OnEnable() {
  if (likeScreen != nullptr) likeScreen->SetActive(true);
  if (rateScreen != nullptr) rateScreen->SetActive(false);
}

void RateUs::RateUsButton() {
  // Stored even when no addresses are set and no page can be opened. The main menu's own RateUs
  // operation opens the same store page without storing this flag.
  PrefsManager::SetRateGame(PrefsManager::FlagYes);
  engine::Device& device = GetEngine().GetDevice();
  if (addresses != nullptr) device.OpenUrl(addresses->StoreDetailsFor(device.ApplicationIdentifier()));
  // Hides the whole screen, not just a page; the next enabling starts again from likeScreen.
  Object().SetActive(false);
}

void RateUs::SetRatePref() { PrefsManager::SetRateGame(PrefsManager::FlagYes); }

}  // namespace game
