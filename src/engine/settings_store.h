#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The game's key-value store: typed int / float / string entries. Reads and writes act on memory at once;
// changes reach the SQLite file in one transaction on commit (end of frame), flush, pause, focus loss and
// quit. A file that cannot be opened or fails its check is renamed aside and the store starts empty.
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
  void delete_key(std::string_view key);
  void delete_all();

  // Writes pending changes now (one transaction).
  void flush();
  // End of frame: writes pending changes if there are any.
  void commit_if_dirty() {
    if (dirty_) {
      flush();
    }
  }
  bool dirty() const { return dirty_; }
  std::size_t size() const { return entries_.size(); }
  // Where the file lives; empty for a memory-only store.
  const std::filesystem::path& file_path() const { return path_; }

 private:
  struct database;
  using entry_map = std::map<std::string, value, std::less<>>;

  // Opens (or creates) the file at path; a bad file is set aside first. Returns the error when no file
  // could be attached. With load the file's entries replace the ones in memory.
  std::optional<std::string> attach(const std::filesystem::path& path, bool load);
  // Writes pending_ in one transaction; returns the error when it was rolled back.
  std::optional<std::string> write_pending();
  // After the file vanished: the next write rebuilds it from memory.
  void queue_full_rewrite();
  void flush_failed(const std::string& error);
  void put(std::string_view key, value v);
  void warn_kind(std::string_view key, const value& held, const char* wanted) const;

  entry_map entries_;
  // Keys changed since the last flush; nullopt marks a deletion.
  std::map<std::string, std::optional<value>, std::less<>> pending_;
  bool pending_delete_all_ = false;
  bool dirty_ = false;
  std::filesystem::path path_;
  std::unique_ptr<database> db_;
  // Flushes failed in a row; only the first of a run is logged so a full disk does not flood the log.
  int failed_flushes_ = 0;
  // Keys already warned about for a read of the wrong kind.
  mutable std::set<std::string, std::less<>> warned_keys_;
};

}  // namespace engine
