#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/analytics.h"
#include "engine/platform/app_info.h"
#include "engine/platform/browser.h"
#include "engine/platform/clock.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/game_service.h"
#include "engine/platform/haptics.h"
#include "engine/platform/in_app_review.h"
#include "engine/platform/local_cloud_store.h"
#include "engine/platform/push_messaging.h"
#include "engine/platform/rewarded_ads.h"
#include "engine/platform/share_sheet.h"
#include "engine/platform/social_sdk.h"
#include "engine/platform/version_check_http.h"
#include "engine/platform/vibrator.h"

namespace engine::platform {

struct platform_options {
  std::string language;                        // "--language"; empty: from the locale
  std::filesystem::path data_dir;              // where the cloud snapshot file lives
  std::optional<std::string> version_address;  // unset: HALDO_VERSION_URL; empty: no request
};

// One of each stand-in, for the game to hold as one object. The frame loop must call
// main_thread().run_pending() once per frame; every service answer runs there.
class platform_services {
 public:
  explicit platform_services(const platform_options& options);
  platform_services(const platform_services&) = delete;
  platform_services& operator=(const platform_services&) = delete;

  platform::dispatcher& main_thread() { return main_thread_; }
  platform::analytics& analytics() { return analytics_; }
  platform::push_messaging& push_messaging() { return push_messaging_; }
  platform::social_sdk& social_sdk() { return social_sdk_; }
  platform::in_app_review& in_app_review() { return in_app_review_; }
  platform::haptics& haptics() { return haptics_; }
  platform::vibrator& vibrator() { return vibrator_; }
  platform::game_service& game_service() { return game_service_; }
  platform::share_sheet& share_sheet() { return share_sheet_; }
  platform::browser& browser() { return browser_; }
  platform::app_info& app_info() { return app_info_; }
  platform::rewarded_ads& rewarded_ads() { return rewarded_ads_; }
  platform::version_check_http& version_check() { return version_check_; }
  platform::local_cloud_store& cloud_store() { return cloud_store_; }
  const platform::clock& local_clock() const { return *clock_; }
  // Tests put a fixed clock in.
  void set_clock(std::unique_ptr<platform::clock> clock);

 private:
  // The queue goes first so that it outlives every service that posts into it.
  platform::dispatcher main_thread_;
  platform::analytics analytics_{main_thread_};
  platform::push_messaging push_messaging_{main_thread_};
  platform::social_sdk social_sdk_{main_thread_};
  platform::in_app_review in_app_review_{main_thread_};
  platform::haptics haptics_;
  platform::vibrator vibrator_;
  platform::game_service game_service_{main_thread_};
  platform::share_sheet share_sheet_;
  platform::browser browser_;
  platform::app_info app_info_;
  platform::rewarded_ads rewarded_ads_{main_thread_};
  platform::version_check_http version_check_;
  platform::local_cloud_store cloud_store_;
  std::unique_ptr<platform::clock> clock_;
};

}  // namespace engine::platform
