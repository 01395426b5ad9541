/*
 * Checks the key-value store at two levels. The SQLite tests write a real file in a temporary
 * folder, close the store and open it again, so they see what reached the disk, including after a
 * killed writer or with a damaged file. The commit tests put a recording backend under the store
 * and inspect the change set that each Commit() hands to it. Setters and deletes change what reads
 * return at once, while the backend hears of them at Commit(), which reports trouble through
 * LastError() instead of throwing. The last test covers where the default profile lives.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/content/DataFolder.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStoreBackend.h"
#include "engine/store/StoreError.h"
#include "engine/store/StoreFiles.h"

namespace engine {
// Lets failing expectations show values instead of bytes.
void PrintTo(const StoreValue& value, std::ostream* out) {
  *out << value.TypeName() << ' ' << value.ToText();
  // The bits tell apart floats whose text can look the same, such as two NaNs with different
  // payloads.
  if (const float* f = value.AsFloat()) {
    *out << " (bits " << std::hex << std::bit_cast<std::uint32_t>(*f) << std::dec << ')';
  }
}
}  // namespace engine

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::StoreBackend;
using engine::StoreValue;
using Entries = std::vector<std::pair<std::string, StoreValue>>;
using engine::testing::FolderListing;
using engine::testing::ProfileBytes;
using engine::testing::ReadBytes;
using engine::testing::Sql;
using engine::testing::TempFolder;
using engine::testing::WriteBytes;
using engine::testing::WriteProfile;

// One Apply as the backend saw it, copied out of the store's views.
struct Applied {
  bool deleteAllFirst = false;
  Entries upserts;
  std::vector<std::string> deletes;
};

// What the backend under test saw; shared because the store owns the backend.
struct BackendLog {
  // Counts attempts, including those that throw, while `applied` grows only when an Apply gets
  // past the failure check.
  int applies = 0;
  std::string failWith;  // when set, Apply throws this
  std::vector<Applied> applied;
};

// A memory backend that records each Apply and fails on request.
class RecordingBackend final : public StoreBackend {
 public:
  explicit RecordingBackend(std::shared_ptr<BackendLog> backendLog) : log(std::move(backendLog)) {}
  std::vector<Entry> Load() override { return memory.Load(); }
  void Apply(const Changes& changes) override {
    ++log->applies;
    // Throws before anything is recorded or stored, so a failed Apply leaves the memory backend as
    // it was.
    if (!log->failWith.empty()) throw std::runtime_error(log->failWith);
    Applied& copy = log->applied.emplace_back();
    copy.deleteAllFirst = changes.deleteAllFirst;
    // The change set points at its values, so they are dereferenced and copied here to outlive the
    // call.
    for (const auto& [key, value] : changes.upserts) copy.upserts.emplace_back(key, *value);
    copy.deletes.assign(changes.deletes.begin(), changes.deletes.end());
    memory.Apply(changes);
  }
  std::string Describe() const override { return "recording"; }
  // Public so that a test can read what was really stored without going through the store's own
  // cache of changes.
  engine::MemoryStoreBackend memory;

 private:
  std::shared_ptr<BackendLog> log;
};

TEST(KeyValueStore, KeyHoldsExactlyOneType) {
  auto store = KeyValueStore::InMemory();
  store.SetInt("k", 5);
  EXPECT_EQ(store.GetInt("k", 1), 5);
  EXPECT_EQ(store.GetFloat("k", 1.5f), 1.5f);  // no conversion: the caller's default
  EXPECT_EQ(store.GetString("k", "d"), "d");

  store.SetString("k", "x");
  // Setting the text replaced the integer 5 instead of living beside it, so an integer read falls
  // back to 7.
  EXPECT_EQ(store.GetInt("k", 7), 7);
  EXPECT_EQ(store.GetString("k"), "x");
  store.SetFloat("k", 2.5f);
  EXPECT_EQ(store.GetFloat("k"), 2.5f);
  EXPECT_EQ(store.GetString("k", "d"), "d");
  EXPECT_EQ(store.GetInt("missing", 3), 3);
  EXPECT_FALSE(store.HasKey("missing"));

  store.SetInt("a", -1);
  store.SetString("b", "text");
  std::vector<std::string> lines;  // as `profile show` prints them
  // Entries come ordered by key: k was set first but is listed last.
  for (const auto& [key, value] : store.Entries()) {
    lines.push_back(key + ' ' + std::string(value.TypeName()) + ' ' + value.ToText());
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"a int -1", "b string text", "k float 2.5"}));

  store.DeleteKey("k");
  EXPECT_FALSE(store.HasKey("k"));
  EXPECT_EQ(store.GetFloat("k", 9.f), 9.f);
  EXPECT_TRUE(store.HasKey("a"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_TRUE(store.Entries().empty());
}

TEST(KeyValueStoreSqlite, RoundTripsEveryTypeAcrossReopen) {
  TempFolder folder;
  const fs::path file = folder.path / "profile.db";
  // Values at the edges of each type. Negative zero equals zero and a NaN differs from itself
  // under ordinary comparison, so both need a bitwise check. The text with a NUL passes its
  // length, 3, because the constructor would otherwise stop at the NUL and keep one character.
  const Entries values = {
      {"int zero", StoreValue(0)},
      {"int negative", StoreValue(-42)},
      {"int min", StoreValue(std::numeric_limits<std::int32_t>::min())},
      {"int max", StoreValue(std::numeric_limits<std::int32_t>::max())},
      {"float tenth", StoreValue(0.1f)},
      {"float negative zero", StoreValue(-0.0f)},
      {"float smallest subnormal", StoreValue(std::numeric_limits<float>::denorm_min())},
      {"float max", StoreValue(std::numeric_limits<float>::max())},
      {"float -inf", StoreValue(-std::numeric_limits<float>::infinity())},
      {"float nan with payload", StoreValue(std::bit_cast<float>(std::uint32_t{0x7fc0beef}))},
      {"text empty", StoreValue(std::string())},
      {"text quotes", StoreValue(std::string(R"(it's "quoted"; -- not SQL)"))},
      {"text unicode", StoreValue(std::string("żółć 日本語 🐉"))},
      {"text with NUL", StoreValue(std::string("a\0b", 3))},
      {"'); DROP TABLE prefs; --", StoreValue(1)},
      {"ключ", StoreValue(std::string("значение"))},
  };
  {
    // The block closes this store before the file is opened again; a file held by one store is
    // refused to a second, even in the same process.
    auto store = KeyValueStore::OpenFile(file);
    for (const auto& [key, value] : values) {
      // A value holds one type, so one of these three pointers is set and the matching setter
      // runs.
      if (const std::int32_t* i = value.AsInt()) store.SetInt(key, *i);
      if (const float* f = value.AsFloat()) store.SetFloat(key, *f);
      if (const std::string* s = value.AsString()) store.SetString(key, *s);
    }
    store.Commit();
    ASSERT_EQ(store.LastError(), "");
  }
  Entries sorted = values;
  // Brings the expected list into the key order of Entries(). Comparing keys alone is enough
  // because they are unique, and it needs no ordering between values.
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  {
    auto store = KeyValueStore::OpenFile(file);
    EXPECT_EQ(store.Entries(), sorted);  // floats compare bit for bit
    EXPECT_EQ(store.GetInt("int min"), std::numeric_limits<std::int32_t>::min());

    // A later frame changes a key's type and deletes another: both must reach the file.
    store.SetString("int zero", "now text");
    store.DeleteKey("float max");
    store.Commit();
  }
  auto store = KeyValueStore::OpenFile(file);
  EXPECT_EQ(store.GetString("int zero"), "now text");
  EXPECT_EQ(store.GetInt("int zero", -1), -1);
  EXPECT_FALSE(store.HasKey("float max"));
  // Sixteen keys less the deleted one leave fifteen; the change of type replaced a row instead of
  // adding one.
  EXPECT_EQ(store.Entries().size(), values.size() - 1);
}

TEST(KeyValueStoreSqlite, DeleteAllThenSetsInOneFrameLeavesOnlyTheNewKeys) {
  TempFolder folder;
  const fs::path file = folder.path / "profile.db";
  {
    auto store = KeyValueStore::OpenFile(file);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    store.Commit();
  }
  {
    auto store = KeyValueStore::OpenFile(file);
    store.SetInt("b", 20);  // a pending change that the wipe must swallow
    store.DeleteAll();
    store.SetString("a", "new");
    store.SetInt("d", 4);
    store.Commit();
    ASSERT_EQ(store.LastError(), "");
  }
  auto store = KeyValueStore::OpenFile(file);
  // Key b has neither its stored 2 nor the pending 20, and c is gone although no call named it.
  EXPECT_EQ(store.Entries(), (Entries{{"a", StoreValue(std::string("new"))}, {"d", StoreValue(4)}}));
}

TEST(KeyValueStoreSqlite, MissingPathsAndEmptyFilesStartFreshStores) {
  TempFolder folder;
  // Two folder levels are missing, so a working store has to create the parents as well as the
  // file.
  const fs::path nested = folder.path / "not" / "there" / "profile.db";
  const fs::path empty = folder.path / "empty.db";
  // An empty file counts as a new store here; it is refused when a write-ahead log with content
  // lies beside it, as a case further down shows.
  WriteBytes(empty, "");
  for (const fs::path& file : {nested, empty}) {
    SCOPED_TRACE(file.string());
    {
      auto store = KeyValueStore::OpenFile(file);
      EXPECT_TRUE(store.Entries().empty());
      store.SetFloat("volume", 0.75f);
      store.Commit();
      ASSERT_EQ(store.LastError(), "");
    }
    EXPECT_EQ(KeyValueStore::OpenFile(file).GetFloat("volume"), 0.75f);
  }
}

// Runs in the forked child: frame after frame sets every key to the frame number, until killed.
[[noreturn]] void WriteFramesUntilKilled(const fs::path& file, int readyPipe) {
  try {
    auto store = KeyValueStore::OpenFile(file);
    // Continues from the number the previous killed writer left, so frame numbers keep rising over
    // the rounds and the parent can compare them.
    std::int32_t frame = store.GetInt("a");
    bool told = false;
    // Ends a child that nobody kills, for instance because the parent died first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      ++frame;
      // Ten keys get the same number before one Commit(), so a file with differing numbers would
      // show a frame written in part.
      for (char key = 'a'; key <= 'j'; ++key) store.SetInt(std::string(1, key), frame);
      // Grows and shrinks a row, so frames also move data between pages.
      store.SetString("label", std::string(static_cast<std::size_t>(frame % 300), '#'));
      store.Commit();
      // Uses _exit because this is a forked copy of the test process: a normal exit would run its
      // exit handlers and flush its copied output buffers a second time. The codes 2 to 5 tell the
      // parent which step ended the child.
      if (!store.LastError().empty()) _exit(3);
      if (!told) {
        // Sent once, after the commit succeeded, so the parent holds a frame number that must be
        // in the file whenever the kill comes.
        told = write(readyPipe, &frame, sizeof frame) == sizeof frame;
        if (!told) _exit(5);
      }
    }
  } catch (...) {
    _exit(2);
  }
  _exit(4);  // nobody killed us
}

TEST(KeyValueStoreSqlite, KilledWriterLeavesOnlyWholeFrames) {
  TempFolder folder;
  const fs::path file = folder.path / "profile.db";
  std::mt19937 random(1234);
  std::int32_t previous = 0;
  // All rounds share one file, so each also starts from what the previous kill left behind. Delays
  // are drawn from the upper half of the range: a limit of 300 gives 150 to 300 microseconds, and
  // 0 kills right after the first commit.
  for (const int maxDelayUs : {0, 300, 1000, 3000, 10000, 30000, 60000, 120000}) {
    std::uniform_int_distribution<int> delay(maxDelayUs / 2, maxDelayUs);
    const int delayUs = delay(random);
    SCOPED_TRACE("killed " + std::to_string(delayUs) + " us after the first commit");

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      WriteFramesUntilKilled(file, fds[1]);
    }
    // The parent must drop its copy of the write end, or the read below would wait forever when
    // the child exits without writing.
    close(fds[1]);
    std::int32_t firstFrame = 0;
    // Blocks until the first commit is reported, so the delay starts from there and not from the
    // fork.
    const auto got = read(fds[0], &firstFrame, sizeof firstFrame);
    close(fds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that its hold on the file has ended before the
    // store is opened again.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer exited by itself with code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    // Checked after the child has been reaped, because a failing ASSERT returns at once and would
    // leave the process behind.
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof firstFrame)) << "the writer never committed";

    auto store = KeyValueStore::OpenFile(file);  // runs quick_check: throws when corrupt
    const std::int32_t frame = store.GetInt("a", -1);
    EXPECT_GE(frame, firstFrame);  // a committed frame is never lost
    EXPECT_GE(frame, previous);
    // A frame is all or nothing: whichever frame a shows, the other nine keys must show it too.
    for (char key = 'b'; key <= 'j'; ++key) EXPECT_EQ(store.GetInt(std::string(1, key), -1), frame) << key;
    // The label belongs to the same commit: frame 610 must come with 610 % 300 = 10 characters.
    EXPECT_EQ(store.GetString("label").size(), static_cast<std::size_t>(frame % 300));
    previous = frame;
  }
}

// Every way a file can be refused, by a game (OpenFile) and by `profile show` (ReadFile): the
// message names the file and the fault, and not a byte of the file, its -wal or its -shm changes.
TEST(KeyValueStoreSqlite, RefusesFilesThatAreNotAHealthyProfileAndLeavesThemUntouched) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    // A part of the expected message, not the whole text.
    const char* reason;
    bool held = false;  // a game holds the file while it is opened; showing it then works
  };
  const std::vector<Case> cases = {
      {"text file", [](const fs::path& f) { WriteBytes(f, "volume = 0.8\nname = \"hero\"\n"); },
       "not a SQLite database"},
      {"random bytes",
       [](const fs::path& f) {
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         WriteBytes(f, bytes);
       },
       "not a SQLite database"},
      {"header cut short",
       [](const fs::path& f) {
         WriteProfile(f);
         // Shorter than the 100-byte header of a SQLite database.
         WriteBytes(f, ReadBytes(f).substr(0, 60));
       },
       "not a SQLite database"},
      {"truncated profile",
       [](const fs::path& f) {
         WriteProfile(f);
         // 60000 is no multiple of 4096, so the cut falls inside the fifteenth page.
         WriteBytes(f, ReadBytes(f).substr(0, 60000));
       },
       "corrupt"},
      {"profile cut at a page boundary",
       [](const fs::path& f) {
         WriteProfile(f);
         // Keeps sixteen whole pages. No page is torn, so the loss shows only against the page
         // count or links to pages that are gone.
         WriteBytes(f, ReadBytes(f).substr(0, 16 * 4096));
       },
       "corrupt"},
      {"damaged pages",
       [](const fs::path& f) {
         WriteProfile(f);
         std::string bytes = ReadBytes(f);
         // Overwrites bytes 12288 to 24575, the fourth to sixth page. The header stays intact, so
         // the file still looks like a database and the damage has to be found by checking its
         // content.
         std::fill(bytes.begin() + 3 * 4096, bytes.begin() + 6 * 4096, '\xa5');
         WriteBytes(f, bytes);
       },
       "corrupt"},
      {"foreign SQLite database",
       [](const fs::path& f) {
         Sql(f, "CREATE TABLE settings(name TEXT, value TEXT); INSERT INTO settings VALUES ('a', 'b');");
       },
       "not a warrior profile (foreign SQLite database)"},
      {"other application id",
       [](const fs::path& f) {
         WriteProfile(f);
         // 305419896 is 0x12345678, the form in which the message shows it.
         Sql(f, "PRAGMA application_id = 305419896;");
       },
       "foreign SQLite database, application id 0x12345678"},
      {"newer schema",
       [](const fs::path& f) {
         WriteProfile(f);
         Sql(f, "PRAGMA user_version = 3;");
       },
       "newer version"},
      {"our identity on a prefs table of another shape",
       [](const fs::path& f) {
         // The identity numbers match but the columns do not, so checking the numbers alone would
         // accept this file.
         Sql(f,
             "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES ('Cash', '5');"
             "PRAGMA application_id = 1465012294; PRAGMA user_version = 1;");
       },
       "not a usable warrior profile (its tables are not the ones of schema 1)"},
      {"a trigger beside the table",
       [](const fs::path& f) {
         WriteProfile(f);
         // The table itself is right, but this trigger would empty it after each insert, so the
         // rest of the schema has to be checked too.
         Sql(f, "CREATE TRIGGER spy AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
       },
       "not a usable warrior profile"},
      {"bad entry in a rollback-journal file",
       [](const fs::path& f) {
         WriteProfile(f);
         // Leaving WAL mode puts the bad row into the main file. 5000000000 is above 2147483647,
         // the largest 32-bit integer.
         Sql(f, "PRAGMA journal_mode = DELETE; INSERT INTO prefs VALUES ('Cash', 1, 5000000000);");
       },
       "corrupt (entry \"Cash\" is not a 32-bit integer)"},
      {"bad entry inside the WAL",
       [](const fs::path& f) {
         WriteProfile(f);
         // The bad row sits in the write-ahead log, so reading the main file alone would miss it.
         Sql(f, "INSERT INTO prefs VALUES ('Cash', 1, 'lots');", true);
       },
       "corrupt (entry \"Cash\" is not a 32-bit integer)"},
      {"newer schema inside the WAL",
       [](const fs::path& f) {
         WriteProfile(f);
         Sql(f, "PRAGMA user_version = 3;", true);
       },
       "newer version"},
      {"emptied file beside a WAL that holds the profile",
       [](const fs::path& f) {
         WriteProfile(f);
         Sql(f, "UPDATE prefs SET value = 'y' WHERE key = 'key1';", true);
         // Emptied last, while the log still holds data. Taking this for a new store, as with a
         // lone empty file, would throw that data away.
         WriteBytes(f, "");
       },
       "damaged (the file is empty but its write-ahead log"},
      {"in use by a game", [](const fs::path& f) { WriteProfile(f); }, "in use by another warrior process",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const fs::path file = folder.path / "profile.db";
    c.make(file);
    std::optional<KeyValueStore> game;
    // Opened before the snapshot below, since holding the file may itself change the files beside
    // it.
    if (c.held) game.emplace(KeyValueStore::OpenFile(file));
    const ProfileBytes before = ProfileBytes::Of(file);
    const std::vector<std::string> listing = FolderListing(folder.path);

    std::string message;
    try {
      KeyValueStore::OpenFile(file);
      // The message then stays empty, so the searches below fail as well.
      ADD_FAILURE() << "opened";
    } catch (const engine::StoreError& e) {
      message = e.what();
    }
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    EXPECT_NE(message.find("it was left untouched"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_TRUE(ProfileBytes::Of(file) == before) << "the file, its -wal or its -shm was changed";
    // The byte comparison covers the profile, its -wal and its -shm; the listing also catches any
    // other file that appeared.
    EXPECT_EQ(FolderListing(folder.path), listing);  // no journal or WAL left behind

    try {
      const KeyValueStore shown = KeyValueStore::ReadFile(file);
      // Reached when ReadFile succeeds, which is right only for the held file; the handler below
      // checks the opposite for the rest.
      EXPECT_TRUE(c.held) << "shown";
      EXPECT_EQ(shown.Entries().size(), 2000u);
    } catch (const engine::StoreError& e) {
      EXPECT_FALSE(c.held) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_TRUE(ProfileBytes::Of(file) == before) << "showing changed the file, its -wal or its -shm";
    EXPECT_EQ(FolderListing(folder.path), listing);
  }
}

TEST(KeyValueStoreCommit, WritesOnlyWhatChangedAndNothingWhenNothingDid) {
  auto log = std::make_shared<BackendLog>();
  KeyValueStore store(std::make_unique<RecordingBackend>(log));
  store.Commit();
  EXPECT_EQ(log->applies, 0);

  store.SetInt("a", 1);
  store.SetInt("a", 2);
  store.SetFloat("b", 1.f);
  store.SetString("c", "x");
  store.DeleteKey("b");
  store.Commit();
  ASSERT_EQ(log->applies, 1);
  const Applied& first = log->applied.back();
  EXPECT_FALSE(first.deleteAllFirst);
  // Only the end state of the frame is sent: a was set to 1 and then 2 and goes out once as 2.
  EXPECT_EQ(first.upserts, (Entries{{"a", StoreValue(2)}, {"c", StoreValue(std::string("x"))}}));
  // The store sends a delete for b although b was set and deleted within the frame and the backend
  // never had it.
  EXPECT_EQ(first.deletes, std::vector<std::string>{"b"});

  // None of these changes anything, so the frames cost no I/O.
  store.Commit();
  // Setting the value a key already has leaves nothing pending, and neither does deleting an
  // unknown key.
  store.SetInt("a", 2);
  store.SetString("c", "x");
  store.DeleteKey("never set");
  store.Commit();
  EXPECT_EQ(log->applies, 1);
  EXPECT_FALSE(store.HasPendingChanges());

  // A key deleted and set again within a frame is one write of its last value; a deleted key is
  // gone from reads and listings at once, before its delete is written.
  store.DeleteKey("a");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.Entries(), (Entries{{"c", StoreValue(std::string("x"))}}));
  store.SetFloat("a", 0.5f);
  store.DeleteKey("c");
  store.DeleteKey("c");
  store.Commit();
  ASSERT_EQ(log->applies, 2);
  // The new set replaced the pending delete of a, so a is missing from the deletes, and deleting c
  // twice gives one entry.
  EXPECT_EQ(log->applied.back().upserts, (Entries{{"a", StoreValue(0.5f)}}));
  EXPECT_EQ(log->applied.back().deletes, std::vector<std::string>{"c"});
  EXPECT_EQ(store.Entries(), (Entries{{"a", StoreValue(0.5f)}}));

  store.DeleteAll();
  store.SetInt("d", 3);
  store.Commit();
  ASSERT_EQ(log->applies, 3);
  EXPECT_TRUE(log->applied.back().deleteAllFirst);
  EXPECT_EQ(log->applied.back().upserts, (Entries{{"d", StoreValue(3)}}));
  // The wipe already covers the stored a, so no delete for it is sent beside the flag.
  EXPECT_TRUE(log->applied.back().deletes.empty());
}

TEST(KeyValueStoreCommit, FailedCommitKeepsChangesPendingAndReportsOnce) {
  auto log = std::make_shared<BackendLog>();
  auto backend = std::make_unique<RecordingBackend>(log);
  // Taken before the move. Moving the pointer hands over ownership but leaves the object in place,
  // so the reference stays good while the store lives.
  RecordingBackend& stored = *backend;
  KeyValueStore store(std::move(backend));
  std::vector<std::string> reported;
  store.SetErrorHandler([&](const std::string& message) { reported.push_back(message); });

  store.SetInt("a", 1);
  log->failWith = "disk full";
  EXPECT_NO_THROW(store.Commit());
  EXPECT_EQ(store.LastError(), "disk full");
  EXPECT_TRUE(store.HasPendingChanges());
  EXPECT_EQ(store.GetInt("a"), 1);  // reads still see the change

  store.DeleteAll();  // a pending wipe must survive failures too
  store.SetInt("b", 2);
  store.Commit();
  store.Commit();
  // Each Commit() tried again: one attempt for the first change and two after the wipe.
  EXPECT_EQ(log->applies, 3);
  EXPECT_EQ(reported, std::vector<std::string>{"disk full"});  // logged once, not every frame

  log->failWith.clear();
  store.Commit();
  EXPECT_EQ(store.LastError(), "");
  EXPECT_FALSE(store.HasPendingChanges());
  // The retry sends the merged state, the wipe and then b. Key a is absent because the later wipe
  // cancelled its pending set.
  EXPECT_EQ(stored.memory.Load(), (Entries{{"b", StoreValue(2)}}));
}

TEST(KeyValueStoreCommit, DeletedFileFailsTheCommitInsteadOfWritingIntoTheVoid) {
  TempFolder folder;
  const fs::path file = folder.path / "profile.db";
  auto store = KeyValueStore::OpenFile(file);
  store.SetInt("a", 1);
  store.Commit();
  ASSERT_EQ(store.LastError(), "");

  // On POSIX systems a removed file stays writable through an open descriptor, so SQLite could go
  // on writing data that vanishes on close.
  fs::remove(file);
  store.SetInt("a", 2);
  store.Commit();
  EXPECT_NE(store.LastError().find("moved or deleted"), std::string::npos) << store.LastError();
  EXPECT_NE(store.LastError().find(file.string()), std::string::npos) << store.LastError();
  // The value stays in memory as unsaved instead of counting as written.
  EXPECT_TRUE(store.HasPendingChanges());
}

// Sets or unsets environment variables for one test and restores them afterwards.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    // Saves a variable the first time it is set. Later calls, as in the loop over the cases below,
    // would otherwise store a test value as the original.
    if (saved.find(name) == saved.end()) {
      const char* old = std::getenv(name);
      // Copied into a string because setenv may invalidate the pointer that getenv returned.
      saved.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ScopedEnvironment() = default;
  // A copy would restore the same variables a second time, perhaps over a later change.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  // An empty optional means the variable was unset, which differs from being set to an empty
  // string.
  std::map<std::string, std::optional<std::string>> saved;
};

TEST(KeyValueStoreDataFolder, FollowsXdgBaseDirectoryRules) {
  struct Case {
    const char* xdgDataHome;  // null: unset
    const char* home;
    const char* expected;
  };
  // An unset, empty or relative XDG_DATA_HOME falls back to .local/share under HOME, and a
  // trailing slash adds no second separator.
  const Case cases[] = {
      {"/data", "/home/u", "/data/warrior"},
      {"/data/", "/home/u", "/data/warrior"},
      {nullptr, "/home/u", "/home/u/.local/share/warrior"},
      {"", "/home/u", "/home/u/.local/share/warrior"},
      {"relative/data", "/home/u", "/home/u/.local/share/warrior"},
  };
  ScopedEnvironment environment;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdgDataHome ? c.xdgDataHome : "(unset)"));
    // A null pointer unsets the variable, so values from an earlier case do not leak into this
    // one.
    environment.Set("XDG_DATA_HOME", c.xdgDataHome);
    environment.Set("HOME", c.home);
    EXPECT_EQ(engine::DataFolder(), fs::path(c.expected));
    EXPECT_EQ(engine::DefaultProfilePath(), fs::path(c.expected) / "profile.db");
  }

  // A real, empty folder is needed here, because the last check looks at the disk and not just at
  // the computed path.
  TempFolder data;
  environment.Set("XDG_DATA_HOME", data.path.c_str());
  EXPECT_EQ(engine::DefaultProfilePath(), data.path / "warrior" / "profile.db");
  EXPECT_FALSE(fs::exists(data.path / "warrior"));  // finding the folder creates nothing
}

}  // namespace
