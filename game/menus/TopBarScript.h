#pragma once
// The top bar of the menu screens: the player's name and coin balance.

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class InfoDialoge;

/// Shows the stored name and balance; every screen refreshes it after changing either.
class TopBarScript : public engine::Component {
  ENGINE_CLASS(TopBarScript)

  engine::Text* nameText = nullptr;    // the player's name
  engine::Text* cashText = nullptr;    // the coin balance
  engine::Image* energyBar = nullptr;  // the energy widget; its parent carries a button
  InfoDialoge* infoDia = nullptr;      // the information dialog

  /// Shows "Cash" and "PlayerName", then refreshes the energy widget.
  void Initialization();
  /// The energy widget alone: the game has no energy limit, so energy is kept full (10) and the
  /// widget and its button stay hidden and locked.
  void InitEnergyBar();

 protected:
  void OnEnable() override;
};

}  // namespace game
