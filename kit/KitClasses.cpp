#include "kit/KitClasses.h"

#include "kit/analytics/AnalyticsClasses.h"

namespace kit {

// One line per kit; each kit lists its own classes in its folder.
void RegisterKitClasses(engine::ClassRegistry& registry) { RegisterAnalyticsClasses(registry); }

}  // namespace kit
