#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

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
#include "engine/store/SmallFileSystem.h"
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

// A pipe for one byte at a time between a test and its child process.
class Signal {
 public:
  Signal() {
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    for (int fd : fds) {
      if (fd >= 0) ::close(fd);
    }
  }
  void Send(char c = 1) { [[maybe_unused]] const auto sent = ::write(fds[1], &c, 1); }
  /// The next byte, or 0 once every writer has gone.
  char Wait() {
    char c = 0;
    return ::read(fds[0], &c, 1) == 1 ? c : 0;
  }
  /// Every writer closes its end: everybody waiting wakes at once.
  void CloseSending() {
    ::close(fds[1]);
    fds[1] = -1;
  }

 private:
  int fds[2] = {-1, -1};
};

int ExitStatusOf(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(SqliteStoreHold, AnotherProcessIsRefusedAtOnceWhileAGameRunsAndNeitherLosesAFrame) {
  TempFolder folder;
  const fs::path file = folder.path / "profile.db";
  Signal started;
  Signal proceed;
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    int code = 0;
    try {
      auto store = KeyValueStore::OpenFile(file);
      store.SetInt("frame", 1);
      store.Commit();
      started.Send();
      proceed.Wait();
      for (int frame = 2; frame <= 50; ++frame) {
        store.SetInt("frame", frame);
        store.Commit();
        if (!store.LastError().empty()) code = 2;
      }
    } catch (...) {
      code = 1;
    }
    ::_exit(code);
  }
  ASSERT_EQ(started.Wait(), 1) << "the game never started";

  const std::string message = Refusal([&] { KeyValueStore::OpenFile(file); });
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_NE(message.find("in use"), std::string::npos) << message;
  // Looking is fine while it runs.
  EXPECT_EQ(KeyValueStore::ReadFile(file).GetInt("frame"), 1);

  proceed.Send();
  EXPECT_EQ(ExitStatusOf(game), 0);
  auto store = KeyValueStore::OpenFile(file);  // free again once the game has ended
  EXPECT_EQ(store.GetInt("frame"), 50);
}

// Games started at the same moment on a new profile: one wins the profile (or several, one after
// the other), the rest are refused as "in use", and nobody fails or loses a frame.
TEST(SqliteStoreHold, GamesStartingTogetherOnANewProfileNeverFailOrLoseFrames) {
  constexpr int kGames = 4;
  constexpr int kRefused = 7;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder folder;
    const fs::path file = folder.path / "profile.db";
    Signal go;
    std::vector<pid_t> games;
    for (int id = 0; id < kGames; ++id) {
      const pid_t game = ::fork();
      ASSERT_GE(game, 0);
      if (game == 0) {
        go.CloseSending();
        go.Wait();
        int code = 0;
        try {
          auto store = KeyValueStore::OpenFile(file);
          for (int frame = 1; frame <= 20; ++frame) {
            store.SetInt("game" + std::to_string(id), frame);
            store.Commit();
            if (!store.LastError().empty()) code = 2;
          }
        } catch (const StoreError& e) {
          code = std::string(e.what()).find("in use") != std::string::npos ? kRefused : 1;
        } catch (...) {
          code = 3;
        }
        ::_exit(code);
      }
      games.push_back(game);
    }
    go.CloseSending();
    std::vector<int> played;
    for (int id = 0; id < kGames; ++id) {
      const int status = ExitStatusOf(games[static_cast<std::size_t>(id)]);
      EXPECT_TRUE(status == 0 || status == kRefused) << "game " << id << " exited with " << status;
      if (status == 0) played.push_back(id);
    }
    EXPECT_FALSE(played.empty());
    const auto store = KeyValueStore::OpenFile(file);
    for (const int id : played) EXPECT_EQ(store.GetInt("game" + std::to_string(id)), 20) << "game " << id;
    EXPECT_EQ(store.Entries().size(), played.size());
  }
}

// Free bytes for this process on the file system of `folder`.
std::uintmax_t FreeBytes(const fs::path& folder) {
  struct statvfs info {};
  return ::statvfs(folder.c_str(), &info) == 0 ? std::uintmax_t{info.f_bavail} * info.f_frsize : 0;
}

// Leaves `bytes` free on the file system of `folder` by taking the rest with a file.
std::string FillLeaving(const fs::path& folder, std::uintmax_t bytes) {
  const std::uintmax_t free = FreeBytes(folder);
  if (free <= bytes) return "only " + std::to_string(free) + " bytes free";
  const int fd = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const int rc = fd >= 0 ? ::posix_fallocate(fd, 0, static_cast<off_t>(free - bytes)) : errno;
  if (fd >= 0) ::close(fd);
  return rc == 0 ? "" : std::string("cannot fill the disk: ") + std::strerror(rc);
}

// The game's frames on a nearly full disk: every one of 1,500 frames is saved, whether the WAL's
// bound keeps it within the room (1 MB) or it must be checkpointed away when the disk fills (64 KB).
TEST(SqliteStoreDisk, NearlyFullDiskStillSavesEveryFrame) {
  for (const std::uintmax_t room : {std::uintmax_t{1} << 20, std::uintmax_t{64} << 10}) {
    SCOPED_TRACE(std::to_string(room) + " bytes free beside the profile");
    TempFolder folder;
    const std::string result = RunOnSmallFileSystem(folder.path, 8 << 20, [room](const fs::path& disk) {
      const fs::path file = disk / "profile.db";
      {
        auto store = KeyValueStore::OpenFile(file);  // about 16 KB, like a played profile
        for (int i = 0; i < 300; ++i) store.SetInt("stat" + std::to_string(i), i);
        store.SetString("PlayerName", "Assassin");
        store.Commit();
        if (!store.LastError().empty()) return "writing the profile: " + store.LastError();
      }
      if (std::string full = FillLeaving(disk, room); !full.empty()) return full;
      auto store = KeyValueStore::OpenFile(file);
      for (int frame = 1; frame <= 1500; ++frame) {
        store.SetInt("Cash", frame);
        store.SetFloat("Sensitivity", static_cast<float>(frame) * 0.25f);
        store.SetString("LastChestOpen", std::to_string(638400000000000000 + frame));
        store.SetInt("stat" + std::to_string(frame % 300), -frame);
        store.Commit();
        if (!store.LastError().empty()) return "frame " + std::to_string(frame) + ": " + store.LastError();
      }
      store = KeyValueStore::InMemory();  // closes the file
      const auto reopened = KeyValueStore::OpenFile(file);
      if (reopened.GetInt("Cash") != 1500 || reopened.GetInt("stat0") != -1500)
        return std::string("frames lost");
      return std::string();
    });
    if (result.starts_with(kCannotMount)) GTEST_SKIP() << "no small file system here: " << result;
    EXPECT_EQ(result, "");
  }
}

// A folder that takes no new files: the game says so (SQLite needs its -wal and -shm there), and
// `profile show` still reads the profile.
TEST(SqliteStoreDisk, ReadOnlyFolderIsReportedAsOneAndCanStillBeShown) {
  TempFolder folder;
  const std::string result = RunOnSmallFileSystem(folder.path, 1 << 20, [](const fs::path& disk) {
    const fs::path file = disk / "profile.db";
    {
      auto store = KeyValueStore::OpenFile(file);
      store.SetInt("Cash", 250);
      store.Commit();
    }
    if (::mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return std::string(kCannotMount) + "remount read-only: " + std::strerror(errno);
    }
    std::string failures;
    for (const fs::path& profile : {file, disk / "new.db"}) {
      const std::string message = Refusal([&] { KeyValueStore::OpenFile(profile); });
      const std::string expected =
          "the folder " + disk.string() + " cannot be written (Read-only file system)";
      if (message.find(profile.string()) == std::string::npos ||
          message.find(expected) == std::string::npos) {
        failures += "opening " + profile.string() + ": \"" + message + "\"; ";
      }
    }
    try {
      if (KeyValueStore::ReadFile(file).GetInt("Cash") != 250) failures += "shown wrong; ";
    } catch (const StoreError& e) {
      failures += std::string("showing: ") + e.what();
    }
    return failures;
  });
  if (result.starts_with(kCannotMount)) GTEST_SKIP() << "no small file system here: " << result;
  EXPECT_EQ(result, "");
}

TEST(SqliteStoreOpen, EmptyPathIsRefused) {
  // SQLite would open a temporary database for it, and every save would be lost at exit.
  for (auto open : {&KeyValueStore::OpenFile, &KeyValueStore::ReadFile}) {
    const std::string message = Refusal([&] { open(""); });
    EXPECT_NE(message.find("the path is empty"), std::string::npos) << message;
  }
}

// A file of the first layout, written by the first build's own store and kept as it was: shown
// as it is, and brought up to date in place when a game opens it.
TEST(SqliteStoreSchema, FileOfTheFirstLayoutIsReadAndMigrated) {
  TempFolder folder;
  const fs::path file = folder.path / "profile.db";
  fs::copy_file(fs::path(WARRIOR_TESTS_DIR) / "engine/store/files/profile-v1.db", file);
  const Entries expected = {
      {"Cash", StoreValue(std::numeric_limits<std::int32_t>::max())},
      {"Empty", StoreValue(std::string())},
      {"FirstRun", StoreValue(3)},
      {"LastChestOpen", StoreValue(std::string("638400000000000000"))},
      {"NaN", StoreValue(std::bit_cast<float>(std::uint32_t{0x7fc0beef}))},
      {"NegativeZero", StoreValue(-0.0f)},
      {"Next", StoreValue(std::numeric_limits<std::int32_t>::min())},
      {"PlayerName", StoreValue(std::string("Żółw 日本 🐉"))},
      {"Sensitivity", StoreValue(5.0f)},
      {"Tiny", StoreValue(std::numeric_limits<float>::denorm_min())},
      {"UnlockPlayer0", StoreValue(3)},
      {"WithNul", StoreValue(std::string("a\0b", 3))},
  };
  const std::string original = ReadBytes(file);
  EXPECT_EQ(KeyValueStore::ReadFile(file).Entries(), expected);
  EXPECT_EQ(ReadBytes(file), original) << "showing migrated the file";

  {
    auto store = KeyValueStore::OpenFile(file);
    EXPECT_EQ(store.Entries(), expected);
    store.SetInt("Cash", 7);
    store.Commit();
    EXPECT_EQ(store.LastError(), "");
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(db, "SELECT sql, (SELECT user_version FROM pragma_user_version) FROM sqlite_schema",
                         -1, &query, nullptr),
      SQLITE_OK);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), SqliteStoreBackend::tableSql);
  EXPECT_EQ(sqlite3_column_int(query, 1), SqliteStoreBackend::schemaVersion);
  EXPECT_EQ(sqlite3_step(query), SQLITE_DONE) << "a table left behind";
  sqlite3_finalize(query);
  sqlite3_close(db);

  const auto reopened = KeyValueStore::OpenFile(file);
  EXPECT_EQ(reopened.GetInt("Cash"), 7);
  EXPECT_EQ(reopened.Entries().size(), expected.size());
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
