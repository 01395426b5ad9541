#pragma once
// A backend that keeps the entries in a SQLite file: the player's profile on disk.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/FileHold.h"
#include "engine/store/StoreBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One SQLite file in WAL mode with synchronous=NORMAL: a commit survives the process being
/// killed at any moment (it is in the OS cache), only a power loss may drop the last few. The
/// WAL is checkpointed every few hundred KB and cut back to a bounded size, and a commit that
/// finds the disk full checkpoints it away and tries once more.
///
/// A file is judged through a read-only connection that cannot change a byte of it, its -wal or
/// its -shm, so files that are not a healthy profile of ours are refused exactly as they were.
/// A file with an older table layout is brought up to date when opened for writing.
class SqliteStoreBackend final : public StoreBackend {
 public:
  /// 'WRPF' in the file header marks a profile of ours.
  static constexpr std::uint32_t applicationId = 0x57525046;
  /// Version of the table layout this build writes; it reads this one and every older one.
  static constexpr std::int32_t schemaVersion = 2;
  /// The table of the current layout, as the file stores it (for benchmarks that build the same).
  static const char* const tableSql;
  /// The settings of a writing connection besides WAL mode (for benchmarks that use the same).
  static const char* const connectionSql;

  enum class Mode {
    Write,  // holds the file exclusively while open; creates it and its folders when missing
    Read,   // never creates, changes or holds it, and may read it while a game runs; Apply throws
  };

  /// Opens `file` (a zero-length file counts as a new store); throws StoreError when it is not a
  /// profile of ours, is corrupt, is in use by another process (Write) or cannot be opened.
  explicit SqliteStoreBackend(std::filesystem::path file, Mode mode = Mode::Write);
  ~SqliteStoreBackend() override;

  /// The entries as they stood when the file was opened.
  std::vector<Entry> Load() override;
  void Apply(const Changes& changes) override;
  std::string Describe() const override;

 private:
  using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
  struct Found;

  void OpenToWrite();
  void OpenToRead();
  Found Inspect(bool sharedIndex) const;
  void Recover() const;
  void CreateSchema();
  void Migrate(std::int32_t fromVersion);
  void RunTransaction(const std::string& sql, const std::string& failure);
  Statement Prepare(const char* sql) const;
  std::string Query(const char* sql) const;
  void Write(const Changes& changes);
  void Run(sqlite3_stmt* statement) const;

  std::filesystem::path file;
  Mode mode;
  std::vector<Entry> entries;  // read at open, handed out by Load()
  // Declared before the connection: released after it is closed, since closing the hold's file
  // descriptor earlier would drop SQLite's own locks on the file.
  FileHold hold;
  Connection db{nullptr, nullptr};  // declared before the statements: they are finalized first
  Statement begin{nullptr, nullptr};
  Statement commit{nullptr, nullptr};
  Statement rollback{nullptr, nullptr};
  Statement upsert{nullptr, nullptr};
  Statement remove{nullptr, nullptr};
  Statement removeAll{nullptr, nullptr};
};

}  // namespace engine
