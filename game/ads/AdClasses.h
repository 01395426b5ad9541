#pragma once
// The ad service's classes that content files may name.

namespace engine {
class ClassRegistry;
}

namespace game {

/// Registers the ad service's component and data-asset classes.
void RegisterAdClasses(engine::ClassRegistry& registry);

}  // namespace game
