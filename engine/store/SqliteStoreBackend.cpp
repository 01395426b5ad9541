#include "engine/store/SqliteStoreBackend.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/store/StoreError.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* untouched = "; it was left untouched";

// Column `type` holds StoreValue::Type. A float is stored as its IEEE-754 bit pattern in an
// INTEGER: as REAL, SQLite would store NaN as NULL and reading back must be bit-identical.
constexpr const char* createSchemaSql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  type INTEGER NOT NULL CHECK (type IN (1, 2, 3)),"
    "  value NOT NULL"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1465012294;"  // 'WRPF'
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(SqliteStoreBackend::applicationId == 1465012294);
static_assert(SqliteStoreBackend::schemaVersion == 1);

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

// Judges an existing file by its 100-byte header before SQLite opens it: SQLite would roll back a
// hot journal or checkpoint a WAL of a file that is not ours, and both are writes. Returns why
// the file is refused, or "" when SQLite may open it (a zero-length file is a new store).
std::string HeaderProblem(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string("cannot be read: ") + std::strerror(errno);
  std::array<unsigned char, 100> header{};
  in.read(reinterpret_cast<char*>(header.data()), header.size());
  const auto size = in.gcount();
  if (size == 0) return {};
  static constexpr char magic[] = "SQLite format 3";  // and its terminating NUL: 16 bytes
  if (size < static_cast<std::streamsize>(header.size()) ||
      std::memcmp(header.data(), magic, sizeof magic) != 0) {
    return std::string("not a SQLite database") + untouched;
  }
  return IdentityProblem(BigEndian32(header.data() + 68),
                         static_cast<std::int32_t>(BigEndian32(header.data() + 60)));
}

// The reason to give when reading an existing file fails at open.
std::string ReadProblem(sqlite3* db) {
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

}  // namespace

SqliteStoreBackend::SqliteStoreBackend(fs::path path) : file(std::move(path)) {
  Open();
  Validate();

  // Only now, with the file known to be ours, may anything be written to it.
  if (Query("PRAGMA journal_mode = WAL") != "wal") {
    throw StoreError(file, "cannot switch to WAL journal mode (the file system may not support it)");
  }
  Query("PRAGMA synchronous = NORMAL");
  // Another process writing the same profile must not stall a frame: the commit fails with
  // SQLITE_BUSY, its changes stay pending, and the next frame tries again.
  sqlite3_busy_timeout(db.get(), 0);

  begin = Prepare("BEGIN IMMEDIATE");
  commit = Prepare("COMMIT");
  rollback = Prepare("ROLLBACK");
  upsert = Prepare(
      "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
  remove = Prepare("DELETE FROM prefs WHERE key = ?1");
  removeAll = Prepare("DELETE FROM prefs");
  selectAll = Prepare("SELECT key, type, value FROM prefs");
}

SqliteStoreBackend::~SqliteStoreBackend() = default;

void SqliteStoreBackend::Open() {
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) throw StoreError(file, std::string("not a regular file") + untouched);
    if (std::string problem = HeaderProblem(file); !problem.empty()) throw StoreError(file, problem);
  } else if (const fs::path folder = file.parent_path(); !folder.empty()) {
    fs::create_directories(folder, ec);
    if (ec) throw StoreError(file, "cannot create the folder " + folder.string() + ": " + ec.message());
  }

  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(file.string().c_str(), &handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  db = Connection(handle, &sqlite3_close_v2);  // a failed open still hands out a handle to close
  if (rc != SQLITE_OK) throw StoreError(file, std::string("cannot be opened: ") + sqlite3_errmsg(handle));
  sqlite3_extended_result_codes(handle, 1);
  // Creating the store can meet another process doing the same; waiting a moment is fine at open.
  sqlite3_busy_timeout(handle, 1000);
  if (sqlite3_db_readonly(handle, "main") == 1) throw StoreError(file, "cannot be written (read-only)");
}

void SqliteStoreBackend::Validate() {
  const auto pageCount = QueryInt("PRAGMA page_count");
  if (pageCount == 0) {
    CreateSchema();
    return;
  }
  // Checked again through SQLite: the header on disk may lag behind what the WAL holds.
  const auto appId = static_cast<std::uint32_t>(QueryInt("PRAGMA application_id"));
  const auto version = static_cast<std::int32_t>(QueryInt("PRAGMA user_version"));
  if (std::string problem = IdentityProblem(appId, version); !problem.empty()) {
    throw StoreError(file, problem);
  }

  Statement check = Prepare("PRAGMA quick_check(3)");
  std::string findings;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    std::istringstream lines(text != nullptr ? text : "");
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("***")) continue;  // "*** in database main ***" says nothing useful
      findings += (findings.empty() ? "" : "; ") + line;
    }
  }
  if (rc != SQLITE_DONE) throw StoreError(file, ReadProblem(db.get()));
  if (findings != "ok") throw StoreError(file, "corrupt (" + findings + ")" + untouched);

  const auto tables = QueryInt("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (tables != 1) {
    throw StoreError(file, std::string("not a usable warrior profile (no prefs table)") + untouched);
  }
}

void SqliteStoreBackend::CreateSchema() {
  // One transaction in the default rollback journal: a process killed while creating the store
  // leaves either an empty file (a new store next time) or a complete one, never a file that
  // looks foreign. WAL mode is switched on afterwards, since that switch writes the header alone.
  char* error = nullptr;
  if (sqlite3_exec(db.get(), createSchemaSql, nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error != nullptr ? error : sqlite3_errmsg(db.get());
    sqlite3_free(error);
    if (sqlite3_get_autocommit(db.get()) == 0) sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw StoreError(file, "cannot create the store: " + message);
  }
}

SqliteStoreBackend::Statement SqliteStoreBackend::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
    throw StoreError(file, ReadProblem(db.get()));
  }
  return {statement, &sqlite3_finalize};
}

std::string SqliteStoreBackend::Query(const char* sql) const {
  Statement statement = Prepare(sql);
  const int rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) throw StoreError(file, ReadProblem(db.get()));
  const auto* text =
      rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0)) : nullptr;
  return text != nullptr ? text : "";
}

std::int64_t SqliteStoreBackend::QueryInt(const char* sql) const {
  Statement statement = Prepare(sql);
  const int rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) throw StoreError(file, ReadProblem(db.get()));
  return sqlite3_column_int64(statement.get(), 0);
}

void SqliteStoreBackend::Run(sqlite3_stmt* statement) const {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    const std::string message = sqlite3_errmsg(db.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    throw std::runtime_error("profile " + file.string() + ": cannot save: " + message);
  }
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

std::vector<StoreBackend::Entry> SqliteStoreBackend::Load() {
  sqlite3_stmt* const select = selectAll.get();
  std::vector<Entry> entries;
  auto corrupt = [&](const std::string& key, const char* what) {
    sqlite3_reset(select);
    return StoreError(file, "corrupt (entry \"" + key + "\" " + what + ")" + untouched);
  };
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    if (sqlite3_column_type(select, 0) != SQLITE_TEXT) throw corrupt("?", "has a key that is not text");
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    const int storage = sqlite3_column_type(select, 2);
    const std::int64_t number = sqlite3_column_int64(select, 2);
    switch (sqlite3_column_int64(select, 1)) {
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
      case static_cast<std::int64_t>(StoreValue::Type::String): {
        if (storage != SQLITE_TEXT) throw corrupt(key, "is not text");
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
        entries.emplace_back(
            std::move(key),
            StoreValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 2)))));
        break;
      }
      default:
        throw corrupt(key, "has an unknown type");
    }
  }
  sqlite3_reset(select);
  if (rc != SQLITE_DONE) throw StoreError(file, ReadProblem(db.get()));
  return entries;
}

void SqliteStoreBackend::Apply(const Changes& changes) {
  // SQLite would go on writing to a deleted file's inode and lose every frame without a word.
  int moved = 0;
  if (sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0) {
    throw std::runtime_error("profile " + file.string() + ": cannot save: the file was moved or deleted");
  }

  auto bindText = [](sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  };
  Run(begin.get());
  try {
    if (changes.deleteAllFirst) Run(removeAll.get());
    for (const std::string& key : changes.deletes) {
      bindText(remove.get(), 1, key);
      Run(remove.get());
    }
    for (const auto& [key, value] : changes.upserts) {
      bindText(upsert.get(), 1, key);
      sqlite3_bind_int(upsert.get(), 2, static_cast<int>(value.GetType()));
      if (const std::int32_t* i = value.AsInt()) {
        sqlite3_bind_int64(upsert.get(), 3, *i);
      } else if (const float* f = value.AsFloat()) {
        sqlite3_bind_int64(upsert.get(), 3, std::bit_cast<std::uint32_t>(*f));
      } else {
        bindText(upsert.get(), 3, *value.AsString());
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

std::string SqliteStoreBackend::Describe() const { return "SQLite profile " + file.string(); }

}  // namespace engine
