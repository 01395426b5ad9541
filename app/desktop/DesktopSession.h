#pragma once
// One run of the game in the window: what it draws with and reads input through, frame by frame.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/desktop/DesktopAds.h"
#include "app/desktop/DesktopAudio.h"
#include "app/desktop/DesktopFonts.h"
#include "app/desktop/DesktopInterface.h"
#include "app/desktop/DesktopKeyboard.h"
#include "app/desktop/DesktopSprites.h"
#include "app/desktop/world/DesktopWorld.h"
#include "engine/ui/UiRect.h"
#include "kit/character/Character.h"
#include "kit/minimap/MiniMap.h"

namespace engine {
class ContentLibrary;
class Engine;
}  // namespace engine

namespace app {

class DesktopWindow;

/// The window's side of each frame: events in, the interface laid out and used, a picture out. The
/// engine's steps are the caller's, between PollEvents and Update.
class DesktopSession {
 public:
  DesktopSession(engine::Engine& engine, DesktopWindow& window, const engine::ContentLibrary& content);

  /// Takes the window's waiting events: to ImGui, the keyboard and the mouse (kept for Update).
  /// False once the person has closed the window.
  bool PollEvents();
  /// Sounds what the last step played, lays the interface out and does what the mouse did: a
  /// full-screen ad takes it first, the interface the rest.
  void Update();
  /// Draws the frame into the back buffer: the world, the interface, the ads over everything.
  void Draw();
  /// Keeps the world's pixels of the next Draw, before the interface goes over them.
  void CaptureWorld() { captureWorld_ = true; }
  /// Writes the world that the last capturing Draw drew to `file` as PNG; returns "" or why not.
  std::string WorldScreenshot(const std::filesystem::path& file) const;
  /// What drawing the world cost in the last Draw.
  const WorldDrawStats& WorldStats() const { return world_.LastStats(); }
  /// Shows the drawn frame.
  void Present();
  /// Writes the drawn frame, not shown yet, to `file` as PNG; returns "" or why it could not.
  std::string Screenshot(const std::filesystem::path& file) const;
  /// Presses and releases the mouse at `at`, in the canvas's units, as a person would; done at the
  /// next Update.
  void Click(engine::UiPoint at);
  /// Tells `listener` of each widget the player works from now on.
  void OnInput(std::function<void(const engine::Component& widget)> listener) { interface_.onInput = std::move(listener); }
  /// Tells `listener` of each touch button a key or the mouse holds down or lets go from now on.
  void OnTouch(std::function<void(kit::TouchButton button, bool down)> listener) {
    keyboard_.onTouch = std::move(listener);
  }
  /// The canvas of the window as it is now.
  engine::UiCanvas Canvas() const;

 private:
  // Labels that components drew in the frame's immediate-mode pass, over the interface.
  void DrawImmediateLabels();
  // The minimaps' marks and the wounded characters' health bars, in one walk over the objects.
  void DrawLevelMarks();
  void DrawMinimap(const engine::SceneObject& object, const kit::MiniMap& map, const engine::UiCanvas& canvas,
                   ImDrawList& draw);
  void DrawHealthBar(const engine::SceneObject& object, const kit::Character& character, float scale,
                     ImDrawList& draw);
  static ImU32 BlipColour(kit::MiniMapKind kind);
  ImVec2 WindowSize() const;  // in points, as the mouse and ImGui count

  engine::Engine& engine_;
  DesktopWindow& window_;
  DesktopFonts fonts_;
  DesktopAudio audio_;
  DesktopKeyboard keyboard_;
  std::vector<kit::MiniMapBlip> blips_;  // kept between frames, so drawing them allocates nothing
  DesktopSprites sprites_;
  DesktopInterface interface_;
  DesktopAds ads_;
  DesktopWorld world_;
  bool captureWorld_ = false;
  int worldWidth_ = 0;
  int worldHeight_ = 0;
  std::vector<std::uint8_t> worldPixels_;
  std::vector<DesktopInterface::Pointer> pointer_;
};

}  // namespace app
