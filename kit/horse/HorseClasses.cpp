/*
 * Feeds the registry HorseController's description, which StaticClass builds on its first call.
 */
#include "kit/horse/HorseClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "kit/horse/HorseController.h"

namespace kit {

void RegisterHorseClasses(engine::ClassRegistry& registry) { registry.Add(HorseController::StaticClass()); }

}  // namespace kit
