#pragma once
// The components that receive frame callbacks, one list per per-frame hook, so that a pass touches
// only the components whose hook does something.
//
// Frame order: every component has a place, given when its object becomes active in the hierarchy
// (parents before children, an object's components in the order they were added) or when it is
// added to an active object. A list keeps its components in the order of their places, so a
// component enabled again goes back to where it stood, not to the end.
//
// A component enters when it becomes live and joins the lists once it has had its first frame; it
// leaves every list at once when it stops being live, and leaves one list for good once that hook
// turns out not to be overridden. Lists change shape only between passes (Join, Compact): during a
// pass a leaving component leaves a hole, and an entering one waits for the next pass.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// The live components of an engine, by frame hook, in frame order.
class LiveComponents {
 public:
  /// The per-frame hooks, in the bit order of Component's idle flags.
  enum Hook : std::uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kDraw };

  /// Gives `component` the next place in frame order: after every component placed before it.
  void Place(Component& component) { component.place_ = nextPlace_++; }
  /// Says that components already in the lists got new places; the lists sort again at the next Join.
  void PlacesChanged() { resort_ = true; }

  /// `component` became live: it joins the lists of its hooks at a Join after its first frame.
  void Enter(Component& component);
  /// `component` stopped being live: it is out of every list at once.
  void Leave(Component& component);

  /// Moves the entering components that had their first frame into their lists, in frame order.
  /// Only between passes.
  void Join() {
    if (!entering_.empty() || resort_) JoinEntering();
  }
  /// Calls `hook` on every component of its list, in frame order, after a Join. A component whose
  /// hook turns out idle leaves that list.
  template <Hook hook>
  void Run();
  /// Closes the holes left by components that left. Only between passes.
  void Compact() {
    if (holes_) CloseHoles();
  }

  /// Components live now.
  std::size_t Count() const { return count_; }

 private:
  static constexpr std::size_t kHooks = 4;
  struct List {
    std::vector<Component*> items;  // in frame order; null where a component left during a pass
    bool holes = false;
    bool probing = false;  // holds a component whose hook may be idle
  };

  void JoinEntering();
  void CloseHoles();
  void Merge(List& list, std::uint8_t hook, const std::vector<Component*>& joining);
  static bool ByPlace(const Component* a, const Component* b);
  static void Renumber(std::vector<Component*>& items, std::uint8_t hook);

  std::array<List, kHooks> lists_;
  std::vector<Component*> entering_;  // live, not yet in the lists; null where one left again
  std::vector<Component*> joining_;   // scratch of Join
  std::vector<Component*> merged_;    // scratch of Merge
  std::uint64_t nextPlace_ = 1;
  std::size_t count_ = 0;
  bool resort_ = false;
  bool holes_ = false;  // some list has holes
};

template <LiveComponents::Hook hook>
void LiveComponents::Run() {
  static constexpr void (Component::*callbacks[kHooks])() = {&Component::OnFixedUpdate, &Component::OnUpdate,
                                                             &Component::OnLateUpdate, &Component::OnDraw};
  static constexpr std::uint8_t bit = 1u << hook;
  Join();
  List& list = lists_[hook];
  // The list keeps its size and storage for the pass: components that enter meanwhile wait in
  // `entering_`, and those that leave only leave a hole.
  Component** const items = list.items.data();
  const std::size_t count = list.items.size();
  if (!list.probing) {
    for (std::size_t i = 0; i < count; ++i) {
      if (Component* c = items[i]) (c->*callbacks[hook])();
    }
    return;
  }
  // Some newcomer was never called for this hook: find out which hooks are idle.
  list.probing = false;
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = items[i];
    if (c == nullptr) continue;
    (c->*callbacks[hook])();
    if ((c->idle_ & bit) == 0) {
      c->busy_ |= bit;
    } else if ((c->lists_ & bit) != 0) {
      items[i] = nullptr;
      c->lists_ &= static_cast<std::uint8_t>(~bit);
      list.holes = true;
      holes_ = true;
    }
  }
}

}  // namespace engine
