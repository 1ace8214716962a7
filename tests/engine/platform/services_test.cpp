/*
 * Checks the platform services that games call, each on its own and then together in one
 * container. Most tests follow one pattern: script an outcome, make the call, see that nothing has
 * answered yet, then empty the dispatcher's queue and compare what the callbacks collected.
 * Callbacks run on the thread that empties the queue, so a test controls exactly when answers
 * arrive. The services also keep a record of calls, and a captured log shows what was written.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/logger.h"
#include "engine/platform/analytics.h"
#include "engine/platform/browser.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/fixed_clock.h"
#include "engine/platform/game_service.h"
#include "engine/platform/haptics.h"
#include "engine/platform/in_app_review.h"
#include "engine/platform/platform_services.h"
#include "engine/platform/push_messaging.h"
#include "engine/platform/share_sheet.h"
#include "engine/platform/social_sdk.h"
#include "engine/platform/vibrator.h"

namespace engine::platform {
namespace {

TEST(dispatcher, runs_posted_calls_in_order_and_defers_calls_posted_while_running) {
  dispatcher queue;
  std::vector<int> order;
  queue.post([&] {
    order.push_back(1);
    queue.post([&] { order.push_back(3); });
  });
  queue.post([&] { order.push_back(2); });
  // A run takes only the calls that were waiting when it began. The first call posts a third one,
  // yet the run returns 2 and leaves that one queued, so a call that keeps posting itself cannot
  // hold a run forever.
  EXPECT_EQ(queue.run_pending(), 2u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_FALSE(queue.empty());
  EXPECT_EQ(queue.run_pending(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(queue.run_pending(), 0u);
  EXPECT_TRUE(queue.empty());
  // A call posted after a run that found nothing, from this thread or another, runs at the next.
  queue.post([&] { order.push_back(4); });
  EXPECT_EQ(queue.run_pending(), 1u);
  // The join makes sure the other thread has posted before the queue is run.
  std::thread([&] { queue.post([&] { order.push_back(5); }); }).join();
  EXPECT_EQ(queue.run_pending(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(analytics_stand_in, records_events_in_order_and_answers_the_check_on_the_main_thread) {
  logger::capture log;
  dispatcher queue;
  analytics service(queue);
  std::vector<dependency_status> answers;
  service.check_dependencies([&](dependency_status s) { answers.push_back(s); });
  EXPECT_TRUE(answers.empty());
  // The answer is fixed when the check is asked for, not when it is delivered. The first check was
  // made before this line and still answers available, while the second answers
  // unavailable_missing.
  service.script_dependency_status(dependency_status::unavailable_missing);
  service.check_dependencies([&](dependency_status s) { answers.push_back(s); });
  service.log_event("analytics_initialized_event");
  service.log_event("StateMenuOpen_event", "StateMenu_button_click_count", 1);
  queue.run_pending();

  EXPECT_EQ(answers, (std::vector<dependency_status>{dependency_status::available,
                                                     dependency_status::unavailable_missing}));
  EXPECT_EQ(dependency_status_name(answers[0]), "Available");
  const std::vector<recorded_call> expected{
      {"check_dependencies", {"Available"}},
      {"check_dependencies", {"UnavailableMissing"}},
      {"log_event", {"analytics_initialized_event"}},
      {"log_event", {"StateMenuOpen_event", "StateMenu_button_click_count", "1"}},
  };
  EXPECT_EQ(service.record().calls(), expected);
  EXPECT_TRUE(log.contains("analytics: log_event(StateMenuOpen_event, StateMenu_button_click_count, 1)"));
}

TEST(push_messaging, answers_requests_and_delivers_messages_without_writing_the_token) {
  logger::capture log;
  dispatcher queue;
  push_messaging service(queue);
  service.script_token("secret-token-123");
  std::vector<std::string> seen;
  service.set_on_token([&](const std::string& t) { seen.push_back("new token " + t); });
  service.set_on_message([&](const push_message& m) {
    // Each message is noted as its number of data entries, followed by the title if it has a
    // notification: two entries with a title give "message 2 Title", and an empty message gives
    // "message 0".
    seen.push_back("message " + std::to_string(m.data.size()) +
                   (m.notification ? " " + m.notification->title : ""));
  });
  service.request_notification_permission(
      [&](bool ok) { seen.push_back(ok ? "permission" : "no permission"); });
  service.get_token([&](const std::string& t) { seen.push_back("token " + t); });
  service.subscribe("general", [&](bool ok) { seen.push_back(ok ? "subscribed" : "not subscribed"); });
  service.inject_message({{{"k", "v"}, {"a", "b"}}, push_notification{"Title", "Body"}});
  service.inject_message({});
  service.inject_token("secret-token-456");
  EXPECT_TRUE(seen.empty());  // nothing answers outside the main-thread queue
  queue.run_pending();

  // Answers and injected messages share one queue, so they arrive in the order they were asked for
  // or injected. The token request came before the new token was injected and so still gets the
  // first one.
  EXPECT_EQ(seen, (std::vector<std::string>{"permission", "token secret-token-123", "subscribed",
                                            "message 2 Title", "message 0", "new token secret-token-456"}));
  EXPECT_EQ(*service.record().last("subscribe"), (recorded_call{"subscribe", {"general", "ok"}}));
  // The shared prefix of both tokens is searched for, so neither may show up in the log, nor below
  // in the arguments of a recorded call.
  EXPECT_FALSE(log.contains("secret-token"));
  for (const recorded_call& call : service.record().calls()) {
    for (const std::string& arg : call.args) {
      EXPECT_EQ(arg.find("secret-token"), std::string::npos);
    }
  }

  // Scripted failures: an empty token is a failed fetch.
  seen.clear();
  service.script_permission(false);
  service.script_token("");
  service.script_subscribe(false);
  service.request_notification_permission(
      [&](bool ok) { seen.push_back(ok ? "permission" : "no permission"); });
  service.get_token([&](const std::string& t) { seen.push_back("token [" + t + "]"); });
  service.subscribe("general", [&](bool ok) { seen.push_back(ok ? "subscribed" : "not subscribed"); });
  queue.run_pending();
  EXPECT_EQ(seen, (std::vector<std::string>{"no permission", "token []", "not subscribed"}));
}

TEST(social_sdk_stand_in, initialisation_completes_on_the_next_queue_run) {
  logger::capture log;
  dispatcher queue;
  social_sdk sdk(queue);
  std::vector<std::string> seen;
  sdk.init(
      [&] {
        seen.push_back("init");
        // Calling back into the service from its own init callback has to work; the record below
        // confirms that the call arrived.
        sdk.activate_app();
      },
      [&](bool shown) { seen.push_back(shown ? "shown" : "hidden"); });
  EXPECT_FALSE(sdk.is_initialized());
  queue.run_pending();
  EXPECT_TRUE(sdk.is_initialized());
  // A visibility change also waits for the queue, so it needs a run of its own.
  sdk.inject_visibility(false);
  queue.run_pending();
  EXPECT_EQ(seen, (std::vector<std::string>{"init", "hidden"}));
  EXPECT_EQ(sdk.record().count("activate_app"), 1u);
}

TEST(in_app_review, request_and_launch_answer_later_with_scripted_errors) {
  logger::capture log;
  dispatcher queue;
  in_app_review review(queue);
  std::vector<std::string> seen;
  auto run_flow = [&] {
    review.request_flow([&](const review_flow_answer& answer) {
      if (!answer.info) {
        seen.push_back("request error " + std::to_string(answer.error_code));
        return;
      }
      // The launch starts inside the request's callback, while the queue is running, so its answer
      // waits for the following run. That is why the flow empties the queue twice.
      review.launch(*answer.info, [&](int code) { seen.push_back("launch " + std::to_string(code)); });
    });
    queue.run_pending();
    queue.run_pending();
  };
  run_flow();
  review.script_launch_error(7);
  run_flow();
  // A failed request carries no info, so the flow stops before the launch. Three flows therefore
  // record three requests but only two launches.
  review.script_request_error(3);
  run_flow();
  EXPECT_EQ(seen, (std::vector<std::string>{"launch 0", "launch 7", "request error 3"}));
  EXPECT_EQ(review.record().count("request_flow"), 3u);
  EXPECT_EQ(review.record().count("launch"), 2u);
}

TEST(vibration_stand_in, off_android_permission_holds_default_vibration_logs_and_custom_ones_end_silently) {
  logger::capture log;
  haptics haptic;
  haptic.impact_medium();
  haptic.impact_medium();
  EXPECT_EQ(haptic.medium_impact_count(), 2);
  EXPECT_EQ(haptic.record().count("impact_medium"), 2u);

  vibrator device;
  EXPECT_TRUE(device.has_permission(vibrator::vibrate_permission));
  device.vibrate_default();
  EXPECT_TRUE(log.contains("vibrator: vibrate_default"));
  // Clearing the log here lets the check below see only what the custom vibrations write, which
  // must be nothing.
  log.clear();
  EXPECT_FALSE(device.vibrate_for(100));
  EXPECT_FALSE(device.vibrate_pattern({0, 100, 100, 100}, -1));
  EXPECT_TRUE(log.lines().empty());
  // Each custom vibration asks for the service once and returns false, so two lookups are recorded
  // and no vibrate_for.
  EXPECT_EQ(device.record().count("has_service"), 2u);
  EXPECT_EQ(device.record().last("has_service")->args, (std::vector<std::string>{"vibrator"}));
  EXPECT_EQ(device.record().count("vibrate_for"), 0u);
}

TEST(game_service_share_and_browser, record_their_calls) {
  logger::capture log;
  dispatcher queue;
  game_service games(queue);
  std::vector<bool> sign_ins;
  games.sign_in([&](bool ok) { sign_ins.push_back(ok); });
  // Scripted after the first sign-in, so that one still answers false and only the second
  // succeeds. The second passes no callback, and its result is seen through is_signed_in once the
  // queue has run.
  games.script_sign_in_result(true);
  games.sign_in();
  games.show_leaderboard();
  games.show_achievements();
  EXPECT_FALSE(games.is_signed_in());
  queue.run_pending();
  EXPECT_EQ(sign_ins, (std::vector<bool>{false}));
  EXPECT_TRUE(games.is_signed_in());
  // Both sign-ins are recorded along with the two screens, which puts show_achievements at index
  // 3.
  EXPECT_EQ(games.record().calls().size(), 4u);
  EXPECT_EQ(games.record().calls()[3].name, "show_achievements");

  share_sheet share;
  // Shared before a clipboard handler is set, which must work as well. With the handler in place,
  // the second share hands it the middle argument, not the subject.
  share.share_text("subject", "https://example.invalid/game", "Share");
  std::string clipboard;
  share.set_clipboard_handler([&](const std::string& text) { clipboard = text; });
  share.share_text("할도의 모험", "address", "Share");
  EXPECT_EQ(share.record().calls()[0],
            (recorded_call{"share_text", {"subject", "https://example.invalid/game", "Share"}}));
  EXPECT_EQ(clipboard, "address");
  EXPECT_EQ(share.record().count("share_text"), 2u);

  browser web;
  web.open_url("https://example.invalid/store");
  EXPECT_EQ(web.record().calls()[0], (recorded_call{"open_url", {"https://example.invalid/store"}}));
}

TEST(platform_services, holds_one_of_each_on_one_queue) {
  logger::capture log;
  // The directory need not exist, since the test only asks for the path built from it. The empty
  // version address makes the fetch finish at once as not_sent, so its value can be read without
  // running the queue.
  platform_services services({.language = "Korean", .data_dir = "/nonexistent", .version_address = ""});
  EXPECT_EQ(services.app_info().device_language(), "Korean");
  EXPECT_EQ(services.cloud_store().path(), "/nonexistent/cloud_snapshot.bin");
  EXPECT_EQ(services.version_check().fetch().value().kind, web_result_kind::not_sent);
  bool initialised = false;
  services.social_sdk().init([&] { initialised = true; }, {});
  // The SDK's init answer arrives through the container's own queue, which shows that the two are
  // connected.
  services.main_thread().run_pending();
  EXPECT_TRUE(initialised);
  // The container takes ownership of the new clock. Its today() drops the time of day, so 07:08:09
  // on 6 May becomes midnight of that date.
  services.set_clock(std::make_unique<fixed_clock>(date_time{2024, 5, 6, 7, 8, 9, 0}));
  EXPECT_EQ(services.local_clock().today(), (date_time{2024, 5, 6, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine::platform
