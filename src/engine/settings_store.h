#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

// Why changes cannot reach the store's file, in a form a notice can word in any language.
enum class save_trouble_kind {
  none,
  data_dir_not_created,
  data_dir_missing,
  data_dir_not_folder,
  data_dir_not_writable,
  data_dir_read_only,
  disk_full,
  file_in_use,
  file_not_writable,
  file_too_large,
  file_unusable,
  leftover_log,
  write_failed,
};

// "data_dir_missing", ...: the kind as a text key's tail.
std::string_view save_trouble_name(save_trouble_kind kind);
// Whether the place of the kind is the data dir (else it is a file).
bool save_trouble_names_dir(save_trouble_kind kind);

// The kind and the folder or file it is about.
struct save_trouble {
  save_trouble_kind kind = save_trouble_kind::none;
  std::filesystem::path place;
};

// The game's key-value store: typed int / float / string entries. Reads and writes act on memory at once;
// changes reach the SQLite file in one transaction on commit (end of frame), flush, pause, focus loss and
// quit. A file that is not a database, fails its integrity check or holds another schema is renamed aside
// and the store starts empty. A file that cannot be read or written for any other reason (a full disk, a
// permission, a busy file) is left untouched and the store runs in memory, saying why.
class settings_store {
 public:
  using value = std::variant<int, float, std::string>;

  // A store with no file (tests).
  settings_store();
  // A store backed by settings.sqlite3 in dir (created when missing).
  static std::unique_ptr<settings_store> open(const std::filesystem::path& dir);
  ~settings_store();
  settings_store(const settings_store&) = delete;
  settings_store& operator=(const settings_store&) = delete;

  int get_int(std::string_view key, int fallback = 0) const;
  float get_float(std::string_view key, float fallback = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view fallback = "") const;
  void set_int(std::string_view key, int v);
  void set_float(std::string_view key, float v);
  void set_string(std::string_view key, std::string_view v);
  bool has_key(std::string_view key) const;
  // The value held under key, of whatever kind, or null; unlike the getters it never warns.
  const value* find(std::string_view key) const;
  void delete_key(std::string_view key);
  void delete_all();
  // While shut, sets and deletions leave the store as it is (the first one is logged); what was pending
  // before still reaches the file. A game that is being reset shuts it until its reload, so that nothing
  // of the old game is written into the new one.
  void shut(bool shut);
  bool is_shut() const { return shut_; }

  // Writes pending changes now (one transaction), or, while a flush_hold lives, when it ends.
  void flush();
  // While it lives, the store's flushes wait for its end, which writes them in one transaction. The hold
  // that ends inside another leaves them to the outer one.
  class flush_hold {
   public:
    explicit flush_hold(settings_store& store) : store_(store), outer_(store.holding_flushes_) {
      store.holding_flushes_ = true;
    }
    ~flush_hold();
    flush_hold(const flush_hold&) = delete;
    flush_hold& operator=(const flush_hold&) = delete;

   private:
    settings_store& store_;
    bool outer_;
  };
  // Writes pending changes now, also inside a hold (pause, focus loss, quit).
  void flush_now();
  // flush_now, then copies the write-ahead log into the file and empties it (pause, focus loss, quit), so
  // that the log does not grow with the session. Without a file only the flush is tried.
  void flush_and_checkpoint();
  // Between those, a commit that leaves the log at log_pages_kept pages (1 MB, about an hour and a half
  // of play) empties it too, but at most once per checkpoint_pause, and at once from log_pages_most
  // (SQLite's own 4 MB). A copy syncs the disk twice: made at every 256 pages, it cost the save
  // benchmark's 5-key save 35 us (61 to 100 us), as often as SQLite's copy it costs what that did.
  static constexpr int log_pages_kept = 256;
  static constexpr int log_pages_most = 1024;
  static constexpr std::chrono::seconds checkpoint_pause{2};
  // Writes pending changes and closes the file, as the destructor does, for a process that ends without
  // destroying the store. Changes made after it stay in memory (a later flush opens the file again).
  void close();
  static constexpr std::chrono::seconds retry_pause{2};
  // End of frame: writes pending changes if there are any. After a failed write (the file cannot be
  // opened, the disk is full) the next try comes retry_pause later, not at the next frame.
  void commit_if_dirty();
  bool dirty() const { return dirty_; }
  std::size_t size() const { return entries_.size(); }
  // Where the file lives; empty for a memory-only store.
  const std::filesystem::path& file_path() const { return path_; }
  // Why changes are not reaching the file right now (memory only, or the last write failed); empty while
  // saving works. A store made without a file for tests has no problem.
  const std::string& save_problem() const { return save_problem_; }
  // The same, as a kind and a place; kind none while saving works.
  const save_trouble& trouble() const { return trouble_; }
  // Where this run moved an unusable file to before starting a new one; empty when it moved none.
  const std::filesystem::path& set_aside_file() const { return set_aside_file_; }

 private:
  struct database;
  // A value and the row that holds it in the file (0 while unknown), so that a save updates the row
  // without a search by key.
  struct entry {
    value v;
    std::int64_t row = 0;
  };
  // Hashed: a whole save looks up every key, and the keys share long prefixes.
  struct key_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using entry_map = std::unordered_map<std::string, entry, key_hash, std::equal_to<>>;

  // Why the file could not be used: a short cause for the player and the details for the log.
  struct problem {
    std::string cause;
    std::string detail;
    save_trouble trouble;
  };

  // Opens (or creates) the file at path; a file that is not a sound store is set aside first. Returns the
  // problem when no file could be attached. With load the file's entries replace the ones in memory (also
  // when they could be read but the file cannot be written).
  std::optional<problem> attach(const std::filesystem::path& path, bool load);
  // Writes pending_ in one transaction; returns the problem when it was rolled back.
  std::optional<problem> write_pending();
  // After the file vanished: the next write rebuilds it from memory.
  void queue_full_rewrite();
  void flush_failed(const problem& error);
  // Copies the log into the file; with empty_the_file its file is cut to nothing, else written over.
  void copy_log(bool empty_the_file);
  void set_save_problem(std::string cause, save_trouble trouble);
  // Stores v under key unless the entry already holds it; it is entries_.find(key).
  void put(entry_map::iterator it, std::string_view key, value v);
  // Whether it holds exactly v; end() holds nothing.
  template <typename T>
  bool holds(entry_map::const_iterator it, const T& v) const;
  void warn_kind(std::string_view key, const value& held, const char* wanted) const;
  // True (after logging the first) when the store is shut and the change to key (every key: "") is left
  // out.
  bool refused(std::string_view key);

  entry_map entries_;
  // Keys changed since the last flush and their entries in entries_; null marks a deletion.
  std::map<std::string, entry*, std::less<>> pending_;
  bool pending_delete_all_ = false;
  bool dirty_ = false;
  bool shut_ = false;
  bool refusal_logged_ = false;
  // A flush_hold lives.
  bool holding_flushes_ = false;
  // A flush was asked for while held: the hold's end writes.
  bool flush_asked_ = false;
  std::filesystem::path path_;
  std::unique_ptr<database> db_;
  // Flushes failed in a row; only the first of a run is logged so a full disk does not flood the log.
  int failed_flushes_ = 0;
  std::string save_problem_;
  save_trouble trouble_;
  std::filesystem::path set_aside_file_;
  // After a failed attach: whether the file may be attached later in this run.
  bool can_retry_ = true;
  // No new try at the end of a frame before this.
  std::chrono::steady_clock::time_point next_try_{};
  // No copy of a log under log_pages_most before this.
  std::chrono::steady_clock::time_point next_checkpoint_{};
  // Keys already warned about for a read of the wrong kind.
  mutable std::set<std::string, std::less<>> warned_keys_;
};

}  // namespace engine
