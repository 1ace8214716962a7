#include "engine/settings_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/logger.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* file_name = "settings.sqlite3";
constexpr const char* create_sql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK(kind IN "
    "('int','float','string')), value NOT NULL)";

const char* kind_name(const settings_store::value& v) {
  switch (v.index()) {
    case 0:
      return "int";
    case 1:
      return "float";
    default:
      return "string";
  }
}

bool is_busy(int rc) {
  return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

// Only these say the bytes are not a database of ours; every other failure is about reaching the file.
bool is_damage(int rc) {
  return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
}

std::string errno_text(int number) {
  return std::strerror(number);
}

// A cause a player can act on, naming the directory when the directory is at fault.
struct failure_cause {
  std::string text;
  save_trouble trouble;
};

failure_cause describe_failure(const fs::path& file, int rc, int sys_errno, const std::string& message) {
  const fs::path dir = file.parent_path();
  using kind = save_trouble_kind;
  if ((rc & 0xff) == SQLITE_FULL || sys_errno == ENOSPC || sys_errno == EDQUOT) {
    return {"the disk holding " + dir.string() + " is full", {kind::disk_full, dir}};
  }
  if (sys_errno == EFBIG) {
    return {"the file size limit stops writing " + file.string(), {kind::file_too_large, file}};
  }
  if (is_busy(rc)) {
    return {file.string() + " is in use by another program", {kind::file_in_use, file}};
  }
  std::error_code ec;
  if (const fs::file_status status = fs::status(dir, ec); status.type() != fs::file_type::directory) {
    const bool missing = status.type() == fs::file_type::not_found;
    return {"the data dir " + dir.string() + (missing ? " is missing" : " is not a directory"),
            {missing ? kind::data_dir_missing : kind::data_dir_not_folder, dir}};
  }
  struct statvfs volume {};
  if (::statvfs(dir.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0) {
    return {"the data dir " + dir.string() + " is on a read-only file system",
            {kind::data_dir_read_only, dir}};
  }
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    return {"the data dir " + dir.string() + " is not writable (" + errno_text(errno) + ")",
            {kind::data_dir_not_writable, dir}};
  }
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && ::access(file.c_str(), R_OK | W_OK) != 0) {
    return {file.string() + " is not writable (" + errno_text(errno) + ")", {kind::file_not_writable, file}};
  }
  return {file.string() + ": " + (sys_errno != 0 ? errno_text(sys_errno) : message),
          {kind::write_failed, file}};
}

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

fs::path with_suffix(const fs::path& file, const char* suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

bool exists_quietly(const fs::path& p) {
  std::error_code ec;
  return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

// Renames file and its -wal/-shm companions to "<file>.corrupt-<UTC time>[-n]", keeping the companions'
// suffixes so that the set-aside copy still opens with its log. Returns the new name of file, or nullopt
// with error set when something could not be moved (a -wal left behind would be replayed into the next
// file, so that counts as a failure too).
std::optional<fs::path> set_aside(const fs::path& file, std::string& error) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = file.string() + ".corrupt-" + stamp.data();

  fs::path aside;
  for (int n = 1;; ++n) {
    aside = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (!exists_quietly(aside) && !exists_quietly(with_suffix(aside, "-wal")) &&
        !exists_quietly(with_suffix(aside, "-shm"))) {
      break;
    }
    if (n > 10000) {
      error = "no free name next to " + file.string();
      return std::nullopt;
    }
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = with_suffix(file, suffix);
    if (!exists_quietly(from)) {
      continue;
    }
    std::error_code ec;
    fs::rename(from, with_suffix(aside, suffix), ec);
    if (ec) {
      error = "cannot rename " + from.string() + ": " + ec.message();
      return std::nullopt;
    }
  }
  return aside;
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

// Binds the key to ?1, the kind to ?2 and the value to ?3; key and value must outlive the step.
void bind_entry(sqlite3_stmt* stmt, const std::string& key, const settings_store::value& v) {
  sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_text(stmt, 2, kind_name(v), -1, SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&v)) {
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&v)) {
    if (std::isnan(*f)) {
      // SQLite turns a NaN REAL into NULL; keep its exact bits as a blob instead.
      const auto bits = std::bit_cast<std::uint32_t>(*f);
      sqlite3_bind_blob(stmt, 3, &bits, sizeof bits, SQLITE_TRANSIENT);
    } else {
      sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
    }
  } else {
    const std::string& text = std::get<std::string>(v);
    sqlite3_bind_text64(stmt, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
}

// Per kind, in the enum's order: its name and whether its place is the data dir.
struct trouble_row {
  std::string_view name;
  bool names_dir;
};
constexpr std::array<trouble_row, 13> trouble_rows = {{
    {"none", false},
    {"data_dir_not_created", true},
    {"data_dir_missing", true},
    {"data_dir_not_folder", true},
    {"data_dir_not_writable", true},
    {"data_dir_read_only", true},
    {"disk_full", true},
    {"file_in_use", false},
    {"file_not_writable", false},
    {"file_too_large", false},
    {"file_unusable", false},
    {"leftover_log", false},
    {"write_failed", false},
}};
static_assert(trouble_rows.size() == static_cast<std::size_t>(save_trouble_kind::write_failed) + 1);

const trouble_row& trouble_row_of(save_trouble_kind kind) {
  const auto index = static_cast<std::size_t>(kind);
  return trouble_rows[index < trouble_rows.size() ? index : 0];
}

}  // namespace

std::string_view save_trouble_name(save_trouble_kind kind) {
  return trouble_row_of(kind).name;
}

bool save_trouble_names_dir(save_trouble_kind kind) {
  return trouble_row_of(kind).names_dir;
}

struct settings_store::database {
  sqlite3* handle = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  sqlite3_stmt* update_row = nullptr;
  sqlite3_stmt* update = nullptr;
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* remove_all = nullptr;
  // The file as it was opened; a different inode (or none) means it was deleted or replaced under us.
  dev_t device = 0;
  ino_t inode = 0;

  struct open_result {
    std::unique_ptr<database> db;
    std::string error;
    // The primary result and the system's errno behind a failure.
    int rc = SQLITE_OK;
    int sys_errno = 0;
    // Not a database of ours: the only case in which a file is set aside.
    bool damaged = false;
    // Every entry was read before the failure (the file can be read but not written).
    bool loaded = false;
  };

  database() = default;
  database(const database&) = delete;
  database& operator=(const database&) = delete;
  ~database() {
    for (sqlite3_stmt* stmt : {begin, commit, rollback, update_row, update, insert, remove, remove_all}) {
      sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(handle);
  }

  std::string message() const { return handle != nullptr ? sqlite3_errmsg(handle) : "out of memory"; }

  // The statements most saves never run are prepared when first needed; null when that fails.
  sqlite3_stmt* update_stmt() {
    return prepared(update, "UPDATE prefs SET kind = ?2, value = ?3 WHERE key = ?1");
  }
  sqlite3_stmt* insert_stmt() {
    return prepared(insert, "INSERT OR IGNORE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  }
  sqlite3_stmt* remove_stmt() { return prepared(remove, "DELETE FROM prefs WHERE key = ?1"); }
  sqlite3_stmt* remove_all_stmt() { return prepared(remove_all, "DELETE FROM prefs"); }

  sqlite3_stmt* prepared(sqlite3_stmt*& stmt, const char* sql) {
    if (stmt == nullptr) {
      sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    }
    return stmt;
  }

  bool still_there(const fs::path& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
  }

  // Opens path, checks it is a sound store file and reads its entries into loaded. Nothing is written to
  // the file before it has passed its checks, so a rejected file keeps its bytes.
  static open_result open(const fs::path& path, entry_map& loaded) {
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
    // One thread owns a store, so the connection needs no mutex of its own.
    int rc = sqlite3_open_v2(path.c_str(), &db->handle,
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
    // may lose the last commits, and there is no fsync on the frame loop.
    sqlite3_exec(h, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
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

  // Returns why the prefs table does not have the expected columns, or "" when it does.
  static std::string check_columns(sqlite3* h, int& rc) {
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

  // Reads every row; a row that is not a valid entry is logged and skipped. Returns why the table could
  // not be read, or "".
  static std::string load(sqlite3* h, entry_map& loaded, int& rc) {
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
        logger::warning("settings: skipped the row \"" + printable(key) +
                        "\": its value does not fit kind \"" + printable(kind) + "\"");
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
};

settings_store::settings_store() = default;

settings_store::~settings_store() {
  close();
}

void settings_store::close() {
  flush_now();
  if (dirty_) {
    logger::error("settings: " + std::to_string(pending_.size() + (pending_delete_all_ ? 1 : 0)) +
                  " unsaved changes are lost");
    pending_.clear();
    pending_delete_all_ = false;
    dirty_ = false;
  }
  db_.reset();
}

std::unique_ptr<settings_store> settings_store::open(const std::filesystem::path& dir) {
  auto store = std::make_unique<settings_store>();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    logger::error("settings: cannot create " + dir.string() + ": " + ec.message() +
                  "; settings are kept in memory only");
    store->set_save_problem("cannot create the data dir " + dir.string() + " (" + ec.message() + ")",
                            {save_trouble_kind::data_dir_not_created, dir});
    return store;
  }
  const fs::path path = dir / file_name;
  if (const auto error = store->attach(path, true)) {
    logger::error("settings: " + error->detail + "; " + path.string() +
                  " is left as it is and settings are kept in memory only");
    store->set_save_problem(error->cause, error->trouble);
    if (store->can_retry_) {
      store->path_ = path;
    }
  }
  return store;
}

std::optional<settings_store::problem> settings_store::attach(const std::filesystem::path& path, bool load) {
  const bool existed = exists_quietly(path);
  if (!existed && exists_quietly(with_suffix(path, "-wal"))) {
    // A log without its database would be replayed into the new file.
    std::string error;
    if (const auto aside = set_aside(path, error)) {
      logger::warning("settings: moved a leftover " + path.string() + "-wal to " + aside->string() + "-wal");
    } else {
      return problem{"cannot move the leftover " + path.string() + "-wal",
                     "leftover " + path.string() + "-wal: " + error,
                     {save_trouble_kind::leftover_log, with_suffix(path, "-wal")}};
    }
  }

  entry_map loaded;
  database::open_result opened = database::open(path, loaded);
  if (!opened.db && (!opened.damaged || !existed)) {
    // Not the file's fault: it stays as it is. What could be read is still the player's game.
    failure_cause described = describe_failure(path, opened.rc, opened.sys_errno, opened.error);
    problem failure{described.text, described.text + " [" + opened.error + "]", std::move(described.trouble)};
    if (load && opened.loaded) {
      entries_ = std::move(loaded);
      pending_.clear();
      pending_delete_all_ = false;
      dirty_ = false;
    }
    // A file that was there but could not be read must not receive this run's changes: they would mix a
    // new game into the saved one. Anything else is tried again later.
    can_retry_ = !load || !existed || opened.loaded;
    return failure;
  }
  if (!opened.db) {
    std::string error;
    const auto aside = set_aside(path, error);
    if (!aside) {
      const std::string cause = path.string() + " is unusable and could not be moved aside";
      return problem{
          cause, cause + " (" + opened.error + "; " + error + ")", {save_trouble_kind::file_unusable, path}};
    }
    logger::error("settings: " + path.string() + " is unusable (" + opened.error + "); moved it to " +
                  aside->string() + " and started a new file");
    set_aside_file_ = *aside;
    loaded.clear();
    if (!load) {
      // The new file must hold everything, not only what changed since the last write.
      queue_full_rewrite();
    }
    opened = database::open(path, loaded);
    if (!opened.db) {
      failure_cause described = describe_failure(path, opened.rc, opened.sys_errno, opened.error);
      problem failure{described.text,
                      "cannot create a new file: " + described.text + " [" + opened.error + "]",
                      std::move(described.trouble)};
      can_retry_ = true;
      return failure;
    }
  }
  if (load) {
    entries_ = std::move(loaded);
    pending_.clear();
    pending_delete_all_ = false;
    dirty_ = false;
  }
  db_ = std::move(opened.db);
  path_ = path;
  return std::nullopt;
}

int settings_store::get_int(std::string_view key, int fallback) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) {
    return fallback;
  }
  if (const int* v = std::get_if<int>(&it->second.v)) {
    return *v;
  }
  warn_kind(key, it->second.v, "int");
  return fallback;
}

float settings_store::get_float(std::string_view key, float fallback) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) {
    return fallback;
  }
  if (const float* v = std::get_if<float>(&it->second.v)) {
    return *v;
  }
  warn_kind(key, it->second.v, "float");
  return fallback;
}

std::string settings_store::get_string(std::string_view key, std::string_view fallback) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) {
    return std::string(fallback);
  }
  if (const std::string* v = std::get_if<std::string>(&it->second.v)) {
    return *v;
  }
  warn_kind(key, it->second.v, "string");
  return std::string(fallback);
}

void settings_store::warn_kind(std::string_view key, const value& held, const char* wanted) const {
  // Once per key: a read in a loop must not flood the log.
  if (warned_keys_.insert(std::string(key)).second) {
    logger::warning("settings: \"" + std::string(key) + "\" holds " + (held.index() == 0 ? "an " : "a ") +
                    kind_name(held) + ", read as " + wanted + "; using the default");
  }
}

// Most of a whole save writes back what is held already: the setters compare before copying anything.
template <typename T>
bool settings_store::holds(entry_map::const_iterator it, const T& v) const {
  if (it == entries_.end()) {
    return false;
  }
  if constexpr (std::is_same_v<T, float>) {
    // Bitwise, so that -0 replaces 0 and a NaN equals itself.
    const float* held = std::get_if<float>(&it->second.v);
    return held != nullptr && std::bit_cast<std::uint32_t>(*held) == std::bit_cast<std::uint32_t>(v);
  } else if constexpr (std::is_same_v<T, std::string_view>) {
    const std::string* held = std::get_if<std::string>(&it->second.v);
    return held != nullptr && *held == v;
  } else {
    const T* held = std::get_if<T>(&it->second.v);
    return held != nullptr && *held == v;
  }
}

void settings_store::set_int(std::string_view key, int v) {
  if (const auto it = entries_.find(key); !holds(entry_map::const_iterator(it), v)) {
    put(it, key, v);
  }
}
void settings_store::set_float(std::string_view key, float v) {
  if (const auto it = entries_.find(key); !holds(entry_map::const_iterator(it), v)) {
    put(it, key, v);
  }
}
void settings_store::set_string(std::string_view key, std::string_view v) {
  if (const auto it = entries_.find(key); !holds(entry_map::const_iterator(it), v)) {
    put(it, key, std::string(v));
  }
}

void settings_store::put(entry_map::iterator it, std::string_view key, value v) {
  if (it != entries_.end()) {
    it->second.v = std::move(v);
  } else {
    it = entries_.emplace(std::string(key), entry{std::move(v)}).first;
  }
  if (const auto p = pending_.find(key); p != pending_.end()) {
    p->second = &it->second;
  } else {
    pending_.emplace(std::string(key), &it->second);
  }
  dirty_ = true;
}

bool settings_store::has_key(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

const settings_store::value* settings_store::find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second.v;
}

void settings_store::delete_key(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) {
    return;
  }
  entries_.erase(it);
  if (const auto p = pending_.find(key); p != pending_.end()) {
    p->second = nullptr;
  } else {
    pending_.emplace(std::string(key), nullptr);
  }
  dirty_ = true;
}

void settings_store::delete_all() {
  if (entries_.empty()) {
    return;
  }
  entries_.clear();
  pending_.clear();
  pending_delete_all_ = true;
  dirty_ = true;
}

void settings_store::queue_full_rewrite() {
  pending_.clear();
  for (auto& [key, e] : entries_) {
    // A new file numbers its rows anew.
    e.row = 0;
    pending_.emplace(key, &e);
  }
  pending_delete_all_ = true;
  dirty_ = true;
}

void settings_store::commit_if_dirty() {
  if (dirty_ && (path_.empty() || std::chrono::steady_clock::now() >= next_try_)) {
    flush_now();
  }
}

settings_store::flush_hold::~flush_hold() {
  store_.holding_flushes_ = outer_;
  if (!outer_ && std::exchange(store_.flush_asked_, false)) {
    store_.flush_now();
  }
}

void settings_store::flush() {
  if (holding_flushes_) {
    flush_asked_ = flush_asked_ || dirty_;
    return;
  }
  flush_now();
}

void settings_store::flush_now() {
  flush_asked_ = false;
  if (!dirty_) {
    return;
  }
  if (path_.empty()) {
    // Memory only: memory is all there is.
    pending_.clear();
    pending_delete_all_ = false;
    dirty_ = false;
    return;
  }
  if (db_ && !db_->still_there(path_)) {
    // Writes would go on into a deleted file and be lost at exit.
    logger::error("settings: " + path_.string() + " disappeared; writing a new file");
    db_.reset();
    queue_full_rewrite();
  }
  if (!db_) {
    if (const auto error = attach(path_, false)) {
      flush_failed(*error);
      return;
    }
  }
  if (const auto error = write_pending()) {
    flush_failed(*error);
    return;
  }
  if (failed_flushes_ > 0 || !save_problem_.empty()) {
    logger::info("settings: saved again to " + path_.string() + " after " + std::to_string(failed_flushes_) +
                 " failed attempts");
    failed_flushes_ = 0;
  }
  set_save_problem("", {});
  pending_.clear();
  pending_delete_all_ = false;
  dirty_ = false;
}

void settings_store::flush_failed(const problem& error) {
  if (failed_flushes_ == 0 && save_problem_.empty()) {
    logger::error("settings: could not save " + path_.string() + " (" + error.detail + "); keeping " +
                  std::to_string(pending_.size()) + " changes to retry");
  }
  ++failed_flushes_;
  // A file that cannot be opened costs a check each try, and a full disk a rolled-back transaction: the
  // end of a frame waits a while before the next one.
  next_try_ = std::chrono::steady_clock::now() + retry_pause;
  set_save_problem(error.cause, error.trouble);
}

void settings_store::set_save_problem(std::string cause, save_trouble trouble) {
  save_problem_ = std::move(cause);
  trouble_ = std::move(trouble);
}

std::optional<settings_store::problem> settings_store::write_pending() {
  database& db = *db_;
  std::string error;
  int error_rc = SQLITE_OK;
  int error_errno = 0;
  const auto run = [&](sqlite3_stmt* stmt) {
    if (stmt == nullptr) {
      // It could not be prepared.
      if (error.empty()) {
        error = db.message();
        error_rc = sqlite3_errcode(db.handle);
        error_errno = sqlite3_system_errno(db.handle);
      }
      return false;
    }
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE && error.empty()) {
      error = db.message();
      error_rc = rc;
      error_errno = sqlite3_system_errno(db.handle);
    }
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
  };

  const auto failure = [&] {
    if (error.empty()) {
      error = "unknown error";
    }
    failure_cause cause = describe_failure(path_, error_rc, error_errno, error);
    return problem{cause.text, cause.text + " [" + error + "]", std::move(cause.trouble)};
  };
  if (!run(db.begin)) {
    return failure();
  }
  bool ok = !pending_delete_all_ || run(db.remove_all_stmt());
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const std::string& key = it->first;
    if (!it->second) {
      sqlite3_stmt* const remove = db.remove_stmt();
      if (remove != nullptr) {
        sqlite3_bind_text64(remove, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
      ok = run(remove);
      continue;
    }
    entry& e = *it->second;
    const auto wrote = [&](sqlite3_stmt* stmt) {
      if (stmt != nullptr) {
        bind_entry(stmt, key, e.v);
      }
      ok = run(stmt);
      return !ok || sqlite3_changes(db.handle) > 0;
    };
    bool inserted = false;
    if (e.row != 0) {
      sqlite3_bind_int64(db.update_row, 4, e.row);
      if (wrote(db.update_row)) {
        continue;
      }
      // A stale row number: the key may still have a row of its own.
      inserted = !wrote(db.update_stmt()) && wrote(db.insert_stmt());
    } else if (!(inserted = wrote(db.insert_stmt()))) {
      wrote(db.update_stmt());
    }
    if (inserted && ok) {
      e.row = sqlite3_last_insert_rowid(db.handle);
    }
  }
  if (ok && run(db.commit)) {
    return std::nullopt;
  }
  if (sqlite3_get_autocommit(db.handle) == 0) {
    run(db.rollback);
  }
  return failure();
}

}  // namespace engine
