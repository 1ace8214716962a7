#pragma once

#include <string>

namespace app {

// SDL's video and audio back ends let their libraries write straight to stderr ("error:
// XDG_RUNTIME_DIR is invalid", a page of "ALSA lib ..." lines on a machine without a sound card). While
// one of these is alive, stderr goes to a file of its own; when it ends, what was written becomes one
// warning of ours per kind of trouble, each kind only once a run.
class library_noise {
 public:
  explicit library_noise(std::string during);
  library_noise(const library_noise&) = delete;
  library_noise& operator=(const library_noise&) = delete;
  ~library_noise();

  // The lines the libraries wrote, as one warning per kind. Exposed for tests.
  static void report(const std::string& during, const std::string& written);

 private:
  std::string during_;
  int saved_stderr_ = -1;
  int capture_ = -1;
};

}  // namespace app
