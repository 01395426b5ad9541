#pragma once
// A font override for the text widget beside it.

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// When enabled, gives the text widget on its own object the font `theFont`.
class FontFix : public engine::Component {
  ENGINE_CLASS(FontFix)

  std::string theFont;  // the font's name

 protected:
  void OnEnable() override;
};

}  // namespace game
