#include "engine/settings_database.h"

#include <sys/stat.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "engine/logger.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using settings_file::exists_quietly;
using settings_file::is_damage;

constexpr const char* create_sql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK(kind IN "
    "('int','float','string')), value NOT NULL)";

// A key as the log shows it: text as it is, other bytes escaped.
std::string printable(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      std::array<char, 8> hex{};
      std::snprintf(hex.data(), hex.size(), "\\x%02x", u);
      out += hex.data();
    } else {
      out += c;
    }
  }
  return out;
}

// A statement that lives for one scope.
class query {
 public:
  query(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~query() { sqlite3_finalize(stmt_); }
  query(const query&) = delete;
  query& operator=(const query&) = delete;

  bool prepared() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
  int rc() const { return rc_; }
  // SQLITE_ROW, SQLITE_DONE or an error code (kept in rc()).
  int step() {
    rc_ = sqlite3_step(stmt_);
    return rc_;
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// The column's text in the statement's own memory, valid until the next step.
std::string_view column_view(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  const int bytes = sqlite3_column_bytes(stmt, column);
  return text == nullptr ? std::string_view() : std::string_view(text, static_cast<std::size_t>(bytes));
}

std::string column_text(sqlite3_stmt* stmt, int column) {
  return std::string(column_view(stmt, column));
}

// The path as a file: URI's path, every byte but the plain ones percent-encoded ("?" and "#" would end it).
std::string uri_path(const fs::path& path) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path.string()) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '/' || u == '-' ||
        u == '_' || u == '.' || u == '~') {
      out += c;
    } else {
      out += '%';
      out += digits[u >> 4];
      out += digits[u & 15];
    }
  }
  return out;
}

}  // namespace

settings_store::database::open_result settings_store::database::open(const fs::path& path,
                                                                     entry_map& loaded) {
  open_result result = open_as(path, loaded, false);
  const int code = result.rc & 0xff;
  if (result.db || result.loaded || result.damaged || (code != SQLITE_CANTOPEN && code != SQLITE_READONLY) ||
      !exists_quietly(path) || has_unread_log(path)) {
    return result;
  }
  // A WAL file on a read-only disk (or in a folder that takes no new file) cannot make its -shm, so it
  // is read as a file that nothing changes. Its save is the player's game even though it cannot take a
  // new one; the first failure still says why.
  entry_map read;
  open_result unchanged = open_as(path, read, true);
  if (unchanged.damaged) {
    return unchanged;
  }
  if (unchanged.loaded) {
    loaded = std::move(read);
    result.loaded = true;
    result.error = "read without a -shm, which cannot be made (" + result.error + ")";
  }
  return result;
}

bool settings_store::database::has_unread_log(const fs::path& path) {
  // The log's commits are only read through the -shm; without it an unchanged read would miss them.
  std::error_code ec;
  const std::uintmax_t log_bytes = fs::file_size(settings_file::with_suffix(path, "-wal"), ec);
  return !ec && log_bytes > 0;
}

settings_store::database::open_result settings_store::database::open_as(const fs::path& path,
                                                                        entry_map& loaded, bool unchanged) {
  open_result result;
  auto db = std::make_unique<database>();
  const auto fail = [&](const std::string& what, int rc) {
    result.error = what + ": " + db->message();
    result.rc = rc;
    result.sys_errno = db->handle != nullptr ? sqlite3_system_errno(db->handle) : 0;
    result.damaged = is_damage(rc);
    return std::move(result);
  };
  const auto reject = [&](std::string why) {
    result.error = std::move(why);
    result.damaged = true;
    return std::move(result);
  };

  // SQLite's memory statistics take a global mutex on every allocation; nothing reads them. This must
  // come before SQLite starts, so it is done once, before the first open.
  static const bool configured = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)configured;
  // One thread owns a store, so the connection needs no mutex of its own. An unchanged file is opened
  // immutable: no lock, no -shm, and no write of any kind.
  int rc = unchanged
               ? sqlite3_open_v2(("file:" + uri_path(path) + "?immutable=1").c_str(), &db->handle,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr)
               : sqlite3_open_v2(path.c_str(), &db->handle,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    return fail("cannot open", rc);
  }
  sqlite3* const h = db->handle;
  sqlite3_extended_result_codes(h, 1);
  sqlite3_busy_timeout(h, 1000);
  // A file that fails its checks must be set aside unchanged, so no checkpoint when closing it.
  sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
#ifdef SQLITE_DBCONFIG_DEFENSIVE
  sqlite3_db_config(h, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
#endif
#ifdef SQLITE_DBCONFIG_TRUSTED_SCHEMA
  sqlite3_db_config(h, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
#endif

  // The kind CHECK builds a temporary index for its IN list for every row it tests: in the integrity
  // check that was most of the cost of opening the store, and it made a 200-key commit cost
  // milliseconds. So it is off for the connection. Our writes only use kind_name(), and loading tests
  // each row's kind and skips a bad row, which costs that row only. The integrity check still walks
  // every page and compares the key index with the table.
  sqlite3_exec(h, "PRAGMA ignore_check_constraints=ON", nullptr, nullptr, nullptr);
  {
    query check(h, "PRAGMA integrity_check(1)");
    if (!check.prepared()) {
      return fail("unreadable", check.rc());
    }
    rc = check.step();
    if (rc != SQLITE_ROW) {
      return fail("integrity check failed", rc);
    }
    const std::string verdict = column_text(check.get(), 0);
    if (verdict != "ok") {
      return reject("integrity check failed: " + verdict);
    }
  }

  // Other tables and indexes are left alone; only prefs must be ours. A file with tables but no prefs
  // belongs to something else.
  bool has_table = false;
  std::string other_table;
  {
    query objects(h, "SELECT type, name FROM sqlite_master");
    if (!objects.prepared()) {
      return fail("unreadable schema", objects.rc());
    }
    while ((rc = objects.step()) == SQLITE_ROW) {
      const std::string type = column_text(objects.get(), 0);
      const std::string name = column_text(objects.get(), 1);
      if (type == "table" && name == "prefs") {
        has_table = true;
      } else if (type == "table" && other_table.empty()) {
        other_table = name;
      }
    }
    if (rc != SQLITE_DONE) {
      return fail("unreadable schema", rc);
    }
  }
  if (!has_table && !other_table.empty()) {
    return reject("wrong schema: no prefs table beside table \"" + other_table + "\"");
  }

  if (has_table) {
    if (std::string why = check_columns(h, rc); !why.empty()) {
      if (rc != SQLITE_OK) {
        return fail(why, rc);
      }
      return reject(why);
    }
    if (std::string why = load(h, loaded, rc); !why.empty()) {
      loaded.clear();
      return fail(why, rc);
    }
  }
  result.loaded = true;
  if (unchanged || sqlite3_db_readonly(h, "main") == 1) {
    // Read, but it takes no save (a read-only disk that still holds its -shm, a file without write
    // permission): the store keeps its entries in memory.
    result.error = "the file can only be read";
    result.rc = SQLITE_READONLY;
    return result;
  }

  // The file is sound (or new and empty): from here on it may be changed.
  {
    query wal(h, "PRAGMA journal_mode=WAL");
    if (!wal.prepared() || wal.step() != SQLITE_ROW) {
      return fail("cannot switch to WAL", wal.rc());
    }
    if (column_text(wal.get(), 0) != "wal") {
      logger::warning("settings: " + path.string() + " stays in journal mode " + column_text(wal.get(), 0));
    }
  }
  // WAL with NORMAL never tears a commit; a killed process loses nothing committed. Only a power cut
  // may lose the last commits, and a commit does no fsync.
  sqlite3_exec(h, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  // The store copies the log into the file itself (settings_store::checkpoint), in place of SQLite's
  // copy at 1000 pages; the hook tells it the log's length after each commit.
  sqlite3_wal_hook(
      h,
      [](void* owner, sqlite3*, const char*, int pages) {
        static_cast<database*>(owner)->log_pages = pages;
        return SQLITE_OK;
      },
      db.get());
  if (!has_table) {
    rc = sqlite3_exec(h, create_sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      return fail("cannot create the table", rc);
    }
  }

  const std::pair<sqlite3_stmt**, const char*> statements[] = {
      {&db->begin, "BEGIN IMMEDIATE"},
      {&db->commit, "COMMIT"},
      {&db->rollback, "ROLLBACK"},
      // A known row is updated in place; the key check keeps a stale row number harmless. A key with
      // no row number is inserted, and one whose row is there after all (loading skipped it) is
      // updated by key (update_stmt). Cheaper than an upsert, whose conflict path needs a statement
      // journal for every row.
      {&db->update_row, "UPDATE prefs SET kind = ?2, value = ?3 WHERE rowid = ?4 AND key = ?1"},
  };
  for (const auto& [stmt, sql] : statements) {
    rc = sqlite3_prepare_v3(h, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc != SQLITE_OK) {
      return fail("cannot prepare statements", rc);
    }
  }

  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    db->device = st.st_dev;
    db->inode = st.st_ino;
  }
  sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  result.db = std::move(db);
  return result;
}

std::string settings_store::database::check_columns(sqlite3* h, int& rc) {
  struct column {
    const char* name;
    const char* type;
    int pk;
  };
  static constexpr column expected[] = {{"key", "TEXT", 1}, {"kind", "TEXT", 0}, {"value", "", 0}};
  query info(h, "PRAGMA table_info(prefs)");
  rc = info.rc();
  if (!info.prepared()) {
    return "unreadable schema";
  }
  std::size_t n = 0;
  while ((rc = info.step()) == SQLITE_ROW) {
    sqlite3_stmt* s = info.get();
    const std::string name = column_text(s, 1);
    if (n >= std::size(expected)) {
      rc = SQLITE_OK;
      return "wrong schema: extra column \"" + printable(name) + "\"";
    }
    // NOT NULL is not required: a hand-made or older table may lack it, and loading skips a row with
    // a NULL as any other bad row.
    const column& want = expected[n];
    const std::string type = column_text(s, 2);
    rc = SQLITE_OK;
    if (name != want.name) {
      return "wrong schema: column " + std::to_string(n + 1) + " is \"" + printable(name) + "\" where \"" +
             want.name + "\" belongs";
    }
    if (sqlite3_stricmp(type.c_str(), want.type) != 0) {
      return "wrong schema: column \"" + name + "\" has type \"" + printable(type) + "\" where " +
             (*want.type == '\0' ? std::string("none") : "\"" + std::string(want.type) + "\"") + " belongs";
    }
    if ((sqlite3_column_int(s, 5) != 0) != (want.pk != 0)) {
      return "wrong schema: column \"" + name + "\" " +
             (want.pk != 0 ? "is not the primary key" : "is part of the primary key");
    }
    ++n;
  }
  if (rc != SQLITE_DONE) {
    return "unreadable schema";
  }
  rc = SQLITE_OK;
  if (n != std::size(expected)) {
    return "wrong schema: prefs has " + std::to_string(n) + " columns";
  }
  return "";
}

std::string settings_store::database::load(sqlite3* h, entry_map& loaded, int& rc) {
  query rows(h, "SELECT key, kind, value, rowid FROM prefs");
  rc = rows.rc();
  if (!rows.prepared()) {
    return "unreadable prefs";
  }
  while ((rc = rows.step()) == SQLITE_ROW) {
    sqlite3_stmt* s = rows.get();
    // Types first: reading a column as text converts it.
    const bool text_fields =
        sqlite3_column_type(s, 0) == SQLITE_TEXT && sqlite3_column_type(s, 1) == SQLITE_TEXT;
    std::string key = column_text(s, 0);
    const std::string_view kind = column_view(s, 1);
    if (!text_fields) {
      logger::warning("settings: skipped a row whose key or kind is not text (key \"" + printable(key) +
                      "\")");
      continue;
    }
    if (kind != "int" && kind != "float" && kind != "string") {
      logger::warning("settings: skipped the row \"" + printable(key) + "\": its kind \"" + printable(kind) +
                      "\" is none of int, float and string");
      continue;
    }
    const int type = sqlite3_column_type(s, 2);
    std::optional<value> v;
    if (kind == "int" && type == SQLITE_INTEGER) {
      const sqlite3_int64 i = sqlite3_column_int64(s, 2);
      if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
        v = static_cast<int>(i);
      }
    } else if (kind == "float" && type == SQLITE_FLOAT) {
      const double d = sqlite3_column_double(s, 2);
      if (!std::isfinite(d) || std::fabs(d) <= static_cast<double>(FLT_MAX)) {
        v = static_cast<float>(d);
      }
    } else if (kind == "float" && type == SQLITE_BLOB && sqlite3_column_bytes(s, 2) == 4) {
      // A NaN, which SQLite cannot hold as REAL.
      std::uint32_t bits = 0;
      std::memcpy(&bits, sqlite3_column_blob(s, 2), sizeof bits);
      v = std::bit_cast<float>(bits);
    } else if (kind == "string" && type == SQLITE_TEXT) {
      v = column_text(s, 2);
    }
    if (!v) {
      logger::warning("settings: skipped the row \"" + printable(key) + "\": its value does not fit kind \"" +
                      printable(kind) + "\"");
      continue;
    }
    loaded.insert_or_assign(std::move(key), entry{std::move(*v), sqlite3_column_int64(s, 3)});
  }
  if (rc != SQLITE_DONE) {
    return "unreadable prefs";
  }
  rc = SQLITE_OK;
  return "";
}

}  // namespace engine
