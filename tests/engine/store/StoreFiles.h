#pragma once
// Files for the profile store's tests: scratch folders, raw bytes, and SQLite files made by hand.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace engine::testing {

namespace fs = std::filesystem;

/// A fresh folder under the system temp folder, removed with its contents.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "kvstore-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

inline std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::vector<std::string> FolderListing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

/// The bytes of a profile and of the -wal and -shm beside it; nullopt for a file that is missing.
struct ProfileBytes {
  std::optional<std::string> main, wal, shm;

  static ProfileBytes Of(const fs::path& file) {
    auto read = [](const fs::path& path) {
      return fs::exists(path) ? std::optional<std::string>(ReadBytes(path)) : std::nullopt;
    };
    return {read(file), read(file.string() + "-wal"), read(file.string() + "-shm")};
  }
  bool operator==(const ProfileBytes&) const = default;
};

/// Runs `sql` on `file` through a plain connection; with `leaveWal`, closes it without a
/// checkpoint, so what it wrote stays in the -wal (with its -shm) as after a crash.
inline void Sql(const fs::path& file, const char* sql, bool leaveWal = false) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  if (leaveWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

/// A real profile with enough entries to span many pages, closed (and so checkpointed).
inline void WriteProfile(const fs::path& file) {
  auto store = KeyValueStore::OpenFile(file);
  for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(50, 'x'));
  store.Commit();
  ASSERT_EQ(store.LastError(), "");
}

}  // namespace engine::testing
