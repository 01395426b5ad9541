#pragma once
// An advisory hold on a file, so that two processes never use one profile at once.

#include <sys/types.h>

#include <cerrno>
#include <filesystem>

namespace engine {

/// A flock(2) hold on one file, released when destroyed (or when the process ends, however it
/// ends); other processes' holds see it, and SQLite's own byte-range locks are unaffected by it.
/// Closing any descriptor of a file drops every POSIX lock this process has on it, SQLite's
/// included, so a process never opens a second descriptor for a file it already holds: a second
/// hold on such a file fails at once, as another process's would.
class FileHold {
 public:
  enum class Kind { Shared, Exclusive };

  /// Holds nothing.
  FileHold() = default;
  /// Opens `file` (creating an empty one when `create` and it is missing) and takes the hold
  /// without waiting; Error() says whether that worked.
  FileHold(const std::filesystem::path& file, Kind kind, bool create);
  FileHold(FileHold&& other) noexcept;
  FileHold& operator=(FileHold&& other) noexcept;
  FileHold(const FileHold&) = delete;
  FileHold& operator=(const FileHold&) = delete;
  ~FileHold();

  /// 0 when held; EWOULDBLOCK when a holder keeps it from us; else the errno of opening the file.
  int Error() const { return error; }

 private:
  void Release() noexcept;

  int fd = -1;
  int error = EBADF;
  dev_t device = 0;
  ino_t inode = 0;
};

}  // namespace engine
