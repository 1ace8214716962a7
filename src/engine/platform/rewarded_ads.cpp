/*
 * Plays a rewarded-ad service in memory: a load stores an entry in a map under a fresh id, and
 * show, click and paid look the entry up by that id and call its handler sets. What a load or a
 * show results in is set beforehand through the script hooks. An ad goes through load, add_events,
 * show and destroy, and can be shown once. Init, and a load told to answer later, call back
 * through the dispatcher; the other callbacks run inside the call.
 */
#include "engine/platform/rewarded_ads.h"

#include <utility>

#include "engine/logger.h"

namespace engine::platform {

void rewarded_ads::init(std::function<void()> on_done) {
  record_.add("init");
  main_thread_.post([this, on_done = std::move(on_done)] {
    initialized_ = true;
    if (on_done) {
      on_done();
    }
  });
}

void rewarded_ads::load(std::string_view ad_unit, std::function<void(const ad_load_answer&)> on_done) {
  ad_load_answer answer;
  if (load_outcome_ == ad_load_outcome::no_fill) {
    answer.error = std::string(no_fill_error);
  } else {
    // A load without fill uses up no id. Ids start at 1 and are not reused after destroy, so 0 can
    // keep meaning no ad.
    answer.ad = next_id_++;
    answer.response = "local stand-in ad " + std::to_string(answer.ad) + " for " + std::string(ad_unit);
    ads_[answer.ad] = ad_state{std::string(ad_unit), false, {}};
  }
  record_.add("load", {std::string(ad_unit), answer.loaded() ? "filled" : answer.error});
  if (!on_done) {
    return;
  }
  if (answer_later_) {
    main_thread_.post([answer = std::move(answer), on_done = std::move(on_done)] { on_done(answer); });
  } else {
    on_done(answer);
  }
}

void rewarded_ads::add_events(ad_id ad, ad_events events) {
  const auto it = ads_.find(ad);
  if (it == ads_.end()) {
    logger::warning("rewarded_ads: events for an unknown ad " + std::to_string(ad));
    return;
  }
  it->second.handlers.push_back(std::move(events));
}

bool rewarded_ads::can_show(ad_id ad) const {
  const auto it = ads_.find(ad);
  return it != ads_.end() && !it->second.shown;
}

std::vector<ad_events> rewarded_ads::handlers_of(ad_id ad) const {
  const auto it = ads_.find(ad);
  return it == ads_.end() ? std::vector<ad_events>{} : it->second.handlers;
}

void rewarded_ads::show(ad_id ad, std::function<void(const ad_reward&)> on_reward) {
  const auto it = ads_.find(ad);
  if (it == ads_.end()) {
    record_.add("show", {std::to_string(ad), "unknown ad"});
    logger::warning("rewarded_ads: show of an unknown ad " + std::to_string(ad));
    return;
  }
  if (it->second.shown) {
    record_.add("show", {std::to_string(ad), "already shown"});
    // A repeated show reports through failed_to_open alone; on_reward is not called.
    for (const ad_events& h : handlers_of(ad)) {
      if (h.failed_to_open) {
        h.failed_to_open("The ad was already shown.");
      }
    }
    return;
  }
  // Set before any handler runs, so a handler that shows the same ad again lands in the branch
  // above. An ad that fails to open is used up as well.
  it->second.shown = true;
  const ad_show_outcome outcome = show_outcome_;
  const char* outcome_text = outcome == ad_show_outcome::reward                 ? "rewarded"
                             : outcome == ad_show_outcome::close_without_reward ? "closed without reward"
                                                                                : "failed to open";
  record_.add("show", {std::to_string(ad), outcome_text});

  // One copy serves the whole show, so a handler that destroys the ad or adds events does not
  // change who hears the later steps.
  const std::vector<ad_events> handlers = handlers_of(ad);
  if (outcome == ad_show_outcome::fail_to_open) {
    for (const ad_events& h : handlers) {
      if (h.failed_to_open) {
        h.failed_to_open(open_error_);
      }
    }
    return;
  }
  // Each step has its own loop: every set hears opened before the first one hears impression.
  for (const ad_events& h : handlers) {
    if (h.opened) {
      h.opened();
    }
  }
  for (const ad_events& h : handlers) {
    if (h.impression) {
      h.impression();
    }
  }
  // The reward comes before closed, so a closed handler can already count on it.
  if (outcome == ad_show_outcome::reward && on_reward) {
    on_reward(ad_reward{"Reward", 1.0});
  }
  for (const ad_events& h : handlers) {
    if (h.closed) {
      h.closed();
    }
  }
}

void rewarded_ads::destroy(ad_id ad) {
  record_.add("destroy", {std::to_string(ad)});
  // Erasing an unknown id does nothing.
  ads_.erase(ad);
}

void rewarded_ads::script_show(ad_show_outcome outcome, std::string error) {
  show_outcome_ = outcome;
  open_error_ = std::move(error);
}

void rewarded_ads::trigger_paid(ad_id ad, std::int64_t value, const std::string& currency) {
  record_.add("paid", {std::to_string(ad), std::to_string(value), currency});
  for (const ad_events& h : handlers_of(ad)) {
    if (h.paid) {
      h.paid(value, currency);
    }
  }
}

void rewarded_ads::trigger_click(ad_id ad) {
  record_.add("click", {std::to_string(ad)});
  for (const ad_events& h : handlers_of(ad)) {
    if (h.click) {
      h.click();
    }
  }
}

}  // namespace engine::platform
