#include "kit/KitClasses.h"

#include "kit/analytics/AnalyticsClasses.h"
#include "kit/character/CharacterClasses.h"
#include "kit/horse/HorseClasses.h"
#include "kit/minimap/MinimapClasses.h"
#include "kit/touch/TouchClasses.h"

namespace kit {

// One line per kit; each kit lists its own classes in its folder.
void RegisterKitClasses(engine::ClassRegistry& registry) {
  RegisterAnalyticsClasses(registry);
  RegisterTouchClasses(registry);
  RegisterCharacterClasses(registry);
  RegisterHorseClasses(registry);
  RegisterMinimapClasses(registry);
}

}  // namespace kit
