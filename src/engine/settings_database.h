#pragma once

// The store's SQLite file: opening and checking it, reading its rows, and the statements a save runs.
// Private to the settings store.

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/settings_store.h"

namespace engine {

namespace settings_file {

inline std::filesystem::path with_suffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path p = file;
  p += suffix;
  return p;
}

inline bool exists_quietly(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found && !ec;
}

// Only these say the bytes are not a database of ours; every other failure is about reaching the file.
inline bool is_damage(int rc) {
  return (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT;
}

}  // namespace settings_file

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
  // Pages in the write-ahead log after the last commit.
  int log_pages = 0;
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

  bool still_there(const std::filesystem::path& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && st.st_dev == device && st.st_ino == inode;
  }

  // Opens path, checks it is a sound store file and reads its entries into loaded. Nothing is written to
  // the file before it has passed its checks, so a rejected file keeps its bytes.
  // A file that can be read but not written (a read-only disk) gives loaded and no db.
  static open_result open(const std::filesystem::path& path, entry_map& loaded);
  // The same, once: for writing, or with unchanged as an immutable file that is only read.
  static open_result open_as(const std::filesystem::path& path, entry_map& loaded, bool unchanged);
  // Whether path has a -wal with commits in it.
  static bool has_unread_log(const std::filesystem::path& path);
  // Returns why the prefs table does not have the expected columns, or "" when it does.
  static std::string check_columns(sqlite3* h, int& rc);
  // Reads every row; a row that is not a valid entry is logged and skipped. Returns why the table could
  // not be read, or "".
  static std::string load(sqlite3* h, entry_map& loaded, int& rc);
};

}  // namespace engine
