/*
 * Saves and loads one snapshot file with POSIX calls. The write path fills a temporary file, syncs
 * it, renames it over the real one and then syncs the directory, so the previous snapshot stays in
 * place until the rename succeeds. The read path copies the whole file into memory. Both report
 * failure through the return value.
 */
#include "engine/platform/local_cloud_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/logger.h"

namespace engine::platform {
namespace {

std::string errno_text() {
  return std::strerror(errno);
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  // A write may take fewer bytes than asked, so the loop goes on from done; empty input returns
  // true at once.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename itself lives in the directory: sync it too, or a crash may bring the old file back.
void sync_directory(const std::filesystem::path& dir) {
  const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

bool local_cloud_store::write(std::span<const std::uint8_t> bytes) {
  record_.add("write", {std::to_string(bytes.size()) + " bytes"});
  const std::filesystem::path dir = file_.parent_path();
  std::error_code ec;
  // An error here is not reported: if the directory is missing, the open below fails instead.
  if (!dir.empty()) {
    std::filesystem::create_directories(dir, ec);
  }
  // The temporary file sits beside the target because rename cannot cross file systems.
  std::filesystem::path temp = file_;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    logger::error("local_cloud_store: cannot create " + temp.string() + ": " + errno_text());
    return false;
  }
  // The sync comes before the rename, or a crash could leave the new name on unwritten data.
  const bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
  // The text is taken now because close may overwrite errno.
  const std::string write_error = written ? "" : errno_text();
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    logger::error("local_cloud_store: cannot write " + temp.string() + ": " +
                  (written ? errno_text() : write_error));
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file_.c_str()) != 0) {
    logger::error("local_cloud_store: cannot replace " + file_.string() + ": " + errno_text());
    ::unlink(temp.c_str());
    return false;
  }
  sync_directory(dir);
  return true;
}

std::optional<std::vector<std::uint8_t>> local_cloud_store::read() {
  const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) {
      record_.add("read", {"no snapshot"});
    } else {
      record_.add("read", {"unreadable"});
      logger::error("local_cloud_store: cannot open " + file_.string() + ": " + errno_text());
    }
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[8'192];
  // Data arrives in pieces: 10'000 bytes take at least two reads, such as 8'192 and 1'808, before
  // the 0 that marks the end.
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      logger::error("local_cloud_store: cannot read " + file_.string() + ": " + errno_text());
      ::close(fd);
      record_.add("read", {"unreadable"});
      return std::nullopt;
    }
    if (n == 0) {
      break;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  ::close(fd);
  record_.add("read", {std::to_string(bytes.size()) + " bytes"});
  // An empty file gives an empty vector, not nullopt.
  return bytes;
}

}  // namespace engine::platform
