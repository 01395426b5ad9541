#pragma once
// The simulated networks' ads in the window: a full-screen ad over everything, with its network's
// name, a countdown and a close button; banners as strips at their place.

#include <imgui.h>

#include <vector>

#include "app/desktop/DesktopInterface.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Engine;
}

namespace app {

class DesktopFonts;
class DesktopSprites;

/// Draws what the engine's AdScreen holds and lets the person close full-screen ads.
class DesktopAds {
 public:
  DesktopAds(DesktopSprites& sprites, const DesktopFonts& fonts) : sprites_(sprites), fonts_(fonts) {}

  /// Takes the pointer events a full-screen ad or a banner covers, and closes the front-most ad when
  /// its close button is pressed and released; returns the events left for the game.
  std::vector<DesktopInterface::Pointer> Update(engine::Engine& engine, const engine::UiCanvas& canvas,
                                                const std::vector<DesktopInterface::Pointer>& pointer);
  /// Draws the banners and the front-most full-screen ad on `draw`.
  void Draw(engine::Engine& engine, const engine::UiCanvas& canvas, ImDrawList& draw);

  /// Where a full-screen ad's close button is, in canvas units.
  static engine::UiRect CloseButton(const engine::UiCanvas& canvas);

 private:
  DesktopSprites& sprites_;
  const DesktopFonts& fonts_;
  bool pressingClose_ = false;
};

}  // namespace app
