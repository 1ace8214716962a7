#pragma once

#include <filesystem>
#include <string>

namespace app {

// One game per data dir: an exclusive lock on a lock file beside the store, held while this object lives
// and released by the system when the process ends, however it ends.
class data_dir_lock {
 public:
  enum class outcome { locked, held_elsewhere, unavailable };

  data_dir_lock() = default;
  ~data_dir_lock();
  data_dir_lock(const data_dir_lock&) = delete;
  data_dir_lock& operator=(const data_dir_lock&) = delete;

  // Takes the lock on dir without waiting. unavailable: the lock could not be made (error() says why).
  outcome acquire(const std::filesystem::path& dir);
  const std::string& error() const { return error_; }

  static constexpr const char* file_name = "settings.lock";

 private:
  int fd_ = -1;
  std::string error_;
};

}  // namespace app
