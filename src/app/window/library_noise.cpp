/*
 * Points the process's stderr at a temporary file for an object's lifetime, then puts it back and
 * turns the captured lines into warnings. Other threads' output is caught too, and nested objects
 * must end in reverse order.
 */
#include "app/window/library_noise.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>

#include "engine/logger.h"

namespace app {

namespace {

std::set<std::string>& reported() {
  static std::set<std::string> kinds;
  return kinds;
}

void report_once(const std::string& kind, const std::string& text) {
  if (reported().insert(kind).second) {
    engine::logger::warning(text);
  }
}

}  // namespace

library_noise::library_noise(std::string during) : during_(std::move(during)) {
  // Sends text already buffered to the real stderr, not into the capture.
  std::fflush(stderr);
  char name[] = "/tmp/haldo_noise_XXXXXX";
  capture_ = ::mkstemp(name);
  if (capture_ < 0) {
    return;
  }
  ::unlink(name);
  saved_stderr_ = ::dup(STDERR_FILENO);
  if (saved_stderr_ < 0 || ::dup2(capture_, STDERR_FILENO) < 0) {
    ::close(capture_);
    // Tells the destructor there is nothing to restore or read; it then only closes the saved
    // descriptor.
    capture_ = -1;
  }
}

library_noise::~library_noise() {
  if (capture_ < 0) {
    if (saved_stderr_ >= 0) {
      ::close(saved_stderr_);
    }
    return;
  }
  std::fflush(stderr);
  ::dup2(saved_stderr_, STDERR_FILENO);
  ::close(saved_stderr_);
  std::string written;
  // The writes through stderr moved the shared file offset to the end.
  if (::lseek(capture_, 0, SEEK_SET) == 0) {
    char buffer[4096];
    ssize_t n = 0;
    // Past 64 KiB the rest is dropped.
    while ((n = ::read(capture_, buffer, sizeof buffer)) > 0 && written.size() < 64 * 1024) {
      written.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(capture_);
  report(during_, written);
}

void library_noise::report(const std::string& during, const std::string& written) {
  std::istringstream lines(written);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      continue;
    }
    if (line.find("XDG_RUNTIME_DIR") != std::string::npos) {
      report_once("runtime dir",
                  "Window: no runtime dir (XDG_RUNTIME_DIR is not set); " + during + " goes on without it");
    } else if (line.rfind("ALSA lib", 0) == 0) {
      report_once("sound device", "Window: no sound device; the game plays silently");
    } else {
      // The line itself is the kind, so its repeats stay silent even under another during.
      report_once(line, "Window: " + during + ": " + line);
    }
  }
}

}  // namespace app
