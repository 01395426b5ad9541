#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStoreBackend.h"
#include "engine/store/StoreError.h"
#include "engine/store/StoreFiles.h"

namespace engine::testing {
namespace {

using Entries = std::vector<std::pair<std::string, StoreValue>>;

// The message of the StoreError that `open` throws, or "" when it opens.
template <typename Open>
std::string Refusal(Open open) {
  try {
    open();
  } catch (const StoreError& e) {
    return e.what();
  }
  return "";
}

// A rollback-journal profile whose save was cut short: the game rolls the save back (SQLite's own
// crash recovery), while `profile show`, which never writes, says what is needed.
TEST(SqliteStoreOpen, SaveCutShortInARollbackJournalIsRolledBackByTheGame) {
  TempFolder folder;
  const fs::path live = folder.path / "live.db";
  WriteProfile(live);
  Sql(live, "PRAGMA journal_mode = DELETE;");
  // A transaction big enough to spill into the file, copied away before it ends: a crash.
  const fs::path file = folder.path / "profile.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(live.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA cache_size = 2; BEGIN; UPDATE prefs SET value = 'changed';", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  fs::copy_file(live, file);
  fs::copy_file(live.string() + "-journal", file.string() + "-journal");
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  ASSERT_NE(ReadBytes(file), ReadBytes(live)) << "the transaction never reached the file";

  const std::string message = Refusal([&] { KeyValueStore::ReadFile(file); });
  EXPECT_NE(message.find("a save was interrupted"), std::string::npos) << message;
  const auto store = KeyValueStore::OpenFile(file);
  EXPECT_EQ(store.Entries().size(), 2000u);
  EXPECT_EQ(store.GetString("key0"), std::string(50, 'x'));
}

}  // namespace
}  // namespace engine::testing
