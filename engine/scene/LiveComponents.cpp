/*
 * Keeps one array of component pointers per frame hook, sorted by place, whose entries stay put
 * while components come and go. Enter queues a component and Leave writes null over its entries;
 * JoinEntering later merges the queued components that have started, and CloseHoles erases the
 * nulls. Components store their own slot numbers, so code that shifts entries has to renumber them
 * before the next Leave.
 */
#include "engine/scene/LiveComponents.h"

#include <algorithm>

namespace engine {

bool LiveComponents::ByPlace(const Component* a, const Component* b) { return a->place_ < b->place_; }

void LiveComponents::Enter(Component& c) {
  ++count_;
  c.entering_ = true;
  c.enteringSlot_ = static_cast<std::uint32_t>(entering_.size());
  entering_.push_back(&c);
}

void LiveComponents::Leave(Component& c) {
  --count_;
  if (c.entering_) {
    entering_[c.enteringSlot_] = nullptr;
    c.entering_ = false;
  }
  for (std::uint8_t hook = 0; hook < kHooks; ++hook) {
    // A slot number means something only while its bit in `lists_` is set; without this test a
    // stale slot would clear another component's entry.
    if ((c.lists_ & (1u << hook)) == 0) continue;
    lists_[hook].items[c.slots_[hook]] = nullptr;
    lists_[hook].holes = true;
    holes_ = true;
  }
  c.lists_ = 0;
}

void LiveComponents::JoinEntering() {
  // Those still waiting for their first frame stay behind, in their order.
  joining_.clear();
  std::size_t waiting = 0;
  for (Component* c : entering_) {
    if (c == nullptr) continue;
    if (!c->started_) {
      c->enteringSlot_ = static_cast<std::uint32_t>(waiting);
      // Compacts in place: `waiting` never passes the entry being read. From [started A, null,
      // waiting B], B moves to slot 0 and A goes to `joining_`.
      entering_[waiting++] = c;
      continue;
    }
    c->entering_ = false;
    joining_.push_back(c);
  }
  entering_.resize(waiting);
  if (!std::is_sorted(joining_.begin(), joining_.end(), ByPlace)) {
    std::sort(joining_.begin(), joining_.end(), ByPlace);
  }
  // Runs even with nothing joining, because a pending `resort_` must reach all four lists before
  // it is cleared.
  for (std::uint8_t hook = 0; hook < kHooks; ++hook) Merge(lists_[hook], hook, joining_);
  resort_ = false;
}

void LiveComponents::Merge(List& list, std::uint8_t hook, const std::vector<Component*>& joining) {
  const std::uint8_t bit = static_cast<std::uint8_t>(1u << hook);
  std::vector<Component*>& items = list.items;
  if (resort_) {
    // ByPlace dereferences both sides, so nulls have to go before the sort.
    std::erase(items, nullptr);
    std::sort(items.begin(), items.end(), ByPlace);
    list.holes = false;
  }
  const auto busy = [bit](const Component* c) { return (c->idle_ & bit) == 0; };
  auto last = std::find_if(items.rbegin(), items.rend(), [](const Component* c) { return c != nullptr; });
  const auto first = std::find_if(joining.begin(), joining.end(), busy);
  if (first == joining.end()) {
    if (resort_) Renumber(items, hook);
    return;
  }
  // Appending leaves holes and existing slots as they are, so no renumbering is needed unless the
  // list was just sorted.
  if (last == items.rend() || (*last)->place_ < (*first)->place_) {
    // The usual case: newcomers come after everything in the list.
    for (auto it = first; it != joining.end(); ++it) {
      Component* c = *it;
      if (!busy(c)) continue;
      c->slots_[hook] = static_cast<std::uint32_t>(items.size());
      c->lists_ |= bit;
      if ((c->busy_ & bit) == 0) list.probing = true;
      items.push_back(c);
    }
    if (resort_) Renumber(items, hook);
    return;
  }
  // Some go back between others: merge the two orders, closing the holes on the way.
  merged_.clear();
  auto in = items.begin();
  for (auto it = first; it != joining.end(); ++it) {
    Component* c = *it;
    if (!busy(c)) continue;
    // With places 2, null, 7 in the list and a newcomer at 5, the result is 2, 5, 7 in slots 0 to
    // 2.
    for (; in != items.end() && (*in == nullptr || (*in)->place_ < c->place_); ++in) {
      if (*in != nullptr) merged_.push_back(*in);
    }
    c->lists_ |= bit;
    if ((c->busy_ & bit) == 0) list.probing = true;
    merged_.push_back(c);
  }
  for (; in != items.end(); ++in) {
    if (*in != nullptr) merged_.push_back(*in);
  }
  items.swap(merged_);
  list.holes = false;
  Renumber(items, hook);
}

void LiveComponents::Renumber(std::vector<Component*>& items, std::uint8_t hook) {
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->slots_[hook] = static_cast<std::uint32_t>(i);
}

void LiveComponents::CloseHoles() {
  holes_ = false;
  for (std::uint8_t hook = 0; hook < kHooks; ++hook) {
    List& list = lists_[hook];
    if (!list.holes) continue;
    std::erase(list.items, nullptr);
    Renumber(list.items, hook);
    list.holes = false;
  }
}

}  // namespace engine
