#pragma once

#include <string>
#include <string_view>

namespace engine::platform {

// What the platform tells about the application and the device.
class app_info {
 public:
  // The application's version text; kept equal to the project version in CMakeLists.txt.
  static constexpr std::string_view version = "0.1.0";

  // The device language is the given name ("--language"), or else the one the environment's locale
  // names. A given name is taken as it stands, whatever it is.
  explicit app_info(std::string_view language_option = {});

  std::string_view version_text() const { return version; }
  const std::string& device_language() const { return language_; }
  bool is_android() const { return false; }
  // 0 headless; the window sets 1 when it presents with vertical sync.
  int vsync_count() const { return vsync_count_; }
  void set_vsync_count(int count) { vsync_count_ = count; }

  // "ko_KR.UTF-8" -> "Korean", "zh_TW" -> "ChineseTraditional", "zh" -> "Chinese", "C" -> "English";
  // a language without a name here gives "Unknown".
  static std::string language_from_locale(std::string_view locale);
  // LC_ALL, else LC_MESSAGES, else LANG, the first one set and not empty.
  static std::string language_from_environment();

 private:
  std::string language_;
  int vsync_count_ = 0;
};

}  // namespace engine::platform
