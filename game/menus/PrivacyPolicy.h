#pragma once
// The privacy-policy screen.

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the agreement text each time the screen opens.
class PrivacyPolicy : public engine::Component {
  ENGINE_CLASS(PrivacyPolicy)

  engine::Text* m_Text_privacyPolicy = nullptr;  // where the agreement shows
  std::string AgrementText;                      // the agreement, set in the scene

 protected:
  void OnEnable() override;
};

}  // namespace game
