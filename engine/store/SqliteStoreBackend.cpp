#include "engine/store/SqliteStoreBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/store/ReadOnlyVfs.h"
#include "engine/store/StoreError.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* untouched = "; it was left untouched";

// Column `type` holds StoreValue::Type. A float is stored as its IEEE-754 bit pattern in an
// INTEGER: as REAL, SQLite would store NaN as NULL and reading back must be bit-identical. The
// check is a range, not `IN (1, 2, 3)`: SQLite builds a temporary B-tree for an IN list on every
// row it checks, which cost four times the rest of a commit.
constexpr const char* tableSqlV2 =
    "CREATE TABLE prefs("
    "key TEXT PRIMARY KEY NOT NULL, "
    "type INTEGER NOT NULL CHECK (type BETWEEN 1 AND 3), "
    "value NOT NULL"
    ") WITHOUT ROWID";
// The first layout, as files written by the first builds hold it.
constexpr const char* tableSqlV1 =
    "CREATE TABLE prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL CHECK (type IN (1, 2, 3)),"
    "  value NOT NULL"
    ") WITHOUT ROWID";
static_assert(SqliteStoreBackend::schemaVersion == 2);
static_assert(SqliteStoreBackend::applicationId == 1465012294);

// A checkpoint every 128 WAL pages (512 KB), and the WAL cut back to 512 KB whenever it starts
// over, so a profile of a few KB never needs more than about half a MB beside it.
constexpr const char* connectionSqlText =
    "PRAGMA synchronous = NORMAL;"
    "PRAGMA wal_autocheckpoint = 128;"
    "PRAGMA journal_size_limit = 524288;";

// The layout of schema `version`, or null for a version this build does not know.
const char* TableSql(std::int32_t version) {
  switch (version) {
    case 1:
      return tableSqlV1;
    case 2:
      return tableSqlV2;
    default:
      return nullptr;
  }
}

std::string Hex32(std::uint32_t v) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "0x%08x", static_cast<unsigned>(v));
  return text.data();
}

// Why a database with this identity is not one we may open, or "" when it is.
std::string IdentityProblem(std::uint32_t appId, std::int32_t version) {
  if (appId != SqliteStoreBackend::applicationId) {
    return std::string("not a warrior profile (foreign SQLite database") +
           (appId != 0 ? ", application id " + Hex32(appId) : std::string()) + ")" + untouched;
  }
  if (version > SqliteStoreBackend::schemaVersion) {
    return "written by a newer version of warrior (schema " + std::to_string(version) +
           ", this build reads up to " + std::to_string(SqliteStoreBackend::schemaVersion) + ")" + untouched;
  }
  if (version < 1) {
    return "not a usable warrior profile (schema version " + std::to_string(version) + ")" + untouched;
  }
  return {};
}

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

// Judges an existing, non-empty file by its 100-byte header before SQLite opens it. Returns why
// the file is refused, or "" when SQLite may look at it.
std::string HeaderProblem(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string("cannot be read: ") + std::strerror(errno);
  std::array<unsigned char, 100> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  const auto size = in.gcount();
  static constexpr char magic[] = "SQLite format 3";  // and its terminating NUL: 16 bytes
  if (size < static_cast<std::streamsize>(header.size()) ||
      std::memcmp(header.data(), magic, sizeof magic) != 0) {
    return std::string("not a SQLite database") + untouched;
  }
  return IdentityProblem(BigEndian32(header.data() + 68),
                         static_cast<std::int32_t>(BigEndian32(header.data() + 60)));
}

// The size of `file`, 0 when it does not exist.
std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

fs::path WalOf(const fs::path& file) { return fs::path(file.string() + "-wal"); }

// Why this process cannot write `path` (an errno), or 0 when it can.
int WriteError(const fs::path& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Thrown by Inspect() when a rollback journal of an interrupted transaction waits beside the file.
struct HotJournal {};

// The reason to give when reading an existing file fails; throws HotJournal when that is why.
std::string ReadProblem(sqlite3* db) {
  if (sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK) throw HotJournal{};
  const std::string message = sqlite3_errmsg(db);
  switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_NOTADB:
      return std::string("not a SQLite database") + untouched;
    case SQLITE_CORRUPT:
      return "corrupt (" + message + ")" + untouched;
    default:
      return "cannot be read: " + message;
  }
}

// One prepared statement of a connection being judged; every failure is a StoreError.
class Reader {
 public:
  Reader(sqlite3* connection, const fs::path& path, const char* sql) : db(connection), file(path) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
      throw StoreError(file, ReadProblem(db));
    }
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;
  ~Reader() { sqlite3_finalize(statement); }

  /// The next row; false after the last.
  bool Step() {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) throw StoreError(file, ReadProblem(db));
    return false;
  }
  std::int64_t Int(int column) const { return sqlite3_column_int64(statement, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr
               ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
               : std::string();
  }
  int Type(int column) const { return sqlite3_column_type(statement, column); }

 private:
  sqlite3* db;
  const fs::path& file;
  sqlite3_stmt* statement = nullptr;
};

std::int64_t QueryInt(sqlite3* db, const fs::path& file, const char* sql) {
  Reader reader(db, file, sql);
  if (!reader.Step()) throw StoreError(file, ReadProblem(db));
  return reader.Int(0);
}

// Checks that `db` holds a healthy profile of ours; returns its schema version.
std::int32_t Validate(sqlite3* db, const fs::path& file) {
  // Checked again through SQLite: the header on disk may lag behind what the WAL holds.
  const auto appId = static_cast<std::uint32_t>(QueryInt(db, file, "PRAGMA application_id"));
  const auto version = static_cast<std::int32_t>(QueryInt(db, file, "PRAGMA user_version"));
  if (std::string problem = IdentityProblem(appId, version); !problem.empty()) {
    throw StoreError(file, problem);
  }

  std::string findings;
  for (Reader check(db, file, "PRAGMA quick_check(3)"); check.Step();) {
    std::istringstream lines(check.Text(0));
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("***")) continue;  // "*** in database main ***" says nothing useful
      findings += (findings.empty() ? "" : "; ") + line;
    }
  }
  if (findings != "ok") throw StoreError(file, "corrupt (" + findings + ")" + untouched);

  // The one table, exactly as this version created it: a table of another shape, or anything
  // beside it (a trigger would run on our writes), is not ours to write.
  int objects = 0;
  bool ours = false;
  for (Reader schema(db, file, "SELECT type, name, sql FROM sqlite_schema"); schema.Step(); ++objects) {
    ours = schema.Text(0) == "table" && schema.Text(1) == "prefs" && schema.Text(2) == TableSql(version);
  }
  if (objects != 1 || !ours) {
    throw StoreError(file,
                     std::string("not a usable warrior profile (its tables are not the ones of schema ") +
                         std::to_string(version) + ")" + untouched);
  }
  return version;
}

// Every entry of a validated profile; throws StoreError for an entry this build cannot read.
std::vector<StoreBackend::Entry> ReadEntries(sqlite3* db, const fs::path& file) {
  std::vector<StoreBackend::Entry> entries;
  auto corrupt = [&](const std::string& key, const char* what) {
    return StoreError(file, "corrupt (entry \"" + key + "\" " + what + ")" + untouched);
  };
  for (Reader select(db, file, "SELECT key, type, value FROM prefs"); select.Step();) {
    if (select.Type(0) != SQLITE_TEXT) throw corrupt("?", "has a key that is not text");
    std::string key = select.Text(0);
    const int storage = select.Type(2);
    const std::int64_t number = select.Int(2);
    switch (select.Int(1)) {
      case static_cast<std::int64_t>(StoreValue::Type::Int):
        if (storage != SQLITE_INTEGER || number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
          throw corrupt(key, "is not a 32-bit integer");
        }
        entries.emplace_back(std::move(key), StoreValue(static_cast<std::int32_t>(number)));
        break;
      case static_cast<std::int64_t>(StoreValue::Type::Float):
        if (storage != SQLITE_INTEGER || number < 0 || number > std::numeric_limits<std::uint32_t>::max()) {
          throw corrupt(key, "is not a 32-bit float");
        }
        entries.emplace_back(std::move(key),
                             StoreValue(std::bit_cast<float>(static_cast<std::uint32_t>(number))));
        break;
      case static_cast<std::int64_t>(StoreValue::Type::String):
        if (storage != SQLITE_TEXT) throw corrupt(key, "is not text");
        entries.emplace_back(std::move(key), StoreValue(select.Text(2)));
        break;
      default:
        throw corrupt(key, "has an unknown type");
    }
  }
  return entries;
}

// Thrown by Run(): why a write failed, with SQLite's result code.
class SaveError : public std::runtime_error {
 public:
  SaveError(const std::string& message, int rc) : std::runtime_error(message), code(rc) {}
  int code;
};

}  // namespace

const char* const SqliteStoreBackend::tableSql = tableSqlV2;
const char* const SqliteStoreBackend::connectionSql = connectionSqlText;

// What Inspect() found in the file.
struct SqliteStoreBackend::Found {
  bool fresh = false;  // a new store: the file is empty
  std::int32_t version = 0;
  std::vector<Entry> entries;
};

SqliteStoreBackend::SqliteStoreBackend(fs::path path, Mode openMode) : file(std::move(path)), mode(openMode) {
  if (file.empty()) throw StoreError(file, "the path is empty");
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    throw StoreError(file, std::string("not a regular file") + untouched);
  }
  if (mode == Mode::Read) {
    OpenToRead();
  } else {
    OpenToWrite();
  }
}

SqliteStoreBackend::~SqliteStoreBackend() = default;

void SqliteStoreBackend::OpenToRead() {
  if (!fs::exists(file)) throw StoreError(file, "there is no such file");
  // Shared, so a game cannot start while the file is read through a private index; when a game
  // already holds it, its WAL index is read with it instead.
  const FileHold reading(file, FileHold::Kind::Shared, false);
  const bool live = reading.Error() == EWOULDBLOCK;
  if (reading.Error() != 0 && !live) {
    throw StoreError(file, std::string("cannot be read: ") + std::strerror(reading.Error()));
  }
  try {
    entries = Inspect(live).entries;
  } catch (const HotJournal&) {
    throw StoreError(
        file, std::string("a save was interrupted and must be rolled back first; the game does that when "
                          "it opens the profile") +
                  untouched);
  }
}

void SqliteStoreBackend::OpenToWrite() {
  const bool existed = fs::exists(file);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!existed) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw StoreError(file, "cannot create the folder " + folder.string() + ": " + ec.message());
  }
  // SQLite keeps its -wal and -shm files beside the profile, so the folder must take new files.
  if (const int error = WriteError(folder); error != 0) {
    throw StoreError(file, "the folder " + folder.string() + " cannot be written (" + std::strerror(error) +
                               ")" + (existed ? untouched : ""));
  }
  if (const int error = existed ? WriteError(file) : 0; error != 0) {
    throw StoreError(file,
                     std::string("the file cannot be written (") + std::strerror(error) + ")" + untouched);
  }
  hold = FileHold(file, FileHold::Kind::Exclusive, true);
  if (hold.Error() == EWOULDBLOCK) {
    throw StoreError(file, std::string("in use by another warrior process") + untouched);
  }
  if (hold.Error() != 0) {
    throw StoreError(file, std::string("cannot be opened: ") + std::strerror(hold.Error()));
  }

  // From here on nothing else writes the file: judge it, and write only once it is known good.
  Found found;
  try {
    found = Inspect(false);
  } catch (const HotJournal&) {
    Recover();
    found = Inspect(false);
  }

  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  db = Connection(handle, &sqlite3_close_v2);  // a failed open still hands out a handle to close
  if (rc != SQLITE_OK) throw StoreError(file, std::string("cannot be opened: ") + sqlite3_errmsg(handle));
  sqlite3_extended_result_codes(handle, 1);
  if (found.fresh) CreateSchema();
  if (Query("PRAGMA journal_mode = WAL") != "wal") {
    throw StoreError(file, "cannot switch to WAL journal mode (the file system may not support it)");
  }
  if (sqlite3_exec(handle, connectionSql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw StoreError(file, std::string("cannot be set up: ") + sqlite3_errmsg(handle));
  }
  if (!found.fresh && found.version < schemaVersion) Migrate(found.version);
  // Start from an empty WAL: one left by a crash is merged, and one grown large by an older build
  // gives its space back.
  sqlite3_wal_checkpoint_v2(handle, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // Nothing else writes the file, and a reader (`profile show`) must never stall a frame.
  sqlite3_busy_timeout(handle, 0);

  begin = Prepare("BEGIN IMMEDIATE");
  commit = Prepare("COMMIT");
  rollback = Prepare("ROLLBACK");
  upsert = Prepare(
      "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  remove = Prepare("DELETE FROM prefs WHERE key = ?1");
  removeAll = Prepare("DELETE FROM prefs");
  entries = std::move(found.entries);
}

SqliteStoreBackend::Found SqliteStoreBackend::Inspect(bool sharedIndex) const {
  Found found;
  if (SizeOf(file) == 0) {
    // SQLite would take the empty file as a new database and delete the WAL beside it.
    if (SizeOf(WalOf(file)) > 0) {
      throw StoreError(file, "damaged (the file is empty but its write-ahead log " + WalOf(file).string() +
                                 " is not)" + untouched);
    }
    found.fresh = true;
    return found;
  }
  if (std::string problem = HeaderProblem(file); !problem.empty()) throw StoreError(file, problem);

  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                                 sharedIndex ? nullptr : ReadOnlyVfs::Name());
  const Connection reading(handle, &sqlite3_close_v2);
  if (rc != SQLITE_OK) throw StoreError(file, std::string("cannot be read: ") + sqlite3_errmsg(handle));
  sqlite3_extended_result_codes(handle, 1);
  // Closing a connection may checkpoint the WAL into the file; this one is only looking.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(handle, 1000);  // a running game may be checkpointing
  sqlite3_exec(handle, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
  found.version = Validate(handle, file);
  found.entries = ReadEntries(handle, file);
  return found;
}

void SqliteStoreBackend::Recover() const {
  // A rollback journal beside a file whose header is ours: a transaction of ours was cut short
  // (creating the store is one), and rolling it back is SQLite's own crash recovery.
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  const Connection recovering(handle, &sqlite3_close_v2);
  if (rc != SQLITE_OK ||
      sqlite3_exec(handle, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw StoreError(file, std::string("cannot roll back an interrupted save: ") + sqlite3_errmsg(handle));
  }
}

void SqliteStoreBackend::CreateSchema() {
  // One transaction in the default rollback journal: a process killed while creating the store
  // leaves either an empty file (a new store next time) or a complete one, never a file that
  // looks foreign. WAL mode is switched on afterwards, since that switch writes the header alone.
  const std::string sql = std::string("BEGIN IMMEDIATE;") + tableSql +
                          ";"
                          "PRAGMA application_id = 1465012294;"  // 'WRPF'
                          "PRAGMA user_version = 2;"
                          "COMMIT;";
  RunTransaction(sql, "cannot create the store");
}

void SqliteStoreBackend::Migrate(std::int32_t fromVersion) {
  // Every older layout holds the same three columns; the table is rebuilt in one transaction, so
  // a crash leaves the old file as it was.
  const std::string sql = std::string(
                              "BEGIN IMMEDIATE;"
                              "ALTER TABLE prefs RENAME TO prefs_old;") +
                          tableSql +
                          ";"
                          "INSERT INTO prefs(key, type, value) SELECT key, type, value FROM prefs_old;"
                          "DROP TABLE prefs_old;"
                          "PRAGMA user_version = 2;"
                          "COMMIT;";
  RunTransaction(sql, "cannot bring schema " + std::to_string(fromVersion) + " up to date");
}

void SqliteStoreBackend::RunTransaction(const std::string& sql, const std::string& failure) {
  char* error = nullptr;
  if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : sqlite3_errmsg(db.get());
    sqlite3_free(error);
    if (sqlite3_get_autocommit(db.get()) == 0) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw StoreError(file, failure + ": " + message);
  }
}

SqliteStoreBackend::Statement SqliteStoreBackend::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    throw StoreError(file, std::string("cannot be set up: ") + sqlite3_errmsg(db.get()));
  }
  return {statement, &sqlite3_finalize};
}

std::string SqliteStoreBackend::Query(const char* sql) const {
  const Statement statement = Prepare(sql);
  const int rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    throw StoreError(file, std::string("cannot be set up: ") + sqlite3_errmsg(db.get()));
  }
  const auto* text =
      rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)) : nullptr;
  return text != nullptr ? text : "";
}

void SqliteStoreBackend::Run(sqlite3_stmt* statement) const {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    throw SaveError("profile " + file.string() + ": cannot save: " + sqlite3_errmsg(db.get()), rc);
  }
}

std::vector<StoreBackend::Entry> SqliteStoreBackend::Load() { return std::move(entries); }

void SqliteStoreBackend::Apply(const Changes& changes) {
  if (!db) {
    throw std::runtime_error("profile " + file.string() + ": cannot save: it was opened for reading only");
  }
  // SQLite would go on writing to a deleted file's inode and lose every frame without a word.
  int moved = 0;
  if (sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0) {
    throw std::runtime_error("profile " + file.string() + ": cannot save: the file was moved or deleted");
  }
  try {
    Write(changes);
  } catch (const SaveError& e) {
    if ((e.code & 0xff) != SQLITE_FULL) throw;
    // Most of a full disk's room beside a small profile is its WAL: merge it into the file, cut it
    // to nothing, and the same frame then needs only a page or two.
    sqlite3_wal_checkpoint_v2(db.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    Write(changes);
  }
}

void SqliteStoreBackend::Write(const Changes& changes) {
  auto bindText = [](sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  };
  Run(begin.get());
  try {
    if (changes.deleteAllFirst) Run(removeAll.get());
    for (const std::string_view key : changes.deletes) {
      bindText(remove.get(), 1, key);
      Run(remove.get());
    }
    for (const auto& [key, value] : changes.upserts) {
      bindText(upsert.get(), 1, key);
      sqlite3_bind_int(upsert.get(), 2, static_cast<int>(value->GetType()));
      if (const std::int32_t* i = value->AsInt()) {
        sqlite3_bind_int64(upsert.get(), 3, *i);
      } else if (const float* f = value->AsFloat()) {
        sqlite3_bind_int64(upsert.get(), 3, std::bit_cast<std::uint32_t>(*f));
      } else {
        bindText(upsert.get(), 3, *value->AsString());
      }
      Run(upsert.get());
    }
    Run(commit.get());
  } catch (...) {
    // A failed COMMIT may already have rolled back by itself; then there is nothing left to undo.
    if (sqlite3_get_autocommit(db.get()) == 0) {
      sqlite3_step(rollback.get());
      sqlite3_reset(rollback.get());
    }
    throw;
  }
}

std::string SqliteStoreBackend::Describe() const {
  return "SQLite profile " + file.string() + (mode == Mode::Read ? " (read only)" : "");
}

}  // namespace engine
