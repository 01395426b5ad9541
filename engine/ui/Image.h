#pragma once
// A picture, optionally filled only in part (progress radials and bars).

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Shows a sprite; the fill amount says how much of it (0 to 1).
class Image : public Component {
  ENGINE_CLASS(Image)

  std::string sprite;   // sprite name
  bool visible = true;  // hidden images keep their state but are not drawn

  /// How much of the sprite is shown, 0 to 1.
  float FillAmount() const { return fillAmount_; }
  /// Sets the fill, clamped to 0..1 (NaN becomes 0).
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
