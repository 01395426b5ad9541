#pragma once
// Immediate-mode drawing: what components draw in their OnDraw pass, for the front end to show
// over the frame's interface.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A colour, each channel 0 to 1.
struct GuiColour {
  float red = 1.0f;
  float green = 1.0f;
  float blue = 1.0f;
  float alpha = 1.0f;
};

/// Where a label's text sits in its rectangle.
enum class GuiAlignment : std::uint8_t { UpperLeft, UpperCenter, MiddleCenter };

/// One label of an immediate-mode pass, in screen pixels from the top left.
struct GuiLabel {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  std::string text;
  int fontSize = 0;  // pixels; 0 for the front end's default
  GuiColour colour;
  GuiAlignment alignment = GuiAlignment::UpperLeft;
};

/// The labels drawn during one frame, and the size of the screen they are drawn on. Kept as the
/// engine's context, so the front end finds it where the components put their labels. A steady
/// pass reuses its labels' storage: drawing the same labels every frame allocates nothing.
class ImmediateGui {
 public:
  /// The screen the front end draws on, in pixels; the headless default is 1920x1080.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }

  /// Adds a label to frame `frame`'s pass; the first label of a new frame drops the older ones.
  /// Returns the label to fill in (its text is kept from the slot's last use, to be assigned).
  GuiLabel& Label(std::uint64_t frame);
  /// The labels drawn in frame `frame`, in drawing order; none when that frame drew nothing.
  std::span<const GuiLabel> LabelsOf(std::uint64_t frame) const;

 private:
  int screenWidth_ = 1920;
  int screenHeight_ = 1080;
  std::uint64_t frame_ = 0;
  std::size_t count_ = 0;
  std::vector<GuiLabel> labels_;  // the first count_ are this frame's
};

}  // namespace engine
