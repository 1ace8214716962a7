/*
 * Checks how a locale string becomes a language name, and where the device language comes from
 * when no name is given. The second test changes the process environment, which outlives a test,
 * so each change goes through a scope guard that undoes it.
 */
#include "engine/platform/app_info.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace engine::platform {
namespace {

TEST(app_info, maps_locales_to_language_names) {
  // Region matters only for Chinese here: CN and SG give Simplified, TW and HK Traditional,
  // anything else plain Chinese. "kok_IN" shows that the whole language code must match, since its
  // first two letters alone would give Korean.
  const std::pair<const char*, const char*> cases[] = {
      {"ko_KR.UTF-8", "Korean"},
      {"ru_RU.UTF-8", "Russian"},
      {"en_US.UTF-8", "English"},
      {"en_GB", "English"},
      {"ja_JP.UTF-8", "Japanese"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh_TW.UTF-8", "ChineseTraditional"},
      {"zh_HK.UTF-8", "ChineseTraditional"},
      {"zh-tw", "ChineseTraditional"},
      {"zh", "Chinese"},
      {"zh_MO.UTF-8", "Chinese"},
      {"de_DE.UTF-8", "German"},
      {"de_AT@euro", "German"},
      {"it_IT", "Italian"},
      {"fr_CA.UTF-8", "French"},
      {"tr_TR.UTF-8", "Turkish"},
      {"id_ID.UTF-8", "Indonesian"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"es_MX.UTF-8", "Spanish"},
      {"pl_PL.UTF-8", "Polish"},
      {"ar_EG.UTF-8", "Arabic"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"nl_NL.UTF-8", "Unknown"},
      {"kok_IN", "Unknown"},
  };
  for (const auto& [locale, name] : cases) {
    EXPECT_EQ(app_info::language_from_locale(locale), name) << locale;
  }
}

// Sets an environment variable for one scope and puts the old value back.
class scoped_env {
 public:
  scoped_env(const char* name, const char* value) : name_(name) {
    if (const char* old = ::getenv(name)) {
      // Copied before the change below, because setenv or unsetenv may invalidate the pointer from
      // getenv.
      old_ = old;
    }
    value == nullptr ? ::unsetenv(name) : ::setenv(name, value, 1);
  }
  ~scoped_env() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  // Empty means the variable was unset, which differs from set to "", so the destructor knows
  // whether to unset or restore.
  std::optional<std::string> old_;
};

TEST(app_info, language_comes_from_the_option_else_lc_all_lc_messages_lang) {
  // Cleared first, as a value from the machine running the test would override the two below.
  scoped_env all("LC_ALL", nullptr);
  scoped_env messages("LC_MESSAGES", "ja_JP.UTF-8");
  scoped_env lang("LANG", "ko_KR.UTF-8");
  EXPECT_EQ(app_info().device_language(), "Japanese");
  {
    scoped_env set_all("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(app_info().device_language(), "French");
  }
  {
    // An empty value counts as not set, so the search moves on to LANG instead of mapping "" to
    // English.
    scoped_env empty_messages("LC_MESSAGES", "");
    EXPECT_EQ(app_info().device_language(), "Korean");
  }
  // A given name is taken as it stands, even one the game does not know.
  EXPECT_EQ(app_info("Spanish").device_language(), "Spanish");
  EXPECT_EQ(app_info("Esperanto").device_language(), "Esperanto");

  app_info info;
  EXPECT_EQ(info.version_text(), "0.1.0");
  EXPECT_FALSE(info.is_android());
  EXPECT_EQ(info.vsync_count(), 0);
  info.set_vsync_count(1);
  EXPECT_EQ(info.vsync_count(), 1);
}

}  // namespace
}  // namespace engine::platform
