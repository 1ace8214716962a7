/*
 * Keeps typed entries in memory and carries changes to a SQLite file. Reads look only at entries_;
 * an accepted set or deletion changes entries_, queues the key in pending_ and raises dirty_. A
 * flush writes the queue in one transaction, and a failed write keeps it for a later try. The file
 * is opened through attach, both at the start and when a flush finds no open database; it may move
 * a damaged file aside or report a problem. An empty path_ means memory only, and a flush then
 * just drops the queue.
 */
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
#include "engine/settings_database.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using settings_file::exists_quietly;
using settings_file::is_damage;
using settings_file::with_suffix;

constexpr const char* file_name = "settings.sqlite3";
// The switch follows the order of the alternatives in the variant. bind_entry stores these names
// in the file as the kind, so they are data as well as log text.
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

// SQLite's extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY. Without the mask such codes would not match.
bool is_busy(int rc) {
  return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

std::string errno_text(int number) {
  return std::strerror(number);
}

// A cause a player can act on, naming the directory when the directory is at fault.
struct failure_cause {
  std::string text;
  save_trouble trouble;
};

// The first match wins, so the order matters: codes that already name the cause come first, then
// probes of the directory and the file. The probes look at the file system after the failure and
// so describe its state now.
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
  // The error_code overload keeps a failed lookup from throwing while an error is already being
  // reported.
  if (const fs::file_status status = fs::status(dir, ec); status.type() != fs::file_type::directory) {
    const bool missing = status.type() == fs::file_type::not_found;
    return {"the data dir " + dir.string() + (missing ? " is missing" : " is not a directory"),
            {missing ? kind::data_dir_missing : kind::data_dir_not_folder, dir}};
  }
  struct statvfs volume {};
  // This has to come before the access check, which also fails on a read-only mount and would
  // blame permissions instead.
  if (::statvfs(dir.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0) {
    return {"the data dir " + dir.string() + " is on a read-only file system",
            {kind::data_dir_read_only, dir}};
  }
  // Creating a file in a directory takes both write and search permission, and SQLite needs that
  // for its log files even when the database itself exists.
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    return {"the data dir " + dir.string() + " is not writable (" + errno_text(errno) + ")",
            {kind::data_dir_not_writable, dir}};
  }
  struct stat st {};
  // The stat comes first so that a file not created yet is not reported as one that lacks
  // permissions.
  if (::stat(file.c_str(), &st) == 0 && ::access(file.c_str(), R_OK | W_OK) != 0) {
    return {file.string() + " is not writable (" + errno_text(errno) + ")", {kind::file_not_writable, file}};
  }
  // Nothing more specific was found. The system's error text is preferred, and SQLite's message
  // serves when there was no errno.
  return {file.string() + ": " + (sys_errno != 0 ? errno_text(sys_errno) : message),
          {kind::write_failed, file}};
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
  // All three names must be free, because a rename replaces an existing target without asking. The
  // first try carries no number, so a second file set aside within the same second gets "-2".
  for (int n = 1;; ++n) {
    aside = n == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(n));
    if (!exists_quietly(aside) && !exists_quietly(with_suffix(aside, "-wal")) &&
        !exists_quietly(with_suffix(aside, "-shm"))) {
      break;
    }
    // Ends the search if names keep turning out taken; without it the loop has no bound.
    if (n > 10000) {
      error = "no free name next to " + file.string();
      return std::nullopt;
    }
  }
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::path from = with_suffix(file, suffix);
    // Members of the set that do not exist are skipped, which lets attach use this for a lone -wal
    // that has no database beside it.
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

// Binds the key to ?1, the kind to ?2 and the value to ?3; key and value must outlive the step.
void bind_entry(sqlite3_stmt* stmt, const std::string& key, const settings_store::value& v) {
  // SQLITE_STATIC makes SQLite read the caller's buffer during the step instead of copying it. The
  // explicit length keeps a zero byte inside a key from cutting it short.
  sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  sqlite3_bind_text(stmt, 2, kind_name(v), -1, SQLITE_STATIC);
  if (const int* i = std::get_if<int>(&v)) {
    sqlite3_bind_int(stmt, 3, *i);
  } else if (const float* f = std::get_if<float>(&v)) {
    if (std::isnan(*f)) {
      // SQLite turns a NaN REAL into NULL; keep its exact bits as a blob instead.
      const auto bits = std::bit_cast<std::uint32_t>(*f);
      // bits goes out of scope before the statement is stepped, so SQLite must take its own copy
      // here.
      sqlite3_bind_blob(stmt, 3, &bits, sizeof bits, SQLITE_TRANSIENT);
    } else {
      // Every float that is not NaN converts to double exactly, so widening loses nothing.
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
// The rows are found by the enum's number, so a kind inserted in the middle of the enum needs its
// row at the same place here.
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
// The last kind has number 12, so 13 rows are needed. This checks only the count, not the order,
// and a kind added after write_failed must be named here in its stead.
static_assert(trouble_rows.size() == static_cast<std::size_t>(save_trouble_kind::write_failed) + 1);

const trouble_row& trouble_row_of(save_trouble_kind kind) {
  const auto index = static_cast<std::size_t>(kind);
  // A number outside the table reads row 0, "none", instead of memory past the end.
  return trouble_rows[index < trouble_rows.size() ? index : 0];
}

}  // namespace

std::string_view save_trouble_name(save_trouble_kind kind) {
  return trouble_row_of(kind).name;
}

bool save_trouble_names_dir(save_trouble_kind kind) {
  return trouble_row_of(kind).names_dir;
}

settings_store::settings_store() = default;

settings_store::~settings_store() {
  close();
}

void settings_store::close() {
  flush_now();
  // Still dirty after the flush means that the write failed. Clearing the queue here also keeps
  // the destructor from reporting the same loss again after an explicit close.
  if (dirty_) {
    // A pending delete-all counts as one change: with two queued keys the log says 3.
    logger::error("settings: " + std::to_string(pending_.size() + (pending_delete_all_ ? 1 : 0)) +
                  " unsaved changes are lost");
    pending_.clear();
    pending_delete_all_ = false;
    dirty_ = false;
  }
  // path_ is kept, so a flush after later changes attaches the file again.
  db_.reset();
}

// Returns a store in every outcome. Callers learn from save_problem() or trouble(), not from a
// null pointer, that nothing reaches the disk.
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
    // path_ decides whether later flushes try the file. When an existing file could not be read at
    // the start, can_retry_ is false and path_ stays empty, so this run never writes to that file.
    // In the other cases, such as a file that could not be created, flushes call attach again.
    if (store->can_retry_) {
      store->path_ = path;
    }
  }
  return store;
}

std::optional<settings_store::problem> settings_store::attach(const std::filesystem::path& path, bool load) {
  // Noted before the open, which may create the file and make the answer useless.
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
  // Damage counts only for a file that was there before. A new file that fails is treated as
  // trouble with its surroundings, and nothing is renamed.
  if (!opened.db && (!opened.damaged || !existed)) {
    // Not the file's fault: it stays as it is. What could be read is still the player's game.
    failure_cause described = describe_failure(path, opened.rc, opened.sys_errno, opened.error);
    problem failure{described.text, described.text + " [" + opened.error + "]", std::move(described.trouble)};
    // The entries could be read although the file cannot be used, so the run goes on with them in
    // memory. On a later attach, load is false and memory is left alone.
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
  // Only an existing, damaged file gets this far. It must be out of the way before the second
  // open, which would otherwise meet the same file.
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
    // Drops whatever the first open read from the damaged file, so that none of it gets into the
    // new store.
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
      // The damaged file has already been moved away, so a later try cannot mix this run's changes
      // into it.
      can_retry_ = true;
      return failure;
    }
  }
  // Without load, memory is the newer side: what the file held is discarded, and the caller goes
  // on to write pending_ over it.
  if (load) {
    entries_ = std::move(loaded);
    // The queue points into the entries that were just replaced, so it must not outlive them.
    pending_.clear();
    pending_delete_all_ = false;
    dirty_ = false;
  }
  db_ = std::move(opened.db);
  path_ = path;
  return std::nullopt;
}

// Kinds are never converted: a key holding float 3 read as an int gives the fallback and a
// warning. A missing key gives the fallback silently. The other getters work the same way.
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

// A key stays marked for the life of the store, so a later read with yet another wrong kind is not
// logged either. The set is mutable because the getters are const.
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
    // A held value of another kind gives null, so setting int 1 over float 1 counts as a change
    // and replaces the kind too.
    const T* held = std::get_if<T>(&it->second.v);
    return held != nullptr && *held == v;
  }
}

// The iterator from this one search is handed on to put, which saves a second lookup. As put does
// the shut check, setting an equal value while shut is neither a change nor a logged refusal.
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

// Each call arms the log message again, so every shut period reports its first refused change.
void settings_store::shut(bool shut) {
  shut_ = shut;
  refusal_logged_ = false;
}

// Called only once a change would really happen. delete_all has no single key and passes an empty
// one, which selects the other wording.
bool settings_store::refused(std::string_view key) {
  if (!shut_) {
    return false;
  }
  if (!refusal_logged_) {
    refusal_logged_ = true;
    const std::string change =
        key.empty() ? std::string("deleting every key") : "the change to \"" + logger::clipped(key) + "\"";
    logger::warning("settings: the store is shut; " + change + " and those after it are left out");
  }
  return true;
}

void settings_store::put(entry_map::iterator it, std::string_view key, value v) {
  if (refused(key)) {
    return;
  }
  // Only the value is replaced. The entry keeps its row number, so the next flush can still update
  // that row directly.
  if (it != entries_.end()) {
    it->second.v = std::move(v);
  } else {
    it = entries_.emplace(std::string(key), entry{std::move(v)}).first;
  }
  // There is one queue record per key, and the last change wins. Deleting "a" and setting it again
  // turns its null record into a pointer to the new entry, and only the new value is written.
  if (const auto p = pending_.find(key); p != pending_.end()) {
    p->second = &it->second;
  } else {
    // Elements of an unordered_map keep their address when it rehashes, so this pointer holds
    // until the entry is erased.
    pending_.emplace(std::string(key), &it->second);
  }
  dirty_ = true;
}

bool settings_store::has_key(std::string_view key) const {
  return entries_.find(key) != entries_.end();
}

// The pointer is valid until the key is deleted or the entries are replaced, and a later set
// changes the value it points to.
const settings_store::value* settings_store::find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second.v;
}

void settings_store::delete_key(std::string_view key) {
  const auto it = entries_.find(key);
  // Deleting an unknown key is no change, so it is settled before the shut check and logs nothing.
  if (it == entries_.end() || refused(key)) {
    return;
  }
  entries_.erase(it);
  if (const auto p = pending_.find(key); p != pending_.end()) {
    // The record may point to the entry just erased; leaving it would have write_pending read
    // freed memory.
    p->second = nullptr;
  } else {
    // Queued even for a key that no flush has written yet, as nothing here knows whether the file
    // has it.
    pending_.emplace(std::string(key), nullptr);
  }
  dirty_ = true;
}

void settings_store::delete_all() {
  if (entries_.empty() || refused("")) {
    return;
  }
  entries_.clear();
  // Earlier queued changes are moot, because the flag removes all rows first. Keys set from now on
  // are queued again and written after that removal, in the same transaction.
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
  // Rows the file may already hold are removed first, so it ends up with exactly what memory
  // holds.
  pending_delete_all_ = true;
  dirty_ = true;
}

void settings_store::commit_if_dirty() {
  // A memory-only store has no failed tries to wait for, so its queue is dropped at once. Only
  // this path honours next_try_; flush and flush_now try regardless.
  if (dirty_ && (path_.empty() || std::chrono::steady_clock::now() >= next_try_)) {
    flush_now();
  }
}

// With hold B inside hold A, B saved outer_ as true: its end keeps the store held and leaves
// flush_asked_ set. A saved false, so its end releases the store and writes, but only if a flush
// was asked for.
settings_store::flush_hold::~flush_hold() {
  store_.holding_flushes_ = outer_;
  if (!outer_ && std::exchange(store_.flush_asked_, false)) {
    store_.flush_now();
  }
}

void settings_store::flush() {
  if (holding_flushes_) {
    // A request made while there is nothing to write is not remembered, but it does not cancel an
    // earlier one either.
    flush_asked_ = flush_asked_ || dirty_;
    return;
  }
  flush_now();
}

void settings_store::flush_now() {
  // This write answers any request made so far in a hold; the hold's end writes again only if
  // flush is called after it.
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
    // Dropping the handle leads into the attach below, which creates the new file. The full
    // rewrite is needed because the queue alone holds only recent changes.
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
  // The problem text is tested too, since a failed open leaves one before any flush has failed.
  // Success is then logged with 0 failed attempts.
  if (failed_flushes_ > 0 || !save_problem_.empty()) {
    logger::info("settings: saved again to " + path_.string() + " after " + std::to_string(failed_flushes_) +
                 " failed attempts");
    failed_flushes_ = 0;
  }
  set_save_problem("", {});
  // Reached only after the commit; clearing any earlier would lose the changes on a failed write.
  pending_.clear();
  pending_delete_all_ = false;
  dirty_ = false;
  if (db_->log_pages >= log_pages_kept) {
    const auto now = std::chrono::steady_clock::now();
    // At 300 pages one second after the last copy this waits; at 1024 pages it copies regardless.
    if (db_->log_pages >= log_pages_most || now >= next_checkpoint_) {
      // Set before the copy, so that a failing copy is not repeated at every commit while the log
      // is short of log_pages_most.
      next_checkpoint_ = now + checkpoint_pause;
      copy_log(false);
    }
  }
}

void settings_store::flush_and_checkpoint() {
  flush_now();
  // Runs even when the flush failed, since earlier commits may still sit in the log.
  copy_log(true);
}

void settings_store::copy_log(bool empty_the_file) {
  if (!db_) {
    return;
  }
  // Between events the log's file is kept at its length and written over from its start: emptying it
  // every time made the next commits grow it again, which cost the 5-key save about 4 us.
  const int rc = sqlite3_wal_checkpoint_v2(
      db_->handle, nullptr, empty_the_file ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE, nullptr,
      nullptr);
  if (rc == SQLITE_OK) {
    // After a failed copy the count stands, so a later flush sees the threshold passed and tries
    // again.
    db_->log_pages = 0;
  } else {
    // What the log holds is still saved; the next checkpoint copies it.
    logger::warning("settings: the log of " + path_.string() + " was not copied into it (" + db_->message() +
                    ")");
  }
}

void settings_store::flush_failed(const problem& error) {
  // A problem already set by open was logged there, so the first failed flush after it stays
  // quiet.
  if (failed_flushes_ == 0 && save_problem_.empty()) {
    logger::error("settings: could not save " + path_.string() + " (" + error.detail + "); keeping " +
                  std::to_string(pending_.size()) + " changes to retry");
  }
  ++failed_flushes_;
  // A file that cannot be opened costs a check each try, and a full disk a rolled-back transaction: the
  // end of a frame waits a while before the next one.
  next_try_ = std::chrono::steady_clock::now() + retry_pause;
  // Updated on each failure, logged or not, so save_problem() gives the latest cause when, say, a
  // full disk is followed by a missing directory.
  set_save_problem(error.cause, error.trouble);
}

void settings_store::set_save_problem(std::string cause, save_trouble trouble) {
  save_problem_ = std::move(cause);
  trouble_ = std::move(trouble);
}

// Needs an open db_. It leaves pending_ as it is in either case; flush_now clears it after
// success.
std::optional<settings_store::problem> settings_store::write_pending() {
  database& db = *db_;
  std::string error;
  int error_rc = SQLITE_OK;
  int error_errno = 0;
  // Steps a statement once and resets it for the next key. Only the first error is kept, so a
  // rollback that fails too cannot hide the cause.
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
    // The details are read before the reset and the rollback, because later calls on the handle
    // change what it reports.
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
  // No transaction was opened, so there is nothing to roll back.
  if (!run(db.begin)) {
    return failure();
  }
  // The removal must precede the loop, or it would delete the rows the loop has just written.
  bool ok = !pending_delete_all_ || run(db.remove_all_stmt());
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const std::string& key = it->first;
    if (!it->second) {
      sqlite3_stmt* const remove = db.remove_stmt();
      if (remove != nullptr) {
        sqlite3_bind_text64(remove, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
      }
      // Removing a key that has no row still completes, so it counts as success.
      ok = run(remove);
      continue;
    }
    entry& e = *it->second;
    // True means a row was changed or the step failed. Counting a failure as true stops the
    // fallbacks below from running after an error; ok then ends the loop.
    const auto wrote = [&](sqlite3_stmt* stmt) {
      if (stmt != nullptr) {
        bind_entry(stmt, key, e.v);
      }
      ok = run(stmt);
      return !ok || sqlite3_changes(db.handle) > 0;
    };
    bool inserted = false;
    if (e.row != 0) {
      // The row number is ?4 because bind_entry fills ?1 to ?3.
      sqlite3_bind_int64(db.update_row, 4, e.row);
      if (wrote(db.update_row)) {
        continue;
      }
      // A stale row number: the key may still have a row of its own.
      inserted = !wrote(db.update_stmt()) && wrote(db.insert_stmt());
    } else if (!(inserted = wrote(db.insert_stmt()))) {
      // The insert changed nothing, so the key already has a row whose number is unknown. The
      // entry's row stays 0, and its next save comes this way again.
      wrote(db.update_stmt());
    }
    // A failed insert sets inserted as well, so ok must be tested, or the row of an earlier insert
    // would be recorded for this key.
    if (inserted && ok) {
      // A rollback after this leaves the number stale. The next flush then updates by row, sees no
      // change and falls back to the key.
      e.row = sqlite3_last_insert_rowid(db.handle);
    }
  }
  if (ok && run(db.commit)) {
    return std::nullopt;
  }
  // SQLite rolls back by itself on some errors, such as a full disk. Autocommit is then on again,
  // and another rollback would fail.
  if (sqlite3_get_autocommit(db.handle) == 0) {
    run(db.rollback);
  }
  return failure();
}

}  // namespace engine
