#include "engine/store/KeyValueStore.h"

#include <exception>
#include <utility>

#include "engine/store/MemoryStoreBackend.h"
#include "engine/store/SqliteStoreBackend.h"

namespace engine {

KeyValueStore::KeyValueStore(std::unique_ptr<StoreBackend> storeBackend) : backend(std::move(storeBackend)) {
  for (auto& [key, value] : backend->Load()) values.insert_or_assign(std::move(key), std::move(value));
}

KeyValueStore KeyValueStore::OpenFile(const std::filesystem::path& file) {
  return KeyValueStore(std::make_unique<SqliteStoreBackend>(file, SqliteStoreBackend::Mode::Write));
}

KeyValueStore KeyValueStore::ReadFile(const std::filesystem::path& file) {
  return KeyValueStore(std::make_unique<SqliteStoreBackend>(file, SqliteStoreBackend::Mode::Read));
}

KeyValueStore KeyValueStore::InMemory() { return KeyValueStore(std::make_unique<MemoryStoreBackend>()); }

KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;
KeyValueStore::~KeyValueStore() = default;

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t def) const {
  const auto found = values.find(key);
  const std::int32_t* v = found != values.end() ? found->second.AsInt() : nullptr;
  return v != nullptr ? *v : def;
}

float KeyValueStore::GetFloat(std::string_view key, float def) const {
  const auto found = values.find(key);
  const float* v = found != values.end() ? found->second.AsFloat() : nullptr;
  return v != nullptr ? *v : def;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view def) const {
  const auto found = values.find(key);
  const std::string* v = found != values.end() ? found->second.AsString() : nullptr;
  return v != nullptr ? *v : std::string(def);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t v) { Set(key, StoreValue(v)); }

void KeyValueStore::SetFloat(std::string_view key, float v) { Set(key, StoreValue(v)); }

void KeyValueStore::SetString(std::string_view key, std::string_view v) {
  Set(key, StoreValue(std::string(v)));
}

void KeyValueStore::Set(std::string_view key, StoreValue value) {
  // Game code often sets the same value every frame; that must not cost a write.
  if (const auto found = values.find(key); found != values.end()) {
    if (found->second == value) return;
    found->second = value;
  } else {
    values.emplace(std::string(key), value);
  }
  if (const auto change = pending.find(key); change != pending.end()) {
    change->second = std::move(value);
  } else {
    pending.emplace(std::string(key), std::move(value));
  }
}

bool KeyValueStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  values.erase(found);
  const auto change = pending.find(key);
  if (pendingDeleteAll) {
    // The backend is wiped first anyway: forgetting the pending set is enough.
    if (change != pending.end()) pending.erase(change);
  } else if (change != pending.end()) {
    change->second.reset();
  } else {
    pending.emplace(std::string(key), std::nullopt);
  }
}

void KeyValueStore::DeleteAll() {
  // With nothing left in view, the pending deletes already empty the backend.
  if (values.empty()) return;
  values.clear();
  pending.clear();
  pendingDeleteAll = true;
}

void KeyValueStore::Commit() {
  if (!pendingDeleteAll && pending.empty()) return;
  if (!backend) return;  // moved from

  StoreBackend::Changes changes;
  changes.deleteAllFirst = pendingDeleteAll;
  for (const auto& [key, change] : pending) {
    if (change) {
      changes.upserts.emplace_back(key, *change);
    } else {
      changes.deletes.push_back(key);
    }
  }
  std::string reason;
  try {
    backend->Apply(changes);
  } catch (const std::exception& e) {
    reason = *e.what() != '\0' ? e.what() : "commit failed";
  } catch (...) {
    reason = "commit failed (unknown error)";
  }
  if (!reason.empty()) {
    const bool newReason = reason != lastError;
    lastError = std::move(reason);
    if (newReason && errorHandler) errorHandler(lastError);
    return;
  }
  pending.clear();
  pendingDeleteAll = false;
  lastError.clear();
}

bool KeyValueStore::HasPendingChanges() const { return pendingDeleteAll || !pending.empty(); }

const std::string& KeyValueStore::LastError() const { return lastError; }

void KeyValueStore::SetErrorHandler(ErrorHandler handler) { errorHandler = std::move(handler); }

std::vector<std::pair<std::string, StoreValue>> KeyValueStore::Entries() const {
  return {values.begin(), values.end()};
}

std::string KeyValueStore::Describe() const {
  return backend ? backend->Describe() : std::string("closed store");
}

}  // namespace engine
