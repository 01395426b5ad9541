#pragma once
// Where a key-value store keeps its entries between runs.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/StoreValue.h"

namespace engine {

/// The storage under a KeyValueStore. The store keeps every entry in memory and talks to its
/// backend only twice: once to load, and once per commit to apply what changed.
class StoreBackend {
 public:
  using Entry = std::pair<std::string, StoreValue>;

  /// One key to set, viewing the store's own key and value.
  struct Upsert {
    std::string_view key;
    const StoreValue* value;
  };

  /// What changed since the last commit, each key at most once in `upserts` + `deletes`. The views
  /// are valid during Apply() only.
  struct Changes {
    bool deleteAllFirst = false;  // wipe every stored entry before applying the rest
    std::vector<Upsert> upserts;  // set these keys (value and type)
    std::vector<std::string_view> deletes;
  };

  StoreBackend() = default;
  StoreBackend(const StoreBackend&) = delete;
  StoreBackend& operator=(const StoreBackend&) = delete;
  virtual ~StoreBackend() = default;

  /// Every stored entry, in any order; throws StoreError when the stored data is unusable.
  virtual std::vector<Entry> Load() = 0;
  /// Applies all of `changes` or none of them; throws a std::exception with a one-line reason
  /// on failure, leaving the stored entries as they were.
  virtual void Apply(const Changes& changes) = 0;
  /// Where the entries live, for log lines ("SQLite profile /home/...", "in memory").
  virtual std::string Describe() const = 0;
};

}  // namespace engine
