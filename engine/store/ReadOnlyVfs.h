#pragma once
// A SQLite file layer for looking at a profile with no way of changing it.

namespace engine {

/// A SQLite VFS over the default one that opens a database, its WAL and its rollback journal
/// read-only and never creates, writes, truncates or deletes a file. A WAL that does not exist
/// reads as an empty one, and the WAL index lives in the connection's own memory instead of the
/// -shm file, so a connection on it leaves every byte of the database, -wal and -shm as it found
/// them, even when SQLite would otherwise recover, checkpoint or clean up. Because its index is
/// private it cannot follow another connection's writes: use it only on a file that nothing else
/// writes while it is open.
class ReadOnlyVfs {
 public:
  ReadOnlyVfs() = delete;

  /// The VFS name for sqlite3_open_v2; registers it on first use (thread-safe). Throws
  /// std::runtime_error when SQLite refuses to register it.
  static const char* Name();
};

}  // namespace engine
