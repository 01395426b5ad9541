#pragma once
// A picture, optionally filled only in part (progress radials and bars).

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiPainter.h"

namespace engine {

/// Shows a sprite over its object's rectangle, or a plain rectangle of its colour without one; the
/// fill amount says how much of it (0 to 1) when a fill method is set.
class Image : public Component {
  ENGINE_CLASS(Image)

  std::string sprite;               // sprite name (content/sprites/NAME.png); "" for a plain colour
  bool visible = true;              // hidden images keep their state but are not drawn
  std::string color = "#FFFFFF";    // multiplies the sprite
  std::string fillMethod = "none";  // none, horizontal (from the left) or radial (clockwise from the top)

  /// How much of the sprite is shown, 0 to 1.
  float FillAmount() const { return fillAmount_; }
  /// Sets the fill, clamped to 0..1 (NaN becomes 0).
  void SetFillAmount(float amount);
  /// The fill method and amount, as the painter takes them.
  SpriteFill Fill() const;
  /// Known colours and words only.
  void CheckContent(std::vector<std::string>& problems) const override;

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace engine
