#pragma once
// A backend that keeps the entries in a SQLite file: the player's profile on disk.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/StoreBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One SQLite file in WAL mode with synchronous=NORMAL: a commit survives the process being
/// killed at any moment (it is in the OS cache), only a power loss may drop the last few.
/// Files that are not ours are refused at open and never written.
class SqliteStoreBackend final : public StoreBackend {
 public:
  /// 'WRPF' in the file header marks a profile of ours.
  static constexpr std::uint32_t applicationId = 0x57525046;
  /// Version of the table layout this build reads and writes.
  static constexpr std::int32_t schemaVersion = 1;

  /// Opens `file`, creating it and its folders when missing (a zero-length file counts as a new
  /// store); throws StoreError when it is not a profile of ours, is corrupt or cannot be opened.
  explicit SqliteStoreBackend(std::filesystem::path file);
  ~SqliteStoreBackend() override;

  std::vector<Entry> Load() override;
  void Apply(const Changes& changes) override;
  std::string Describe() const override;

 private:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  void Open();
  void Validate();
  void CreateSchema();
  Statement Prepare(const char* sql) const;
  std::string Query(const char* sql) const;
  std::int64_t QueryInt(const char* sql) const;
  void Run(sqlite3_stmt* statement) const;

  std::filesystem::path file;
  Connection db{nullptr, nullptr};  // declared before the statements: they are finalized first
  Statement begin{nullptr, nullptr};
  Statement commit{nullptr, nullptr};
  Statement rollback{nullptr, nullptr};
  Statement upsert{nullptr, nullptr};
  Statement remove{nullptr, nullptr};
  Statement removeAll{nullptr, nullptr};
  Statement selectAll{nullptr, nullptr};
};

}  // namespace engine
