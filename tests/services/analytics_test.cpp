/*
 * Checks what the analytics component sends and logs, using the call records and the captured log
 * of a headless game. A table pairs its menu operations with the event and parameter names that
 * must reach the platform, and events() picks those calls out of the record. The other tests cover
 * the start: what is connected, how push tokens and messages are logged, and that an unavailable
 * service leaves messaging untouched. Log captures and scripted states must be in place before
 * start_play, because the component does its setup from there on.
 */
#include "services/AnalyticsInit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/headless_game.h"
#include "engine/logger.h"

namespace {

using engine::log_level;
using engine::platform::recorded_call;

// operation is a pointer to a member function, so one loop can call the whole table on a single
// component. The value sent is "1" for all rows and therefore has no field.
struct menu_event {
  void (AnalyticsInit::*operation)();
  const char* event;
  const char* parameter;
};

// The order of rows matters: the test calls them from top to bottom and compares the record by
// index. Names are compared letter for letter, including their uneven capitals, and an opening
// event can share its parameter with the matching button event, as both weapon rows do.
const menu_event menu_events[] = {
    {&AnalyticsInit::SkillMenuOnEnable, "StateMenuOpen_event", "StateMenu_button_click_count"},
    {&AnalyticsInit::WeaponMenuOnEnable, "WeaponMenuOpen_event", "weaponmenu_button_click_count"},
    {&AnalyticsInit::BlackSmithMenuOnEnable, "BlacksmithMenuOpen_event", "BlackSmith_button_click_count"},
    {&AnalyticsInit::ArmorMenuOnEnable, "ArmorMenuOpen_event", "ArmorMenu_BlackSmith_button_click_count"},
    {&AnalyticsInit::ItemMenuOnEnable, "ItemMenuOpen_event", "ItemMenu_button_click_count"},
    {&AnalyticsInit::RevivalMenuOnEnable, "RevivalMenuOpen_event", "RevivalMenu_button_click_count"},
    {&AnalyticsInit::DungeonMenuOnEnable, "DungeonOpen_event", "Dungeon_button_click_count"},
    {&AnalyticsInit::ShopMenuOnEnable, "ShopMenuOpen_event", "Shop_button_click_count"},
    {&AnalyticsInit::ArchieveMenuOnEnable, "ArchieveMenuOpen_event", "Archieve_button_click_count"},
    {&AnalyticsInit::SummonMenuOnEnable, "SummonMenuOpen_event", "SummonMenu_button_click_count"},
    {&AnalyticsInit::SkillMenu, "Statemenu_event", "Statemenu_button_click_count"},
    {&AnalyticsInit::WeaponMenu, "WeaponMenu_event", "weaponmenu_button_click_count"},
    {&AnalyticsInit::BlackSmithmenu, "BlackSmithmenu_event", "BlackSmith_button_click_count"},
    {&AnalyticsInit::ArmorMenu, "ArmorMenu_event", "ArmorMenu_BlackSmith_button_click_count"},
    {&AnalyticsInit::ItemMenu, "ItemMenu_event", "ItemMenu_button_click_count"},
    {&AnalyticsInit::RevivalMenu, "RevivalMenu_event", "RevivalMenu_button_click_count"},
    {&AnalyticsInit::Dungeon, "Dungeon_event", "Dungeon_button_click_count"},
    {&AnalyticsInit::Shop, "Shop_event", "Shop_button_click_count"},
    {&AnalyticsInit::ArchieveMenu, "Archieve_event", "Archieve_button_click_count"},
    {&AnalyticsInit::SummonMenu, "SummonMenu_event", "SummonMenu_button_click_count"},
    {&AnalyticsInit::ButtonStart, "StartButton_event", "StartButton_button_click_count"},
};

// Keeps the calls recorded as log_event, in order, so that setup calls in the same record do not
// shift the indexes. The result is a copy and does not grow with later calls; fetch it again after
// new events.
std::vector<recorded_call> events(headless_game& game) {
  std::vector<recorded_call> out;
  for (const recorded_call& call : game.platform.analytics().record().calls()) {
    if (call.name == "log_event") {
      out.push_back(call);
    }
  }
  return out;
}

TEST(analytics, every_menu_operation_sends_its_event_with_the_value_1_each_time) {
  headless_game game;
  game.start_play();
  game.step_frames(1);
  AnalyticsInit& analytics = game.find<AnalyticsInit>();
  // The revival row sends nothing at level 99, so the level must be high enough before the table
  // runs.
  game.state.player_level = 120;
  // The start has already sent an event of its own, so the table's events are counted from this
  // offset.
  const std::size_t before = events(game).size();
  for (const menu_event& e : menu_events) {
    (analytics.*e.operation)();
  }
  std::vector<recorded_call> sent = events(game);
  // An assert, because the loop below indexes sent and would read past its end if events were
  // lacking.
  ASSERT_EQ(sent.size(), before + std::size(menu_events));
  for (std::size_t i = 0; i < std::size(menu_events); ++i) {
    EXPECT_EQ(sent[before + i],
              (recorded_call{"log_event", {menu_events[i].event, menu_events[i].parameter, "1"}}));
  }

  // Twice opened, twice sent; the revival pop-up at level 99 sends nothing.
  analytics.ShopMenuOnEnable();
  analytics.ShopMenuOnEnable();
  game.state.player_level = 99;
  analytics.RevivalMenuOnEnable();
  sent = events(game);
  // The 21 rows plus two shop openings make before + 23. The last entry is the second shop event,
  // which shows that the revival call after it added nothing.
  ASSERT_EQ(sent.size(), before + std::size(menu_events) + 2);
  EXPECT_EQ(sent.back(),
            (recorded_call{"log_event", {"ShopMenuOpen_event", "Shop_button_click_count", "1"}}));
}

TEST(analytics, the_start_connects_asks_permission_token_and_topic_and_logs_messages_without_the_token) {
  headless_game game;
  // Created before start_play, or the lines logged while starting would be missed.
  engine::logger::capture log;
  game.start_play();
  game.step_frames(2);
  for (const char* line : {"Analytics bağlı ve kullanılabilir.", "Bildirim izni alındı.",
                           "Messaging: Token alındı", "Messaging: 'general' konusuna abone olundu."}) {
    EXPECT_TRUE(log.contains(log_level::info, line)) << line;
  }
  // The first event carries a name and no parameter.
  EXPECT_EQ(events(game).front(), (recorded_call{"log_event", {"analytics_initialized_event"}}));
  EXPECT_FALSE(log.contains("local-device-token"));

  log.clear();
  engine::platform::push_messaging& push = game.platform.push_messaging();
  // The word "secret" within this token is what the last check searches for: the arrival of a
  // token is logged, its text is not.
  push.inject_token("a-new-secret-token");
  push.inject_message(
      {{{"reward", "gems"}, {"amount", "50"}}, engine::platform::push_notification{"Hi", "Come back"}});
  // An empty message logs its arrival but no data heading, title or body, hence the single line
  // that closes the expected list.
  push.inject_message({});
  game.step_frames(1);
  std::vector<std::string> lines;
  for (const engine::log_line& line : log.lines()) {
    // Lines with these two words are left out, since the list below is compared as a whole and any
    // extra line would fail it.
    if (line.text.find("push_messaging:") == std::string::npos &&
        line.text.find("timer") == std::string::npos) {
      lines.push_back(line.text);
    }
  }
  EXPECT_EQ(lines,
            (std::vector<std::string>{"Messaging: Yeni Token Alındı", "Messaging: Yeni Mesaj Alındı",
                                      "Mesaj Verileri:", "reward: gems", "amount: 50", "Bildirim Başlığı: Hi",
                                      "Bildirim İçeriği: Come back", "Messaging: Yeni Mesaj Alındı"}));
  EXPECT_FALSE(log.contains("secret"));
}

TEST(analytics, an_unavailable_service_sets_nothing_up) {
  headless_game game;
  // Scripted before the start, because the status is asked for there. The failure must stop the
  // setup before a token is requested or a topic subscribed.
  game.platform.analytics().script_dependency_status(
      engine::platform::dependency_status::unavailable_missing);
  engine::logger::capture log;
  game.start_play();
  game.step_frames(2);
  EXPECT_TRUE(log.contains(log_level::error, "Analytics bağlantısı sağlanamadı: UnavailableMissing"));
  const engine::platform::call_record& push = game.platform.push_messaging().record();
  EXPECT_EQ(push.count("get_token"), 0u);
  EXPECT_EQ(push.count("subscribe"), 0u);
  EXPECT_TRUE(events(game).empty());
  // With nothing set up there is no listener, so the message passes without the line that the test
  // above expects.
  game.platform.push_messaging().inject_message({{{"k", "v"}}, std::nullopt});
  game.step_frames(1);
  EXPECT_FALSE(log.contains("Yeni Mesaj"));
}

}  // namespace
