#pragma once
// The world behind the interface: a top-down map of the running scenes' active objects.

namespace engine {
class SceneManager;
class SceneObject;
}  // namespace engine

struct ImDrawList;

namespace app {

/// Draws a dot per active object at its (x, z), coloured by tag (Player, Enemy, Companion, Horse;
/// others dim), on a grid centred on the object tagged "Player" or, without one, on the middle of
/// the dots, without names. The interface (Canvas roots, objects with a layout or widgets) is left
/// out. Inside an ImGui frame only; it draws on the background, under every window.
class DesktopWorldView {
 public:
  void Draw(const engine::SceneManager& scenes);
  /// Zooms in for steps > 0, out for steps < 0 (mouse wheel notches).
  void Zoom(float steps);

  float PixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  float pixelsPerUnit_ = 8.0f;
};

}  // namespace app
