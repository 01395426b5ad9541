// What the profile store's end-of-frame commit costs: against the same writes as a hand-written
// SQLite transaction (the floor for this file format) and against rewriting a whole preferences
// text file with fsync + rename (the usual alternative). Prints the ratios after the table.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/store/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int profileKeys = 25;  // a typical profile: settings, progress, a few stats
const std::array<std::string, 4> zones = {"harbour", "old town", "catacombs", "keep"};

// A fresh folder beside the other temp files, removed with its contents.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// A frame that changed three keys: the common case when the player picks something up.
void StoreCommitThreeKeys(benchmark::State& state) {
  BenchFolder folder;
  auto store = engine::KeyValueStore::OpenFile(folder.path / "profile.db");
  for (int i = 0; i < profileKeys; ++i) store.SetInt("pref" + std::to_string(i), i);
  store.Commit();
  std::int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    store.SetInt("player.gold", frame);
    store.SetFloat("player.x", static_cast<float>(frame) * 0.5f);
    store.SetString("player.zone", zones[static_cast<std::size_t>(frame) % zones.size()]);
    store.Commit();
  }
  if (!store.LastError().empty()) state.SkipWithError(store.LastError().c_str());
}
BENCHMARK(StoreCommitThreeKeys)->Unit(benchmark::kMicrosecond);

// Most frames change nothing; their commit must cost next to nothing.
void StoreCommitNothingChanged(benchmark::State& state) {
  BenchFolder folder;
  auto store = engine::KeyValueStore::OpenFile(folder.path / "profile.db");
  for (int i = 0; i < profileKeys; ++i) store.SetInt("pref" + std::to_string(i), i);
  store.Commit();
  for (auto _ : state) {
    store.SetInt("pref0", 0);  // the same value again, as game code does
    store.Commit();
  }
}
BENCHMARK(StoreCommitNothingChanged)->Unit(benchmark::kMicrosecond);

void Exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db));
  }
}

sqlite3_stmt* Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db));
  }
  return statement;
}

void Step(sqlite3_stmt* statement) {
  if (sqlite3_step(statement) != SQLITE_DONE) throw std::runtime_error("step failed");
  sqlite3_reset(statement);
}

// The same three writes through the sqlite3 API by hand, same file layout and pragmas.
void RawSqliteTransactionThreeKeys(benchmark::State& state) {
  BenchFolder folder;
  sqlite3* db = nullptr;
  if (sqlite3_open((folder.path / "raw.db").string().c_str(), &db) != SQLITE_OK) {
    throw std::runtime_error("open");
  }
  Exec(db,
       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK (type IN (1, 2, 3)),"
       " value NOT NULL) WITHOUT ROWID;"
       "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
  sqlite3_stmt* begin = Prepare(db, "BEGIN IMMEDIATE");
  sqlite3_stmt* commit = Prepare(db, "COMMIT");
  sqlite3_stmt* upsert =
      Prepare(db,
              "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3)"
              " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  auto put = [&](const char* key, int type, auto bindValue) {
    sqlite3_bind_text(upsert, 1, key, -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, type);
    bindValue();
    Step(upsert);
  };
  Step(begin);
  for (int i = 0; i < profileKeys; ++i) {
    const std::string key = "pref" + std::to_string(i);
    put(key.c_str(), 1, [&] { sqlite3_bind_int64(upsert, 3, i); });
  }
  Step(commit);

  std::int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    const float x = static_cast<float>(frame) * 0.5f;
    const std::string& zone = zones[static_cast<std::size_t>(frame) % zones.size()];
    Step(begin);
    put("player.gold", 1, [&] { sqlite3_bind_int64(upsert, 3, frame); });
    put("player.x", 2, [&] { sqlite3_bind_int64(upsert, 3, std::bit_cast<std::uint32_t>(x)); });
    put("player.zone", 3,
        [&] { sqlite3_bind_text(upsert, 3, zone.data(), static_cast<int>(zone.size()), SQLITE_STATIC); });
    Step(commit);
  }
  sqlite3_finalize(upsert);
  sqlite3_finalize(commit);
  sqlite3_finalize(begin);
  sqlite3_close(db);
}
BENCHMARK(RawSqliteTransactionThreeKeys)->Unit(benchmark::kMicrosecond);

// The whole profile as "key=value" lines, written to a side file, fsynced and renamed over the
// old one: what a store without a database has to do to commit safely.
void RewritePreferencesFile(benchmark::State& state) {
  BenchFolder folder;
  const fs::path file = folder.path / "profile.txt";
  const fs::path next = folder.path / "profile.txt.new";
  std::int32_t frame = 0;
  std::string text;
  for (auto _ : state) {
    ++frame;
    text.clear();
    for (int i = 0; i < profileKeys - 3; ++i) {
      text += "pref" + std::to_string(i) + '=' + std::to_string(i) + '\n';
    }
    text += "player.gold=" + std::to_string(frame) + '\n';
    text += "player.x=" + std::to_string(static_cast<float>(frame) * 0.5f) + '\n';
    text += "player.zone=" + zones[static_cast<std::size_t>(frame) % zones.size()] + '\n';

    const int fd = open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        fsync(fd) != 0) {
      state.SkipWithError("writing the preferences file failed");
      if (fd >= 0) close(fd);
      break;
    }
    close(fd);
    if (std::rename(next.c_str(), file.c_str()) != 0) {
      state.SkipWithError("rename failed");
      break;
    }
  }
}
BENCHMARK(RewritePreferencesFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunBenchmarks(argc, argv, [](const bench::RatioReporter& r) {
    r.PrintRatio("store commit / raw SQLite transaction:", "StoreCommitThreeKeys",
                 "RawSqliteTransactionThreeKeys");
    r.PrintRatio("file rewrite + fsync + rename / store commit:", "RewritePreferencesFile",
                 "StoreCommitThreeKeys");
    r.PrintRatio("store commit / unchanged-frame commit:", "StoreCommitThreeKeys",
                 "StoreCommitNothingChanged");
  });
}
