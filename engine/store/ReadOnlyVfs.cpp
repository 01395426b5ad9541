/*
 * Wraps SQLite's default file layer so that a connection can read a database but gets errors for
 * writes. Name registers the table of functions under a name; SQLite then calls Open for each
 * file, which admits three kinds and asks the parent for them read-only. The file methods forward
 * reads, sizes and locks to the parent's file, or act as an empty file when there is none. The WAL
 * index is private memory that MapIndex grows and FreeIndex returns. Calls depend on `parent`, so
 * it is set before registration.
 */
#include "engine/store/ReadOnlyVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

constexpr const char* vfsName = "warrior-readonly";
constexpr int walIndexRegionBytes = 32768;  // what SQLite asks for; checked in MapIndex

sqlite3_vfs* parent = nullptr;  // the default VFS, set once before registration

// SQLite allocates parent->szOsFile bytes more than this and never looks past `base`.
struct File {
  // Must stay the first member: SQLite passes a pointer to it, which Of() casts back to the whole
  // File.
  sqlite3_file base;
  sqlite3_file* real;  // the parent's file, or null for a WAL that does not exist
  void** regions;      // the private WAL index, sqlite3_malloc'd
  int regionCount;
};

// The parent's file object lies behind File in the same allocation, at an offset rounded up to the
// strictest alignment. With an alignment of 16, a File of 40 bytes would give 55 with its low four
// bits cleared, which is 48.
constexpr std::size_t realOffset =
    (sizeof(File) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);

File& Of(sqlite3_file* f) { return *reinterpret_cast<File*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Of(f).real; }

void FreeIndex(File& file) {
  for (int i = 0; i < file.regionCount; ++i) sqlite3_free(file.regions[i]);
  sqlite3_free(file.regions);
  // Reset so that Close after UnmapIndex frees nothing twice.
  file.regions = nullptr;
  file.regionCount = 0;
}

int Close(sqlite3_file* f) {
  File& file = Of(f);
  FreeIndex(file);
  const int rc = file.real != nullptr ? file.real->pMethods->xClose(file.real) : SQLITE_OK;
  file.real = nullptr;
  return rc;
}

int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  if (sqlite3_file* real = Real(f)) return real->pMethods->xRead(real, buffer, amount, offset);
  // SQLite requires the missing part of a short read to be zeroed, and an absent WAL is missing
  // all of it.
  std::memset(buffer, 0, static_cast<std::size_t>(amount));
  return SQLITE_IOERR_SHORT_READ;
}

int Write(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int Truncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int Sync(sqlite3_file*, int) { return SQLITE_OK; }  // nothing was written

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (sqlite3_file* real = Real(f)) return real->pMethods->xFileSize(real, size);
  *size = 0;
  return SQLITE_OK;
}

int Lock(sqlite3_file* f, int level) {
  sqlite3_file* real = Real(f);
  return real != nullptr ? real->pMethods->xLock(real, level) : SQLITE_OK;
}

int Unlock(sqlite3_file* f, int level) {
  sqlite3_file* real = Real(f);
  return real != nullptr ? real->pMethods->xUnlock(real, level) : SQLITE_OK;
}

int CheckReservedLock(sqlite3_file* f, int* reserved) {
  if (sqlite3_file* real = Real(f)) return real->pMethods->xCheckReservedLock(real, reserved);
  *reserved = 0;
  return SQLITE_OK;
}

int FileControl(sqlite3_file* f, int op, void* arg) {
  sqlite3_file* real = Real(f);
  // A size hint makes the default VFS grow the file; nothing else it takes writes.
  if (real == nullptr || op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_NOTFOUND;
  return real->pMethods->xFileControl(real, op, arg);
}

int SectorSize(sqlite3_file* f) {
  sqlite3_file* real = Real(f);
  return real != nullptr ? real->pMethods->xSectorSize(real) : 4096;
}

int DeviceCharacteristics(sqlite3_file* f) {
  sqlite3_file* real = Real(f);
  // Zero claims no special guarantees for a file that is not there.
  return real != nullptr ? real->pMethods->xDeviceCharacteristics(real) : 0;
}

// The WAL index: zeroed regions of this connection's memory, grown on request like the -shm file.
int MapIndex(sqlite3_file* f, int region, int regionBytes, int extend, void volatile** out) {
  File& file = Of(f);
  *out = nullptr;
  // Regions carry no size of their own, so a request for another size is refused.
  if (regionBytes != walIndexRegionBytes || region < 0) return SQLITE_IOERR_SHMMAP;
  if (region >= file.regionCount) {
    // Success with a null pointer tells SQLite that the region does not exist yet.
    if (extend == 0) return SQLITE_OK;
    // Only the array of pointers may move here; the regions stay put, so addresses SQLite already
    // has remain good. Asking for region 2 when one exists grows the array to three, and the loop
    // adds regions 1 and 2.
    auto** grown = static_cast<void**>(
        sqlite3_realloc64(file.regions, static_cast<sqlite3_uint64>(region + 1) * sizeof(void*)));
    if (grown == nullptr) return SQLITE_NOMEM;
    // Kept at once, because the old array may be gone. If a region then fails to allocate,
    // regionCount still covers just the filled entries, which is what FreeIndex walks.
    file.regions = grown;
    for (; file.regionCount <= region; ++file.regionCount) {
      void* memory = sqlite3_malloc(regionBytes);
      if (memory == nullptr) return SQLITE_NOMEM;
      // SQLite takes a zeroed index as not yet built and rebuilds it from the WAL.
      std::memset(memory, 0, static_cast<std::size_t>(regionBytes));
      file.regions[file.regionCount] = memory;
    }
  }
  *out = file.regions[region];
  return SQLITE_OK;
}

// Nobody else sees this index, so every lock on it is granted, and its barrier only has to keep the
// compiler from moving this connection's own reads and writes across it.
int LockIndex(sqlite3_file*, int, int, int) { return SQLITE_OK; }
void IndexBarrier(sqlite3_file*) { std::atomic_signal_fence(std::memory_order_seq_cst); }

int UnmapIndex(sqlite3_file* f, int) {
  FreeIndex(Of(f));  // and never deletes the -shm file, whatever SQLite asks
  return SQLITE_OK;
}

// Version 2 offers the WAL index methods but no memory mapping, so SQLite does not call the two
// null entries.
const sqlite3_io_methods methods = {
    .iVersion = 2,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = MapIndex,
    .xShmLock = LockIndex,
    .xShmBarrier = IndexBarrier,
    .xShmUnmap = UnmapIndex,
    .xFetch = nullptr,
    .xUnfetch = nullptr,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File& file = Of(f);
  // After a failed open SQLite calls xClose if this is set, so it stays null until the open has
  // succeeded.
  file.base.pMethods = nullptr;
  file.real = nullptr;
  file.regions = nullptr;
  file.regionCount = 0;
  // Only the database and the journals SQLite reads to learn its state; a temporary file would be
  // a write, and the connection keeps its temporary data in memory.
  if (name == nullptr || (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)) == 0) {
    return SQLITE_CANTOPEN;
  }
  // Read-write plus create for a main database becomes read-only for a main database; the kind of
  // file is kept.
  const int readFlags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_DELETEONCLOSE |
                                   SQLITE_OPEN_EXCLUSIVE)) |
                        SQLITE_OPEN_READONLY;
  // Only a WAL may be absent, since SQLite expects to create one. A missing database goes on to
  // the parent, whose open fails.
  if ((flags & SQLITE_OPEN_WAL) != 0) {
    int exists = 0;
    if (parent->xAccess(parent, name, SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK) return SQLITE_IOERR_ACCESS;
    if (exists == 0) {
      file.base.pMethods = &methods;
      if (outFlags != nullptr) *outFlags = readFlags;
      return SQLITE_OK;
    }
  }
  auto* real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(f) + realOffset);
  // Shows after a failed open whether the parent left something to close.
  real->pMethods = nullptr;
  int openedFlags = 0;
  const int rc = parent->xOpen(parent, name, real, readFlags, &openedFlags);
  if (rc != SQLITE_OK) {
    if (real->pMethods != nullptr) real->pMethods->xClose(real);
    return rc;
  }
  file.real = real;
  file.base.pMethods = &methods;
  // Tells SQLite that the file is read-only, whatever mode it asked for.
  if (outFlags != nullptr) *outFlags = openedFlags | SQLITE_OPEN_READONLY;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; }

int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
  return parent->xAccess(parent, name, flags, result);
}

int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return parent->xFullPathname(parent, name, size, out);
}

// A null handle means failure, so extensions cannot be loaded through this layer.
void* DlOpen(sqlite3_vfs*, const char*) { return nullptr; }
void DlError(sqlite3_vfs*, int size, char* out) { sqlite3_snprintf(size, out, "no extensions here"); }
void (*DlSym(sqlite3_vfs*, void*, const char*))(void) { return nullptr; }
void DlClose(sqlite3_vfs*, void*) {}
int Randomness(sqlite3_vfs*, int size, char* out) { return parent->xRandomness(parent, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return parent->xSleep(parent, microseconds); }
int CurrentTime(sqlite3_vfs*, double* now) { return parent->xCurrentTime(parent, now); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return parent->xGetLastError(parent, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) { return parent->xCurrentTimeInt64(parent, now); }

}  // namespace

const char* ReadOnlyVfs::Name() {
  // The result is kept: after a failed registration each later call throws without another try.
  static const bool registered = [] {
    parent = sqlite3_vfs_find(nullptr);
    // Version 2 is the first with xCurrentTimeInt64, which is forwarded here.
    if (parent == nullptr || parent->iVersion < 2) return false;
    // Static because SQLite keeps the pointer after registration.
    static sqlite3_vfs vfs{};
    vfs.iVersion = 2;
    // Room for File, its padding and the parent's own file object.
    vfs.szOsFile = static_cast<int>(realOffset) + parent->szOsFile;
    vfs.mxPathname = parent->mxPathname;
    vfs.zName = vfsName;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 0 keeps this from becoming the default, so connections that name no VFS can still write.
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  }();
  if (!registered) throw std::runtime_error("SQLite refused the read-only file layer");
  return vfsName;
}

}  // namespace engine
