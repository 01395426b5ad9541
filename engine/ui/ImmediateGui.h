#pragma once
// Immediate-mode drawing: what components draw in their OnDraw pass, for the front end to show
// over the frame's interface.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// One label of an immediate-mode pass, in screen pixels from the top left.
struct GuiLabel {
  UiRect rect;
  std::string text;
  TextStyle style;  // its size in pixels
};

/// The labels drawn during one frame, and the size of the screen they are drawn on. Kept as the
/// engine's context, so the front end finds it where the components put their labels. A steady
/// pass reuses its labels' storage: drawing the same labels every frame allocates nothing.
class ImmediateGui {
 public:
  /// The screen the front end draws on, in pixels; the headless default is the reference resolution.
  void SetScreenSize(int width, int height);
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }

  /// Adds a label to frame `frame`'s pass; the first label of a new frame drops the older ones.
  /// Returns the label to fill in (its text is kept from the slot's last use, to be assigned).
  GuiLabel& Label(std::uint64_t frame);
  /// The labels drawn in frame `frame`, in drawing order; none when that frame drew nothing.
  std::span<const GuiLabel> LabelsOf(std::uint64_t frame) const;

 private:
  int screenWidth_ = static_cast<int>(kReferenceWidth);
  int screenHeight_ = static_cast<int>(kReferenceHeight);
  std::uint64_t frame_ = 0;
  std::size_t count_ = 0;
  std::vector<GuiLabel> labels_;  // the first count_ are this frame's
};

}  // namespace engine
