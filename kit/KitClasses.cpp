#include "kit/KitClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "kit/analytics/AnalyticsService.h"
#include "kit/character/CharacterClasses.h"
#include "kit/horse/HorseClasses.h"
#include "kit/minimap/MinimapClasses.h"
#include "kit/touch/TouchClasses.h"

namespace kit {

void RegisterKitClasses(engine::ClassRegistry& registry) {
  registry.Add(AnalyticsService::StaticClass());
  RegisterTouchClasses(registry);
  RegisterCharacterClasses(registry);
  RegisterHorseClasses(registry);
  RegisterMinimapClasses(registry);
}

}  // namespace kit
