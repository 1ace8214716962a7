/*
 * Takes a non-blocking exclusive flock in the data dir and keeps the descriptor open, because
 * closing it gives the lock up.
 */
#include "app/data_dir_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

data_dir_lock::~data_dir_lock() {
  // A negative fd_ means no lock is held.
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

data_dir_lock::outcome data_dir_lock::acquire(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / file_name;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    // A read-only dir cannot take a new lock file; an existing one, or the dir itself, still locks.
    fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (fd < 0) {
    fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (fd < 0) {
    error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return outcome::unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close, which may overwrite errno.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      error_ = "another copy of the game is running on " + dir.string();
      return outcome::held_elsewhere;
    }
    error_ = "cannot lock " + file.string() + ": " + std::strerror(why);
    return outcome::unavailable;
  }
  // The earlier descriptor is closed only once the new lock is held, so a failed call leaves an
  // earlier lock in place.
  if (fd_ >= 0) {
    ::close(fd_);
  }
  fd_ = fd;
  return outcome::locked;
}

}  // namespace app
