/*
 * Collects one frame's labels in a list whose slots are reused from frame to frame.
 */
#include "engine/ui/ImmediateGui.h"

#include <algorithm>

namespace engine {

void ImmediateGui::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(width, 0);
  screenHeight_ = std::max(height, 0);
}

GuiLabel& ImmediateGui::Label(std::uint64_t frame) {
  if (frame != frame_) {
    frame_ = frame;
    count_ = 0;
  }
  if (count_ == labels_.size()) labels_.emplace_back();
  GuiLabel& label = labels_[count_++];
  // The string is carried over the reset so that its buffer survives; rect and style return to
  // their defaults.
  std::string text = std::move(label.text);
  label = GuiLabel{};
  label.text = std::move(text);
  return label;
}

std::span<const GuiLabel> ImmediateGui::LabelsOf(std::uint64_t frame) const {
  if (frame != frame_) return {};
  return {labels_.data(), count_};
}

}  // namespace engine
