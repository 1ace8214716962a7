/*
 * Finds the shared library haldo_window.so beside the running executable, opens it with dlopen and
 * hands back the table of two function pointers it exports. The search runs on the first call; its
 * result, or the reason it failed, stays in function statics that later calls reuse.
 */
#include "app/window_entry.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace app {

const window_entry* load_window_module(std::string& why) {
  static std::string error;
  // A failure is kept too: later calls return null with the same reason and do not search again.
  static const window_entry* const entry = []() -> const window_entry* {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
      error = "cannot find the game's own folder (" + ec.message() + ")";
      return nullptr;
    }
    const std::filesystem::path module = exe.parent_path() / "haldo_window.so";
    const std::string hint = "; run with --headless to play without a window";
    if (!std::filesystem::exists(module, ec)) {
      error = "the window module " + module.string() + " is missing" + hint;
      return nullptr;
    }
    // Kept open for the rest of the process: the window's code runs until exit.
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      error = "cannot load the window module " + module.string() + " (" + ::dlerror() + ")" + hint;
      return nullptr;
    }
    const auto* found = static_cast<const window_entry*>(::dlsym(handle, window_entry_symbol));
    // Both pointers are checked here so that a caller holding a non-null entry can call either
    // one.
    if (found == nullptr || found->available == nullptr || found->run == nullptr) {
      error = "the window module " + module.string() + " has no window entry" + hint;
      return nullptr;
    }
    return found;
  }();
  if (entry == nullptr) {
    why = error;
  }
  return entry;
}

}  // namespace app
