#pragma once
// The analytics kit's classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace kit {

/// Registers the analytics kit's component classes.
void RegisterAnalyticsClasses(engine::ClassRegistry& registry);

}  // namespace kit
