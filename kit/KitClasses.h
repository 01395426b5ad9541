#pragma once
// The kits' classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace kit {

/// Registers every component class of the kits, each kit's own list in turn.
void RegisterKitClasses(engine::ClassRegistry& registry);

}  // namespace kit
