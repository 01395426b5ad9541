#pragma once
// The persistent key-value store the player's profile lives in.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/StoreBackend.h"
#include "engine/store/StoreValue.h"

namespace engine {

/// Int, float and text values by text key. Every entry is loaded into memory at open, reads never
/// touch the backend, and changes reach it only through Commit(), all of one frame in one
/// transaction. A key holds exactly one type; reading it as another gives the caller's default.
/// Not thread-safe: every call must come from one thread (the main thread), so nothing locks.
/// Changes not committed when the store is destroyed are dropped.
class KeyValueStore {
 public:
  /// Called with the reason when a commit fails (see Commit()).
  using ErrorHandler = std::function<void(const std::string& message)>;

  /// Loads every entry of `backend` (not null); throws StoreError when its data is unusable.
  explicit KeyValueStore(std::unique_ptr<StoreBackend> backend);
  /// A store in the SQLite file `file` (created with its folders when missing), held for this
  /// store alone until it is destroyed; throws StoreError when the file is not a profile of ours,
  /// is corrupt or is in use by another process, leaving it untouched.
  static KeyValueStore OpenFile(const std::filesystem::path& file);
  /// The entries of the SQLite file `file` as they stand, for looking only: never creates,
  /// changes or holds the file, reads it while a game has it open, and its commits fail. Throws
  /// StoreError like OpenFile, and when the file does not exist.
  static KeyValueStore ReadFile(const std::filesystem::path& file);
  /// A store that keeps nothing on disk.
  static KeyValueStore InMemory();

  KeyValueStore(KeyValueStore&&) noexcept;
  KeyValueStore& operator=(KeyValueStore&&) noexcept;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;
  ~KeyValueStore();

  /// The value of `key`, or `def` when the key is missing or holds another type.
  std::int32_t GetInt(std::string_view key, std::int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.f) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;

  /// Sets `key` to `v`, replacing its value and type.
  void SetInt(std::string_view key, std::int32_t v);
  void SetFloat(std::string_view key, float v);
  void SetString(std::string_view key, std::string_view v);

  /// Whether `key` holds a value of any type.
  bool HasKey(std::string_view key) const;
  /// Removes `key`; a missing key is no change.
  void DeleteKey(std::string_view key);
  /// Removes every key.
  void DeleteAll();

  /// Writes every change since the last successful commit in one backend transaction; does
  /// nothing at all when nothing changed, so it is cheap to call every frame. Never throws: on
  /// failure the changes stay pending for the next commit, LastError() says why and the error
  /// handler is called (once per run of failures with the same reason, not every frame).
  void Commit();
  /// Whether some change has not reached the backend yet.
  bool HasPendingChanges() const;
  /// Why the last commit failed, or "" when it succeeded (or none has been tried).
  const std::string& LastError() const;
  /// Sets who hears of failed commits (the engine's log); replaces the previous handler.
  void SetErrorHandler(ErrorHandler handler);

  /// Every entry, sorted by key (bytewise), for listings.
  std::vector<std::pair<std::string, StoreValue>> Entries() const;
  /// Where the entries live, for log lines.
  std::string Describe() const;

 private:
  // One key: its value (none once deleted, until the delete reaches the backend) and whether it
  // changed since the last successful commit.
  struct Slot {
    std::optional<StoreValue> value;
    bool pending = false;
  };
  using Slots = std::map<std::string, Slot, std::less<>>;

  const StoreValue* Find(std::string_view key) const;
  void Set(std::string_view key, StoreValue value);
  void MarkPending(Slots::iterator slot);

  std::unique_ptr<StoreBackend> backend;
  Slots slots;                           // what the backend holds once the pending changes land
  std::vector<Slots::iterator> changed;  // the pending slots, each once; map nodes never move
  bool pendingDeleteAll = false;
  StoreBackend::Changes changes;  // kept between commits, so a steady commit allocates nothing
  std::string lastError;
  ErrorHandler errorHandler;
};

}  // namespace engine
