#pragma once
// A text label.

#include <string>

#include "engine/scene/Component.h"

namespace engine {

/// Shows a line or block of text.
class Text : public Component {
  ENGINE_CLASS(Text)

  std::string text;        // what the label shows
  float fontSize = 24.0f;  // in points, for the desktop front end
  std::string font;        // font name; empty for the default one
  bool visible = true;     // hidden texts keep their state but are not drawn
};

}  // namespace engine
