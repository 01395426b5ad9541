#pragma once
// A tip line.

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Clears its own text to a single space each time it is shown.
class Tips : public engine::Component {
  ENGINE_CLASS(Tips)

  engine::Text* text = nullptr;   // its own text widget, once shown
  std::vector<std::string> tips;  // the tips, set in the scene

  /// Takes the text widget of its own object and shows " ".
  void ShowTip();

 protected:
  void OnEnable() override;
};

}  // namespace game
