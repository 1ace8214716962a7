#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/call_record.h"
#include "engine/platform/dispatcher.h"

namespace engine::platform {

// Names a loaded ad; 0 is no ad.
using ad_id = std::uint64_t;

struct ad_reward {
  std::string type;
  double amount = 0;
};

// The answer of a load: an ad and a description of the response, or an error text.
struct ad_load_answer {
  ad_id ad = 0;
  std::string response;
  std::string error;
  bool loaded() const { return ad != 0; }
};

// What a loaded ad reports; any handler may be empty.
struct ad_events {
  std::function<void(std::int64_t value, const std::string& currency)> paid;
  std::function<void()> impression;
  std::function<void()> click;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(const std::string& error)> failed_to_open;
};

enum class ad_load_outcome { fill, no_fill };
enum class ad_show_outcome { reward, close_without_reward, fail_to_open };

// Rewarded-ad stand-in. It is always ready: a load answers within the call, and a show runs the whole
// ad within the call (opened, impression, the reward, closed), so a reward is granted in the frame it
// was asked for. Tests script a load without fill, a close before the reward and a failure to open.
class rewarded_ads {
 public:
  static constexpr std::string_view no_fill_error = "No fill.";

  explicit rewarded_ads(dispatcher& main_thread) : main_thread_(main_thread) {}

  // The end of the initialisation arrives on the main thread.
  void init(std::function<void()> on_done);
  bool is_initialized() const { return initialized_; }
  void load(std::string_view ad_unit, std::function<void(const ad_load_answer&)> on_done);
  // Handlers sets run in the order they were added.
  void add_events(ad_id ad, ad_events events);
  bool can_show(ad_id ad) const;
  void show(ad_id ad, std::function<void(const ad_reward&)> on_reward);
  void destroy(ad_id ad);

  // Test hooks.
  void script_load(ad_load_outcome outcome) { load_outcome_ = outcome; }
  // Later: a load answers on the main thread at its next run instead of within the call.
  void script_load_answer_later(bool later) { answer_later_ = later; }
  void script_show(ad_show_outcome outcome, std::string error = "Full screen content could not be shown.");
  void trigger_paid(ad_id ad, std::int64_t value, const std::string& currency);
  void trigger_click(ad_id ad);
  std::size_t live_ads() const { return ads_.size(); }

  const call_record& record() const { return record_; }

 private:
  struct ad_state {
    std::string ad_unit;
    bool shown = false;
    std::vector<ad_events> handlers;
  };
  // A copy of the ad's handlers: a handler may load the next ad, which destroys this one.
  std::vector<ad_events> handlers_of(ad_id ad) const;

  dispatcher& main_thread_;
  bool initialized_ = false;
  ad_load_outcome load_outcome_ = ad_load_outcome::fill;
  bool answer_later_ = false;
  ad_show_outcome show_outcome_ = ad_show_outcome::reward;
  std::string open_error_ = "Full screen content could not be shown.";
  ad_id next_id_ = 1;
  std::map<ad_id, ad_state> ads_;
  call_record record_{"rewarded_ads"};
};

}  // namespace engine::platform
