#pragma once
// A text label.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiPainter.h"

namespace engine {

/// Shows a line or block of text inside its object's rectangle, wrapped at its width.
class Text : public Component {
  ENGINE_CLASS(Text)

  std::string text;                      // what the label shows
  float fontSize = 24.0f;                // line height in reference units
  std::string font;                      // "" for the regular face, "bold"
  std::string color = "#FFFFFF";         // "#RRGGBB" or "#RRGGBBAA"
  std::string align = "center";          // left, center, right
  std::string verticalAlign = "middle";  // top, middle, bottom
  std::string shadow;                    // a colour drawn just below the text; "" for none
  bool visible = true;                   // hidden texts keep their state but are not drawn

  /// How the text is set, from the fields above (unknown words count as their defaults).
  TextStyle Style() const;
  /// Known colours and words only.
  void CheckContent(std::vector<std::string>& problems) const override;
};

}  // namespace engine
