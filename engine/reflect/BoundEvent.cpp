/*
 * Stores bindings in order and invokes each live target's operation with its fixed argument, the
 * payload or an empty value.
 */
#include "engine/reflect/BoundEvent.h"

#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void BoundEvent::Bind(Component& target, const OperationInfo& operation, std::optional<Value> argument) {
  // Only the operation's address is kept, so it must outlive the binding.
  bindings_.push_back({&target, &operation, std::move(argument), target.Liveness()});
}

void BoundEvent::RaiseBindings(const Value& payload) {
  // A binding may destroy or rebind things; index rather than iterate.
  for (std::size_t i = 0; i < bindings_.size(); ++i) {
    // Copied because an operation that binds more may reallocate `bindings_`; bindings appended
    // meanwhile still run in this raise.
    const Binding binding = bindings_[i];
    // Liveness comes first: `target` may dangle once `alive` has expired.
    if (binding.alive.expired() || binding.target->Object().IsTornDown()) continue;
    if (binding.argument) {
      binding.operation->invoke(*binding.target, *binding.argument);
    } else if (binding.operation->argument == payload.Kind()) {
      binding.operation->invoke(*binding.target, payload);
    } else {
      binding.operation->invoke(*binding.target, Value());
    }
  }
}

}  // namespace engine
