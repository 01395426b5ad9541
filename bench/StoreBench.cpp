// What the profile store's end-of-frame commit costs, against floors that do the same work:
//  - a hand-written SQLite transaction of the same writes, on the same table and connection
//    settings (the floor for this file format);
//  - rewriting the whole profile as a text file, the usual alternative, at the same durability.
// Each benchmark is named after what its commit survives: a crash of the app (the data is in the
// OS cache: the store's WAL with synchronous=NORMAL, or a file written and renamed over the old
// one) or a power loss (fsync before the commit counts: the same WAL with synchronous=FULL, or a
// file fsynced, renamed and its folder fsynced). Every one runs on profiles of 1 KB to 1 MB, so
// the ratios show what the store buys: a commit of a few changed keys that stays flat as the
// profile grows, where a rewrite grows with the file.
//
// Runs each benchmark 9 times in random order (override with the usual --benchmark_ flags) and
// prints medians, their ratios and the allocations of a commit, counted at the malloc level.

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
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/MallocCounter.h"
#include "bench/RatioReporter.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/SqliteStoreBackend.h"

namespace {

namespace fs = std::filesystem;

// "literal" + string, built by appending: g++ 12 at -O3 mistakes the insertion for overlapping copies.
std::string Cat(std::string_view head, std::string_view tail) { return std::string(head).append(tail); }

const std::array<std::string, 4> zones = {"harbour", "old town", "catacombs", "keep"};
constexpr std::int64_t kProfileSizes[] = {1 << 10, 16 << 10, 256 << 10, 1 << 20};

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

// The keys of a profile of about `bytes` bytes besides the three that change: settings, progress
// and stats, each a key of a dozen characters and a value of forty.
std::vector<std::pair<std::string, std::string>> ProfileKeys(std::int64_t bytes) {
  std::vector<std::pair<std::string, std::string>> keys;
  std::array<char, 16> name{};
  for (std::int64_t size = 0; size < bytes; size += 52) {
    std::snprintf(name.data(), name.size(), "stat%07d", static_cast<int>(keys.size()));
    keys.emplace_back(name.data(), std::string(40, 'v'));
  }
  return keys;
}

// One frame's changes: the three keys a pickup changes, next to each other in key order.
struct Frame {
  std::int32_t gold;
  float x;
  const std::string& zone;
  static Frame Number(std::int32_t n) {
    return {n, static_cast<float>(n) * 0.5f, zones[static_cast<std::size_t>(n) % zones.size()]};
  }
};

void CountAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(bench::MallocCount() - before), benchmark::Counter::kAvgIterations);
}

// The store's commit of a frame that changed three keys. Survives a crash of the app.
void Store_AppCrashSafe(benchmark::State& state) {
  BenchFolder folder;
  auto store = engine::KeyValueStore::OpenFile(folder.path / "profile.db");
  for (const auto& [key, value] : ProfileKeys(state.range(0))) store.SetString(key, value);
  store.Commit();
  std::int32_t n = 0;
  const std::uint64_t before = bench::MallocCount();
  for (auto _ : state) {
    const Frame frame = Frame::Number(++n);
    store.SetInt("player.gold", frame.gold);
    store.SetFloat("player.x", frame.x);
    store.SetString("player.zone", frame.zone);
    store.Commit();
  }
  CountAllocations(state, before);
  if (!store.LastError().empty()) state.SkipWithError(store.LastError().c_str());
}

// Most frames change nothing; their commit must cost next to nothing.
void Store_NothingChanged(benchmark::State& state) {
  BenchFolder folder;
  auto store = engine::KeyValueStore::OpenFile(folder.path / "profile.db");
  for (const auto& [key, value] : ProfileKeys(state.range(0))) store.SetString(key, value);
  store.Commit();
  const std::string same(40, 'v');
  const std::uint64_t before = bench::MallocCount();
  for (auto _ : state) {
    store.SetString("stat0000000", same);  // the same value again, as game code does
    store.Commit();
  }
  CountAllocations(state, before);
}

void Exec(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(db));
  }
}

// The same writes through the sqlite3 API by hand: the store's own table and connection settings,
// with `synchronous` in place of the store's.
class RawProfile {
 public:
  RawProfile(const fs::path& file, std::int64_t bytes, const char* synchronous) {
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) throw std::runtime_error("open");
    Exec(db, std::string(engine::SqliteStoreBackend::tableSql) + ";PRAGMA journal_mode = WAL;" +
                 engine::SqliteStoreBackend::connectionSql + "PRAGMA synchronous = " + synchronous + ";");
    begin = Prepare("BEGIN IMMEDIATE");
    commit = Prepare("COMMIT");
    upsert = Prepare(
        "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3)"
        " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
    Step(begin);
    for (const auto& [key, value] : ProfileKeys(bytes)) {
      Bind(key, 3);
      sqlite3_bind_text(upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
      Step(upsert);
    }
    Step(commit);
  }
  RawProfile(const RawProfile&) = delete;
  RawProfile& operator=(const RawProfile&) = delete;
  ~RawProfile() {
    for (sqlite3_stmt* statement : {upsert, commit, begin}) sqlite3_finalize(statement);
    sqlite3_close(db);
  }

  void Write(const Frame& frame) {
    Step(begin);
    Bind("player.gold", 1);
    sqlite3_bind_int64(upsert, 3, frame.gold);
    Step(upsert);
    Bind("player.x", 2);
    sqlite3_bind_int64(upsert, 3, std::bit_cast<std::uint32_t>(frame.x));
    Step(upsert);
    Bind("player.zone", 3);
    sqlite3_bind_text(upsert, 3, frame.zone.data(), static_cast<int>(frame.zone.size()), SQLITE_STATIC);
    Step(upsert);
    Step(commit);
  }

 private:
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db));
    }
    return statement;
  }
  void Bind(const std::string& key, int type) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, type);
  }
  void Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
  }

  sqlite3* db = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* upsert = nullptr;
};

void RawSqlite(benchmark::State& state, const char* synchronous) {
  BenchFolder folder;
  RawProfile raw(folder.path / "raw.db", state.range(0), synchronous);
  std::int32_t n = 0;
  const std::uint64_t before = bench::MallocCount();
  for (auto _ : state) raw.Write(Frame::Number(++n));
  CountAllocations(state, before);
}

// The floor of the store's commit: same table, same settings. Survives a crash of the app.
void RawSqlite_AppCrashSafe(benchmark::State& state) { RawSqlite(state, "NORMAL"); }
// The same WAL with a sync in every commit. Survives a power loss.
void RawSqlite_PowerLossSafe(benchmark::State& state) { RawSqlite(state, "FULL"); }

// The whole profile as "key=value" lines, written to a side file and renamed over the old one;
// with `sync`, the file is fsynced before the rename and the folder after it.
void Rewrite(benchmark::State& state, bool sync) {
  BenchFolder folder;
  const fs::path file = folder.path / "profile.txt";
  const fs::path next = folder.path / "profile.txt.new";
  const auto keys = ProfileKeys(state.range(0));
  std::int32_t n = 0;
  std::string text;
  for (auto _ : state) {
    const Frame frame = Frame::Number(++n);
    text.clear();
    for (const auto& [key, value] : keys) text.append(key).append(1, '=').append(value).append(1, '\n');
    text.append("player.gold=").append(std::to_string(frame.gold)).append(1, '\n');
    text.append("player.x=").append(std::to_string(frame.x)).append(1, '\n');
    text.append("player.zone=").append(frame.zone).append(1, '\n');

    const int fd = ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (sync && written) written = ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!written || std::rename(next.c_str(), file.c_str()) != 0) {
      state.SkipWithError("writing the preferences file failed");
      break;
    }
    if (sync) {
      const int dir = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (dir < 0 || ::fsync(dir) != 0) state.SkipWithError("fsync of the folder failed");
      if (dir >= 0) ::close(dir);
    }
  }
}

void Rewrite_AppCrashSafe(benchmark::State& state) { Rewrite(state, false); }
void Rewrite_PowerLossSafe(benchmark::State& state) { Rewrite(state, true); }

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMicrosecond)->MinTime(0.2)->UseRealTime();
  for (const std::int64_t bytes : kProfileSizes) benchmark->Arg(bytes);
}

BENCHMARK(Store_AppCrashSafe)->Apply(Sizes);
BENCHMARK(RawSqlite_AppCrashSafe)->Apply(Sizes);
BENCHMARK(Rewrite_AppCrashSafe)->Apply(Sizes);
BENCHMARK(RawSqlite_PowerLossSafe)->Apply(Sizes);
BENCHMARK(Rewrite_PowerLossSafe)->Apply(Sizes);
BENCHMARK(Store_NothingChanged)->Arg(16 << 10)->Unit(benchmark::kMicrosecond)->MinTime(0.2)->UseRealTime();

std::string SizeName(std::int64_t bytes) {
  return bytes >= (1 << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes >> 10) + " KB";
}

}  // namespace

int main(int argc, char** argv) {
  // Repetitions in random order by default; flags given on the command line come later and win.
  std::vector<char*> args = {argv[0]};
  std::string repetitions = "--benchmark_repetitions=9";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_display_aggregates_only=true";
  for (std::string* flag : {&repetitions, &interleaving, &aggregates}) args.push_back(flag->data());
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  return bench::RunBenchmarks(count, args.data(), [](const bench::RatioReporter& r) {
    const auto slash = [](std::int64_t bytes) { return std::string("/").append(std::to_string(bytes)); };
    const std::string smallest = slash(kProfileSizes[0]);
    const std::string largest = slash(kProfileSizes[std::size(kProfileSizes) - 1]);
    std::printf("Medians. Goals: store <= 1.5x its raw floor, 1 MB <= 1.3x 1 KB, <= 20 allocations a commit.\n");
    for (const std::int64_t bytes : kProfileSizes) {
      const std::string size = slash(bytes);
      const std::string at = std::string(" (").append(SizeName(bytes)).append(" profile):");
      r.PrintRatio(Cat("store commit / raw transaction", at), Cat("Store_AppCrashSafe", size),
                   Cat("RawSqlite_AppCrashSafe", size));
      r.PrintRatio(Cat("app-crash-safe rewrite / store", at), Cat("Rewrite_AppCrashSafe", size),
                   Cat("Store_AppCrashSafe", size));
      r.PrintRatio(Cat("power-loss-safe rewrite / WAL, FULL", at), Cat("Rewrite_PowerLossSafe", size),
                   Cat("RawSqlite_PowerLossSafe", size));
    }
    r.PrintRatio("store commit, 1 MB profile / 1 KB profile:", Cat("Store_AppCrashSafe", largest),
                 Cat("Store_AppCrashSafe", smallest));
    r.PrintRatio("raw SQLite transaction, 1 MB profile / 1 KB profile:", Cat("RawSqlite_AppCrashSafe", largest),
                 Cat("RawSqlite_AppCrashSafe", smallest));
    r.PrintRatio("app-crash-safe rewrite, 1 MB profile / 1 KB profile:", Cat("Rewrite_AppCrashSafe", largest),
                 Cat("Rewrite_AppCrashSafe", smallest));
    r.PrintRatio("store commit / unchanged-frame commit (16 KB profile):", "Store_AppCrashSafe/16384",
                 "Store_NothingChanged/16384");
    for (const std::int64_t bytes : kProfileSizes) {
      const std::string name = Cat("Store_AppCrashSafe/", std::to_string(bytes));
      const double store = r.Counter(name, "allocs");
      const double raw = r.Counter(Cat("RawSqlite_AppCrashSafe/", std::to_string(bytes)), "allocs");
      if (store >= 0 && raw >= 0) {
        std::printf("%-56s %6.1f (raw SQLite %.1f)\n", (Cat("allocations per store commit (", SizeName(bytes)) + "):").c_str(),
                    store, raw);
      }
    }
    std::printf("%-56s %6.1f\n", "allocations per unchanged-frame commit:",
                r.Counter("Store_NothingChanged/16384", "allocs", 0));
  });
}
