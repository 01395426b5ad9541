/*
 * Takes a hold by locking an open descriptor without waiting and noting the file's device and
 * inode in a process-wide set. The constructor checks the set, opens, locks and records under one
 * mutex, and Release undoes this under the same mutex. A move carries descriptor and identity over
 * and leaves the source at -1, the mark of holding nothing.
 */
#include "engine/store/FileHold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <utility>

namespace engine {

namespace {

// The files this process holds, by device and inode.
struct Held {
  std::mutex mutex;
  std::set<std::pair<dev_t, ino_t>> files;
};

Held& HeldFiles() {
  static Held held;
  return held;
}

}  // namespace

FileHold::FileHold(const std::filesystem::path& file, Kind kind, bool create) : error(0) {
  Held& held = HeldFiles();
  const std::lock_guard lock(held.mutex);
  // Looks the file up by path, since opening and closing it would drop this process's locks. A
  // missing file passes on to open.
  if (struct stat before{};
      ::stat(file.c_str(), &before) == 0 && held.files.count({before.st_dev, before.st_ino}) != 0) {
    error = EWOULDBLOCK;
    return;
  }
  // Close-on-exec: a program the game starts (a browser) must not keep the profile held.
  fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | (create ? O_CREAT : 0), 0644);
  if (fd < 0) {
    error = errno;
    return;
  }
  struct stat opened {};
  int rc = ::fstat(fd, &opened);
  if (rc == 0) {
    do {
      rc = ::flock(fd, (kind == Kind::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
  }
  if (rc != 0) {
    // Saved before close, which may overwrite errno.
    error = errno;
    ::close(fd);
    fd = -1;
    return;
  }
  device = opened.st_dev;
  inode = opened.st_ino;
  held.files.insert({device, inode});
}

FileHold::FileHold(FileHold&& other) noexcept
    : fd(std::exchange(other.fd, -1)),
      error(std::exchange(other.error, EBADF)),
      device(other.device),
      inode(other.inode) {}

FileHold& FileHold::operator=(FileHold&& other) noexcept {
  if (this != &other) {
    Release();
    fd = std::exchange(other.fd, -1);
    error = std::exchange(other.error, EBADF);
    device = other.device;
    inode = other.inode;
  }
  return *this;
}

FileHold::~FileHold() { Release(); }

void FileHold::Release() noexcept {
  if (fd < 0) return;
  Held& held = HeldFiles();
  const std::lock_guard lock(held.mutex);
  // Forgotten and closed under one lock, so no constructor finds the file free while this
  // descriptor is open.
  held.files.erase({device, inode});
  ::close(fd);
  fd = -1;
}

}  // namespace engine
