#include "kit/KitClasses.h"

#include "engine/ClassRegistry.h"
#include "kit/AnalyticsService.h"

namespace kit {

void RegisterKitClasses(engine::ClassRegistry& registry) { registry.Add(AnalyticsService::StaticClass()); }

}  // namespace kit
