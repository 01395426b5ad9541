#pragma once
// Widget and trigger events that scene files bind to named operations.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Value.h"

namespace engine {

class Component;
struct OperationInfo;

/// An event raised with an optional payload (a toggle's bool, a slider's float, ...). Scene files
/// bind it to operations of components; code adds plain handlers. When raised, bindings run first,
/// in the order they were bound, then handlers.
///
/// A binding with a fixed argument passes that argument; one without passes the payload to an
/// operation that takes an argument of the payload's kind, and nothing to one that takes none.
/// A binding whose target has been destroyed (another object's component, say) is skipped.
class BoundEvent {
 public:
  struct Binding {
    Component* target;
    const OperationInfo* operation;
    std::optional<Value> argument;    // the fixed argument, if the scene gives one
    std::weak_ptr<const void> alive;  // the target's liveness: a destroyed target is skipped
  };

  /// Binds an operation of `target`.
  void Bind(Component& target, const OperationInfo& operation, std::optional<Value> argument = std::nullopt);
  /// Bindings in order.
  const std::vector<Binding>& Bindings() const { return bindings_; }
  /// Adds a handler from code.
  EventHandle Add(std::function<void(const Value&)> handler) { return handlers_.Add(std::move(handler)); }
  /// Removes a handler added with Add.
  void Remove(EventHandle handle) { handlers_.Remove(handle); }
  /// Runs every binding and handler with `payload`. Main thread only.
  void Raise(const Value& payload = Value()) {
    RaiseBindings(payload);
    RaiseHandlers(payload);
  }
  /// The two halves of Raise, for an event raised off the main thread: its handlers may run there,
  /// its bindings (operations of scene components) only on the main thread.
  void RaiseBindings(const Value& payload = Value());
  void RaiseHandlers(const Value& payload = Value()) { handlers_.Raise(payload); }

 private:
  std::vector<Binding> bindings_;
  Event<const Value&> handlers_;
};

}  // namespace engine
