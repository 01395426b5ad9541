/*
 * Serves reads from a sorted map of slots and sends just the changed ones to the backend. Setters
 * and deletes edit a slot in memory and list it in `changed`; Commit turns that list into upserts
 * and deletes for one Apply call, and clears it only when Apply did not throw. DeleteAll drops the
 * slots and raises a flag, and keys set after it are listed as usual.
 */
#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/store/MemoryStoreBackend.h"
#include "engine/store/SqliteStoreBackend.h"

namespace engine {

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> storeBackend) : backend(std::move(storeBackend)) {
  for (auto& [key, value] : backend->Load())
    slots.insert_or_assign(std::move(key), Slot{std::move(value), false});
}

KeyValueStore KeyValueStore::OpenFile(const std::filesystem::path& file) {
  return KeyValueStore(std::make_unique<SqliteStoreBackend>(file, SqliteStoreBackend::Mode::Write));
}

KeyValueStore KeyValueStore::ReadFile(const std::filesystem::path& file) {
  return KeyValueStore(std::make_unique<SqliteStoreBackend>(file, SqliteStoreBackend::Mode::Read));
}

KeyValueStore KeyValueStore::InMemory() { return KeyValueStore(std::make_unique<MemoryStoreBackend>()); }

// Pending changes move along: a moved std::map hands over its nodes, so the iterators in `changed`
// stay valid in the new store.
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;
KeyValueStore::~KeyValueStore() = default;

const StoreValue* KeyValueStore::Find(std::string_view key) const {
  const auto found = slots.find(key);
  // A slot without a value is a deleted key awaiting its commit, so readers see it as missing.
  return found != slots.end() && found->second.value ? &*found->second.value : nullptr;
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t def) const {
  const StoreValue* value = Find(key);
  const std::int32_t* v = value != nullptr ? value->AsInt() : nullptr;
  return v != nullptr ? *v : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
  const StoreValue* value = Find(key);
  const float* v = value != nullptr ? value->AsFloat() : nullptr;
  return v != nullptr ? *v : def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) const {
  const StoreValue* value = Find(key);
  const std::string* v = value != nullptr ? value->AsString() : nullptr;
  return v != nullptr ? *v : std::string(def);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t v) { Set(key, StoreValue(v)); }

void KeyValueStore::SetFloat(std::string_view key, float v) { Set(key, StoreValue(v)); }

void KeyValueStore::SetString(std::string_view key, std::string_view v) {
  // Compared before a copy is made: setting the same long text every frame must not allocate.
  if (const StoreValue* value = Find(key); value != nullptr && value->AsString() && *value->AsString() == v)
    return;
  Set(key, StoreValue(std::string(v)));
}

void KeyValueStore::Set(std::string_view key, StoreValue value) {
  auto slot = slots.find(key);
  // A new or deleted slot has no value and so differs from whatever is set. With 5 saved,
  // DeleteKey and then SetInt of 5 refill the same slot, still listed once, and the commit upserts
  // 5.
  if (slot == slots.end()) {
    slot = slots.emplace(std::string(key), Slot{}).first;
  } else if (slot->second.value == value) {
    return;  // game code often sets the same value every frame; that must not cost a write
  }
  slot->second.value = std::move(value);
  MarkPending(slot);
}

void KeyValueStore::MarkPending(Slots::iterator slot) {
  // Listing a slot twice would make Commit erase a deleted one twice, the second time through a
  // dead iterator.
  if (slot->second.pending) return;
  slot->second.pending = true;
  changed.push_back(slot);
}

bool KeyValueStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto slot = slots.find(key);
  if (slot == slots.end() || !slot->second.value) return;
  slot->second.value.reset();  // kept until the delete reaches the backend
  MarkPending(slot);
}

void KeyValueStore::DeleteAll() {
  // With nothing left in view, the pending deletes already empty the backend.
  if (std::none_of(slots.begin(), slots.end(),
                   [](const auto& slot) { return slot.second.value.has_value(); })) {
    return;
  }
  // The list goes together with the map, because its iterators point into it. The edits it held
  // are overruled by the delete.
  changed.clear();
  slots.clear();
  pendingDeleteAll = true;
}

void KeyValueStore::Commit() {
  if (!pendingDeleteAll && changed.empty()) return;
  if (!backend) return;  // moved from

  // In key order, so that neighbouring keys land on the same pages.
  std::sort(changed.begin(), changed.end(),
            [](Slots::iterator a, Slots::iterator b) { return a->first < b->first; });
  // The upserts point at values inside the slots, so no slot may change or go until Apply has
  // returned.
  changes.deleteAllFirst = pendingDeleteAll;
  changes.upserts.clear();
  changes.deletes.clear();
  for (const Slots::iterator slot : changed) {
    if (slot->second.value) {
      changes.upserts.push_back({slot->first, &*slot->second.value});
    } else {
      changes.deletes.push_back(slot->first);
    }
  }
  std::string reason;
  try {
    backend->Apply(changes);
  } catch (const std::exception& e) {
    // An empty message gets a text of its own, since an empty reason counts as success below.
    reason = *e.what() != '\0' ? e.what() : "commit failed";
  } catch (...) {
    reason = "commit failed (unknown error)";
  }
  if (!reason.empty()) {
    // Two failures with one reason call the handler once. After a success clears lastError, the
    // same reason is reported again.
    const bool newReason = reason != lastError;
    lastError = std::move(reason);
    if (newReason && errorHandler) errorHandler(lastError);
    // Leaves `changed` and the delete-all flag as they are, so the next commit sends everything
    // again.
    return;
  }
  for (const Slots::iterator slot : changed) {
    if (slot->second.value) {
      slot->second.pending = false;
    } else {
      // Erasing a map node leaves the other listed iterators valid. The erased one dangles until
      // the list is cleared after the loop.
      slots.erase(slot);
    }
  }
  changed.clear();
  pendingDeleteAll = false;
  if (!lastError.empty()) lastError.clear();
}

bool KeyValueStore::HasPendingChanges() const { return pendingDeleteAll || !changed.empty(); }

const std::string& KeyValueStore::LastError() const { return lastError; }

void KeyValueStore::SetErrorHandler(ErrorHandler handler) { errorHandler = std::move(handler); }

std::vector<std::pair<std::string, StoreValue>> KeyValueStore::Entries() const {
  std::vector<std::pair<std::string, StoreValue>> entries;
  for (const auto& [key, slot] : slots) {
    if (slot.value) entries.emplace_back(key, *slot.value);
  }
  return entries;
}

std::string KeyValueStore::Describe() const {
  return backend ? backend->Describe() : std::string("closed store");
}

}  // namespace engine
