/*
 * Keeps the entries in a map: Load hands out a copy, and Apply edits a second map that replaces
 * the first as its last step.
 */
#include "engine/store/MemoryStoreBackend.h"

#include <string>
#include <string_view>
#include <utility>

namespace engine {

MemoryStoreBackend::MemoryStoreBackend(std::vector<Entry> initial) {
  for (auto& [key, value] : initial) entries.insert_or_assign(std::move(key), std::move(value));
}

std::vector<StoreBackend::Entry> MemoryStoreBackend::Load() { return {entries.begin(), entries.end()}; }

void MemoryStoreBackend::Apply(const Changes& changes) {
  // Nothing below can fail halfway except allocation, so a copy is the simplest all-or-nothing.
  auto next = changes.deleteAllFirst ? std::map<std::string, StoreValue>{} : entries;
  // Deletes come before upserts. With a=1 and b=2 stored, deleteAllFirst and an upsert of b=3
  // leave only b=3.
  for (const std::string_view key : changes.deletes) next.erase(std::string(key));
  for (const auto& [key, value] : changes.upserts) next.insert_or_assign(std::string(key), *value);
  entries = std::move(next);
}

std::string MemoryStoreBackend::Describe() const { return "in-memory profile (not saved)"; }

}  // namespace engine
