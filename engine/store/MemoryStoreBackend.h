#pragma once
// A backend that keeps nothing on disk: the profile of tests and of `--memory` runs.

#include <map>
#include <string>
#include <vector>

#include "engine/store/StoreBackend.h"

namespace engine {

/// Holds the entries in memory; they are gone when the backend is destroyed.
class MemoryStoreBackend final : public StoreBackend {
 public:
  /// Starts with `initial` as the stored entries (a later duplicate key wins).
  explicit MemoryStoreBackend(std::vector<Entry> initial = {});

  std::vector<Entry> Load() override;
  void Apply(const Changes& changes) override;
  std::string Describe() const override;

 private:
  std::map<std::string, StoreValue> entries;
};

}  // namespace engine
