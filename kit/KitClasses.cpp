#include "kit/KitClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "kit/analytics/AnalyticsService.h"

namespace kit {

void RegisterKitClasses(engine::ClassRegistry& registry) { registry.Add(AnalyticsService::StaticClass()); }

}  // namespace kit
