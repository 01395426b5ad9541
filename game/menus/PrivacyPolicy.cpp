/*
 * Copies the agreement text into its text widget whenever the component is enabled. Text put there
 * by other code is therefore replaced at the next opening, and an empty agreement blanks the
 * widget.
 */
#include "game/menus/PrivacyPolicy.h"

#include "engine/reflect/ClassBuilder.h"
#include "engine/ui/Text.h"

namespace game {

const engine::ClassInfo& PrivacyPolicy::StaticClass() {
  static const engine::ClassInfo info =
      engine::ClassBuilder<PrivacyPolicy, engine::Component>("PrivacyPolicy")
          .Field("m_Text_privacyPolicy", &PrivacyPolicy::m_Text_privacyPolicy)
          .Field("AgrementText", &PrivacyPolicy::AgrementText);
  return info;
}

void PrivacyPolicy::OnEnable() {
  if (m_Text_privacyPolicy != nullptr) m_Text_privacyPolicy->text = AgrementText;
}

}  // namespace game
