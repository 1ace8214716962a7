#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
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
  std::map<std::string, value, std::less<>> entries_;
  // Keys changed since the last flush; nullopt marks a deletion.
  std::map<std::string, std::optional<value>, std::less<>> pending_;
  bool pending_delete_all_ = false;
  bool dirty_ = false;
  std::filesystem::path path_;
  std::unique_ptr<database> db_;
};

}  // namespace engine
