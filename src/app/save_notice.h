#pragma once

#include <string>
#include <string_view>

namespace engine {
class settings_store;
}

namespace app {

// The one-line notice shown while progress cannot be saved, naming why, in the language of the stored code
// ("KOREA", ...; English for any other); "" while saving works.
std::string save_notice(const engine::settings_store& store, std::string_view language_code);

// The notice at the start of a run whose store file was unusable and was moved aside, naming the file it
// is kept in (beside the save), in the language of the stored code ("KOREA", ...; English for any other); ""
// when none was moved.
std::string set_aside_notice(const engine::settings_store& store, std::string_view language_code);

// Logs the notice (in English) when it appears or changes and once when saving works again, never every
// frame.
class save_notice_log {
 public:
  void watch(const engine::settings_store& store);

 private:
  std::string shown_;
};

}  // namespace app
