#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/behaviour.h"

namespace engine {
class game_object;
class ui_text;
namespace platform {
class browser;
class version_check_http;
}  // namespace platform
}  // namespace engine

// Fetches the latest published version text when its screen starts and shows it beside the installed
// version. It changes no game state and stores nothing.
class VersionController : public engine::behaviour {
 public:
  // Only this much of a reply is looked at, and only this many characters are shown.
  static constexpr std::size_t reply_bytes = 64;
  static constexpr std::size_t shown_characters = 32;

  // The web address of the version information; it is also the store page. Set from the request's.
  std::string versionInfoUrl;
  std::string current_version;
  engine::ui_text* storeversionText = nullptr;
  engine::ui_text* currentversionText = nullptr;
  engine::game_object* updatePopup = nullptr;
  engine::platform::version_check_http* http = nullptr;
  engine::platform::browser* browser = nullptr;

  void start() override;
  engine::routine CheckForUpdate();
  void OpenStorePage();

  // A reply made fit to show: trimmed, without control characters, markup or broken UTF-8, and cut to
  // shown_characters.
  static std::string plain_version_text(std::string_view reply);
};
