/*
 * Hands VirtualButton's class description to the registry; TouchControls itself is not registered
 * here.
 */
#include "kit/touch/TouchClasses.h"

#include "engine/reflect/ClassRegistry.h"
#include "kit/touch/VirtualButton.h"

namespace kit {

void RegisterTouchClasses(engine::ClassRegistry& registry) { registry.Add(VirtualButton::StaticClass()); }

}  // namespace kit
