/*
 * Registers one component class, AnalyticsService, with the registry the caller passes in.
 */
#include "kit/analytics/AnalyticsClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "kit/analytics/AnalyticsService.h"

namespace kit {

void RegisterAnalyticsClasses(engine::ClassRegistry& registry) { registry.Add<AnalyticsService>(); }

}  // namespace kit
