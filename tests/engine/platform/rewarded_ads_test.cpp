/*
 * Drives a rewarded-ad service through a small client that keeps one ad at a time, and checks the
 * order of what the client hears. A load hands over an ad id, listeners are attached to that id,
 * and a show calls them before it returns. The client's close and failure listeners load the next
 * ad, so a single show can run on into a destroy and a reload. Scripted outcomes steer the loads
 * and shows that follow them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/logger.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/rewarded_ads.h"

namespace engine::platform {
namespace {

// Plays the game's side: keeps one ad, reloads when it closes or fails, and writes what it hears.
struct ad_client {
  explicit ad_client(rewarded_ads& service) : ads(service) {}

  rewarded_ads& ads;
  ad_id held = 0;
  std::vector<std::string> events;

  void load() {
    // Clearing held before the request means a failed load leaves it at 0, not at a destroyed id.
    // On a reload this runs inside a listener of the very ad being destroyed, so destroy has to
    // work in the middle of a show.
    if (held != 0) {
      ads.destroy(held);
      held = 0;
    }
    ads.load("unit-1", [this](const ad_load_answer& answer) {
      if (!answer.loaded()) {
        events.push_back("load failed: " + answer.error);
        return;
      }
      held = answer.ad;
      events.push_back("loaded");
      ad_events log;
      log.opened = [this] { events.push_back("opened"); };
      log.impression = [this] { events.push_back("impression"); };
      log.closed = [this] { events.push_back("closed"); };
      log.failed_to_open = [this](const std::string& e) { events.push_back("failed: " + e); };
      log.paid = [this](std::int64_t v, const std::string& c) {
        events.push_back("paid " + std::to_string(v) + c);
      };
      log.click = [this] { events.push_back("click"); };
      // The logging set goes on before the reloading set. The expected "closed" then "loaded"
      // depends on sets being called in the order they were added, because the reload finishes
      // inside its own listener.
      ads.add_events(held, log);
      ad_events reload;
      reload.closed = [this] { load(); };
      reload.failed_to_open = [this](const std::string&) { load(); };
      ads.add_events(held, reload);
    });
  }
  void show() {
    ads.show(held, [this](const ad_reward& r) {
      events.push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
    });
  }
};

class rewarded_ads_stand_in : public ::testing::Test {
 protected:
  logger::capture log;
  dispatcher queue;
  rewarded_ads ads{queue};
  ad_client client{ads};
};

TEST_F(rewarded_ads_stand_in, show_rewards_then_closes_in_the_same_call_and_the_next_ad_is_ready_at_once) {
  bool initialised = false;
  ads.init([&] { initialised = true; });
  // Unlike load and show, init answers through the queue.
  EXPECT_FALSE(initialised);
  queue.run_pending();
  EXPECT_TRUE(initialised);

  client.load();
  ASSERT_TRUE(ads.can_show(client.held));
  const ad_id first = client.held;
  client.show();
  EXPECT_EQ(client.events, (std::vector<std::string>{"loaded", "opened", "impression", "reward Reward 1",
                                                     "closed", "loaded"}));
  EXPECT_NE(client.held, first);
  EXPECT_FALSE(ads.can_show(first));
  EXPECT_TRUE(ads.can_show(client.held));
  EXPECT_EQ(ads.live_ads(), 1u);  // the shown ad was destroyed by the reload
  // Nothing is queued, because the load and show callbacks ran inside their calls.
  EXPECT_TRUE(queue.empty());
}

TEST_F(rewarded_ads_stand_in, scripted_no_fill_close_without_reward_and_failure_to_open) {
  ads.script_load(ad_load_outcome::no_fill);
  client.load();
  EXPECT_EQ(client.events, (std::vector<std::string>{"load failed: No fill."}));
  EXPECT_FALSE(ads.can_show(client.held));

  ads.script_load(ad_load_outcome::fill);
  client.load();
  ads.script_show(ad_show_outcome::close_without_reward);
  client.events.clear();
  client.show();
  EXPECT_EQ(client.events, (std::vector<std::string>{"opened", "impression", "closed", "loaded"}));

  ads.script_show(ad_show_outcome::fail_to_open, "no activity");
  client.events.clear();
  client.show();
  EXPECT_EQ(client.events, (std::vector<std::string>{"failed: no activity", "loaded"}));

  client.events.clear();
  ads.trigger_paid(client.held, 1500, "USD");
  ads.trigger_click(client.held);
  EXPECT_EQ(client.events, (std::vector<std::string>{"paid 1500USD", "click"}));
  // Four loads: the unfilled one, the filled one, and one reload after each of the two shows.
  EXPECT_EQ(ads.record().count("load"), 4u);
  EXPECT_EQ(ads.record().last("show")->args[1], "failed to open");
}

TEST_F(rewarded_ads_stand_in, an_ad_shows_once_and_unknown_ads_are_refused) {
  std::vector<std::string> events;
  ad_id ad = 0;
  ads.load("unit-1", [&](const ad_load_answer& a) { ad = a.ad; });
  ad_events on_fail;
  on_fail.failed_to_open = [&](const std::string& e) { events.push_back(e); };
  ads.add_events(ad, on_fail);
  int rewards = 0;
  ads.show(ad, [&](const ad_reward&) { ++rewards; });
  // The second show is refused through the ad's own failed_to_open listener, and its reward
  // callback is not run.
  ads.show(ad, [&](const ad_reward&) { ++rewards; });
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"The ad was already shown."}));
  ads.destroy(ad);
  // Once the ad is destroyed the refusal is looked for in the log, as a warning.
  ads.show(ad, [&](const ad_reward&) { ++rewards; });
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(log.contains(log_level::warning, "unknown ad"));
}

}  // namespace
}  // namespace engine::platform
