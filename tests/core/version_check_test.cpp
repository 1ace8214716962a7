/*
 * Checks how a server's reply becomes the version text on screen, first by calling the text
 * cleaner directly, then with a real request to a local HTTP server. version_run steps frames
 * while the request is under way, and the input hook hands finished work to the frame thread. The
 * outcome is read from the two texts and the captured log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/VersionController.h"
#include "engine/logger.h"
#include "engine/platform/dispatcher.h"
#include "engine/platform/local_http_server.h"
#include "engine/platform/version_check_http.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui_text.h"

namespace {

TEST(version_text, a_reply_is_shown_as_short_plain_text) {
  struct text_case {
    std::string reply;
    std::string shown;
  };
  // Tags vanish even when unclosed, and control bytes are dropped, so an escape sequence leaves
  // its printable "[31m". A line break inside the text becomes a space, while inner double spaces
  // stay. Bytes that are not valid UTF-8 are removed, and 40 digits are cut to 32.
  const text_case cases[] = {
      {"1.2.3\n", "1.2.3"},
      {"  \t1.2.3 \r\n", "1.2.3"},
      {"1.2  .3", "1.2  .3"},
      {"<color=#FF0000>9.9</color>", "9.9"},
      {"<b>1.0", "1.0"},
      {"1.0\x01\x1b[31m", "1.0[31m"},
      {"1.0\n2.0", "1.0 2.0"},
      {std::string(40, '7'), std::string(32, '7')},
      {"versión 2\xC3", "versión 2"},
      {"\xFF\xFE"
       "2.0",
       "2.0"},
      {"", ""},
  };
  for (const text_case& c : cases) {
    EXPECT_EQ(VersionController::plain_version_text(c.reply), c.shown) << c.reply;
  }
  // Only the first bytes of a reply are looked at.
  EXPECT_EQ(VersionController::plain_version_text(std::string(70, ' ') + "1.0"), "");
  // Each of these letters takes 3 bytes in UTF-8: 21 letters fill 63 bytes, and the 64th byte is a
  // broken piece of the next letter, which must not be shown.
  const std::string wide =
      VersionController::plain_version_text("가나다라마바사아자차카타파하가나다라마바사아자차");
  EXPECT_EQ(wide, "가나다라마바사아자차카타파하가나다라마바사");  // 21 of 24 letters: the 64-byte cut
}

// A scene with only the version screen, its request going to a local server.
struct version_run {
  explicit version_run(const std::string& reply) : server(reply), http(main_thread, server.url()) {
    engine::logger::set_stderr_enabled(false);
    // Work queued for the main thread runs only when a frame is stepped, so no reply arrives
    // between frames.
    rt.add_input_hook([this] { main_thread.run_pending(); });
    rt.scenes().register_scene("version", [this](engine::scene& s) {
      controller = &s.create_object("version").add_component<VersionController>();
      // The links are set while the scene is built, so the controller has them all before its
      // first frame.
      controller->http = &http;
      controller->current_version = "0.1.0";
      store_text = &s.create_object("store").add_component<engine::ui_text>();
      current_text = &s.create_object("current").add_component<engine::ui_text>();
      store_text->set_text("before");
      current_text->set_text("before");
      controller->storeversionText = store_text;
      controller->currentversionText = current_text;
    });
    rt.scenes().load_now("version");
  }
  ~version_run() { engine::logger::set_stderr_enabled(true); }

  // Runs frames until the request has been answered and shown, at most a few seconds.
  void run_until_answered() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    // Either log line ends the wait. Running out of time only leaves the loop; the test's own
    // checks then fail.
    while (!log.contains("version_check_http: reply") && !log.contains("version_check_http: failed")) {
      rt.step_frame(1.0 / 60);
      // Stepped frames pass in almost no real time, so the sleep lets the server and the request
      // make progress.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      if (std::chrono::steady_clock::now() > give_up) {
        break;
      }
    }
    // One more frame, in case the answer was logged before its work for the main thread had run.
    rt.step_frame(1.0 / 60);
  }

  // Members are built in this order and destroyed in reverse. http needs the dispatcher and the
  // server's address, so both come before it; rt comes after http, so the controller's scene goes
  // before the http object it points to.
  engine::logger::capture log;
  local_http_server server;
  engine::platform::dispatcher main_thread;
  engine::platform::version_check_http http;
  engine::runtime rt;
  VersionController* controller = nullptr;
  engine::ui_text* store_text = nullptr;
  engine::ui_text* current_text = nullptr;
};

TEST(version_check, an_equal_reply_shows_both_versions_and_says_up_to_date) {
  version_run run(local_http_server::reply("200 OK", "0.1.0\r\n"));
  run.run_until_answered();
  EXPECT_EQ(run.store_text->text(), "Store version: 0.1.0");
  EXPECT_EQ(run.current_text->text(), "Current version: 0.1.0");
  EXPECT_TRUE(run.log.contains("Sunucudaki sürüm: 0.1.0"));
  EXPECT_TRUE(run.log.contains("Uygulamanın mevcut sürümü: 0.1.0"));
  EXPECT_TRUE(run.log.contains("Uygulama güncel."));
}

TEST(version_check, a_different_reply_is_shown_but_not_up_to_date) {
  // The tags go before the comparison, which leaves "0.1.0 beta", and that differs from "0.1.0".
  version_run run(local_http_server::reply("200 OK", "<i>0.1.0</i> beta"));
  run.run_until_answered();
  EXPECT_EQ(run.store_text->text(), "Store version: 0.1.0 beta");
  EXPECT_EQ(run.current_text->text(), "Current version: 0.1.0");
  EXPECT_FALSE(run.log.contains("Uygulama güncel."));
}

TEST(version_check, a_failed_request_leaves_both_texts) {
  // The body matches the current version on purpose: the status alone must make the request fail.
  version_run run(local_http_server::reply("503 Service Unavailable", "0.1.0"));
  run.run_until_answered();
  EXPECT_EQ(run.store_text->text(), "before");
  EXPECT_EQ(run.current_text->text(), "before");
  EXPECT_TRUE(run.log.contains(engine::log_level::warning,
                               "Sürüm kontrolü yapılırken hata oluştu: HTTP 503 Service Unavailable"));
}

}  // namespace
