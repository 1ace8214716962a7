/*
 * Plays the town screen in a headless game and checks which pop-up is shown after taps, walks,
 * closings and the back key. The numbers given to home_game are story progress, player level, gems
 * and stage, and other saved values go into the store before start() reads them. A test then
 * presses buttons by name or calls home() directly, steps frames or seconds so that the press
 * takes effect, and reads back what is shown, the state and the store. What ties the routes
 * together is state.home.pop_open_name: opening goes by it, closing clears it, and the back key
 * looks at it to choose between closing and asking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_manager.h"
#include "engine/logger.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/home_game.h"
#include "home/summon_script.h"

namespace {

// Every key opens its own pop-up at once with its menu's event; closing hides it and clears the key.
TEST(home_routing, each_key_opens_its_pop_up_and_the_close_hides_it) {
  // Level 120 puts the hero above the rebirth limit of 100, so the "revival" row opens its full
  // side and logs its event like the others; the limit itself is tried at the end with level 99.
  home_game game(500, 120);
  game.start();
  const struct {
    const char* key;
    const char* pop;
    const char* event;
  } rows[] = {
      {"weapon", "weapon_pop_obj", "WeaponMenuOnEnable"},
      {"blacksmith", "blacksmith_pop_obj", "BlackSmithMenuOnEnable"},
      {"cloth", "cloth_pop_obj", "ArmorMenuOnEnable"},
      {"artifact", "artifact_pop_obj", "ItemMenuOnEnable"},
      {"revival", "revival_pop_obj", "RevivalMenuOnEnable"},
      {"dungeon", "dungeon_pop_obj", "DungeonMenuOnEnable"},
      {"shop", "shop_pop_obj", "ShopMenuOnEnable"},
      {"archive", "archive_pop_obj", "ArchieveMenuOnEnable"},
      {"option", "option_pop", ""},
      {"summon", "summon_pop_obj", "SummonMenuOnEnable"},
      {"dark", "dark_pop_obj", "DungeonMenuOnEnable"},
  };
  for (const auto& r : rows) {
    // Emptied for each row because the comparison below is against the whole log: an event left
    // from the row before, or one logged twice, would fail it.
    game.events.clear();
    game.state.home.pop_open_name = r.key;
    // pop_open_2() opens what the key names at once, with no walk, so no time has to be stepped
    // before the checks.
    game.home().pop_open_2();
    EXPECT_TRUE(game.shown(r.pop)) << r.key;
    EXPECT_EQ(game.events,
              std::string(r.event).empty() ? std::vector<std::string>{} : std::vector<std::string>{r.event})
        << r.key;
    game.home().pop_close();
    EXPECT_FALSE(game.shown(r.pop)) << r.key;
    // The dark backdrop and the time scale are shared by the pop-ups, so a close that left either
    // behind would spoil the home screen and not only its own menu.
    EXPECT_FALSE(game.shown("bg_black_bg_state_pop")) << r.key;
    EXPECT_EQ(game.key(), "") << r.key;
    EXPECT_EQ(game.time_scale(), 1.0f) << r.key;
  }
  // Below level 100 the rebirth pop-up shows its no-set and logs nothing.
  game.state.player_level = 99;
  game.events.clear();
  // The close in the last row cleared the key, so it has to be named again before opening.
  game.state.home.pop_open_name = "revival";
  game.home().pop_open_2();
  EXPECT_TRUE(game.shown("revival_no_set"));
  EXPECT_FALSE(game.shown("revival_yes_set"));
  EXPECT_TRUE(game.events.empty());
}

// Two routes lead to a pop-up. When the hero already stands at the menu's spot the tap opens it in
// the next frame and logs the event; otherwise the key is set, he runs, and the pop-up follows
// after about a second with no event.
TEST(home_routing, a_tap_on_the_current_spot_opens_at_once_and_a_walk_after_a_second_without_event) {
  home_game game;
  game.start();
  ASSERT_EQ(game.hero().skeleton_ani->current_name(), "idle");
  game.runtime.input().click_named("btn_sword_click");
  game.step_frames(1);
  EXPECT_TRUE(game.shown("weapon_pop_obj"));
  EXPECT_EQ(game.events, std::vector<std::string>{"WeaponMenuOnEnable"});
  game.home().pop_close();
  game.events.clear();

  game.runtime.input().click_named("btn_shop_click");
  game.step_frames(1);
  // The tap stores the target spot and the key at once, before the walk ends. That is why the key
  // reads "shop" here while the pop-up is still closed.
  EXPECT_EQ(game.state.home.ui_select_pos_x, 470);
  EXPECT_EQ(game.key(), "shop");
  EXPECT_EQ(game.hero().skeleton_ani->current_name(), "run");
  EXPECT_GT(game.object("player_spine").transform().local_scale().x, 0) << "faces the spot on the right";
  // One frame and 0.9 s are still short of the second the walk takes; the 0.2 s further down carry
  // it past, to about 1.1 s.
  game.step_seconds(0.9);
  EXPECT_FALSE(game.shown("shop_pop_obj"));
  // A second tap while he runs does nothing but click.
  game.runtime.input().click_named("btn_cloth_click");
  game.step_seconds(0.2);
  EXPECT_TRUE(game.shown("shop_pop_obj"));
  // If the tap made during the run had replaced the key, the cloth menu would have opened in place
  // of the shop.
  EXPECT_FALSE(game.shown("cloth_pop_obj"));
  EXPECT_TRUE(game.events.empty()) << "the walk's opening logs no event";
  // The camera follows the spot.
  game.home().pop_close();
  // The camera glides and does not jump, so it gets two seconds and is allowed to rest within 1
  // unit of the shop's 470.
  game.step_seconds(2);
  EXPECT_NEAR(game.object("camera_obj").transform().position().x, 470, 1);
}

TEST(home_routing, the_story_gates_open_the_menus) {
  home_game game(0);
  game.start();
  // The buttons' looks follow the gates; a lock once opened stays open.
  game.state.event_ok_count = 4;
  // Progress was changed behind the screen's back, so the looks are rebuilt by hand. At 4 the
  // artifact gate (3) is passed and the shop gate (5) is not, which gives one button of each look.
  game.home().ui_chk();
  EXPECT_EQ(game.object("btn_artifact").get_component<engine::ui_image>()->sprite(), "btn_artifact");
  EXPECT_FALSE(game.shown("btn_artifact_lock"));
  EXPECT_EQ(game.object("btn_shop").get_component<engine::ui_image>()->sprite(), "btn_shop_locked");
  EXPECT_TRUE(game.shown("btn_shop_lock"));
  const struct {
    const char* operation;
    const char* key;
    const char* pop;
    int spot;
    int gate;
  } rows[] = {
      {"btn_blacksmith_click", "blacksmith", "blacksmith_pop_obj", -400, 1},
      {"btn_artifact_click", "artifact", "artifact_pop_obj", 850, 3},
      {"btn_shop_click", "shop", "shop_pop_obj", 470, 5},
      {"btn_achieve_click", "archive", "archive_pop_obj", 1200, 10},
      {"btn_dungeon_click", "dungeon", "dungeon_pop_obj", -1150, 13},
      {"pop_click_summon", "summon", "summon_pop_obj", 1900, 19},
  };
  // Each gate is tried on both sides, for example the shop at 4 and at 5. The artifact lock was
  // already lifted at 4 above, yet at progress 2 its tap must still be refused: the tap goes by
  // the count and not by the look of the lock.
  for (const auto& r : rows) {
    for (const int progress : {r.gate - 1, r.gate}) {
      game.state.event_ok_count = progress;
      // Puts the hero's spot at the menu beforehand, so an allowed tap opens in the next frame.
      // Without it the tap would start a walk and one frame would be too few.
      game.state.home.ui_select_pos_x = r.spot;
      game.runtime.input().click_named(r.operation);
      game.step_frames(1);
      const bool open = progress >= r.gate;
      EXPECT_EQ(game.shown(r.pop), open) << r.key << " at " << progress;
      // A refused tap must leave the key empty as well. A leftover key would make the next tap or
      // back press act as if a menu were open.
      EXPECT_EQ(game.key(), open ? r.key : "") << r.key << " at " << progress;
      // Runs after refused taps too, so that the next round starts with nothing open and no key.
      game.home().pop_close();
    }
  }
}

TEST(home_routing, a_menu_tap_under_an_open_pop_up_opens_nothing_more) {
  home_game game;
  game.start();
  game.state.home.pop_open_name = "revival";
  game.home().pop_open_2();
  game.runtime.input().click_named("btn_artifact_click");
  // Longer than the one-second walk, so a pop-up that was only delayed would be open by now.
  game.step_seconds(1.2);
  EXPECT_FALSE(game.shown("artifact_pop_obj"));
  EXPECT_EQ(game.key(), "revival");
  // The spot is still 0, so the tap did not even send the hero off towards the artifacts at 850.
  EXPECT_EQ(game.state.home.ui_select_pos_x, 0);
}

// The key stays down for the whole test, so what is measured are the locks between two toggles:
// half a second after opening and 0.2 s after closing.
TEST(home_back_key, holding_it_toggles_once_per_lock) {
  home_game game;
  game.start();
  game.runtime.input().press(engine::key::back);
  game.step_frames(1);
  EXPECT_EQ(game.key(), "end_pop");
  EXPECT_TRUE(game.shown("end_pop_obj"));
  // Game time all but stands still under the question. The locks must therefore count real time,
  // or the held key would never close it again.
  EXPECT_EQ(game.time_scale(), 0.000001f);
  // Held: it stays open for half a real second.
  int frames = 1;
  // The frame that opened it is already counted. The cap of 100 turns a pop-up that never closes
  // into a failed upper bound instead of an endless loop.
  while (game.shown("end_pop_obj") && frames < 100) {
    game.step_frames(1);
    ++frames;
  }
  // At 60 frames a second half a second is 30 frames; the few on top leave room for the frame in
  // which the lock runs out.
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 33);
  EXPECT_EQ(game.key(), "");
  EXPECT_EQ(game.time_scale(), 1.0f);
  // Then 0.2 s before it may open again.
  int closed = 0;
  while (!game.shown("end_pop_obj") && closed < 100) {
    game.step_frames(1);
    ++closed;
  }
  // 0.2 s are 12 frames at the same rate, again with a little room above.
  EXPECT_GE(closed, 12);
  EXPECT_LE(closed, 14);
  game.runtime.input().release(engine::key::back);
}

TEST(home_back_key, it_closes_what_the_key_names) {
  home_game game;
  game.start();
  // One press lasting one frame, then 0.3 s of waiting, which is more than the 0.2 s lock after a
  // close, so the next call is not swallowed.
  const auto back = [&] {
    game.runtime.input().press(engine::key::back);
    game.step_frames(1);
    game.runtime.input().release(engine::key::back);
    game.step_seconds(0.3);
  };
  game.home().option_click();
  ASSERT_TRUE(game.shown("option_pop"));
  back();
  EXPECT_FALSE(game.shown("option_pop"));
  EXPECT_EQ(game.key(), "");

  game.state.home.pop_open_name = "shop";
  game.home().pop_open_2();
  back();
  EXPECT_FALSE(game.shown("shop_pop_obj"));
  EXPECT_EQ(game.key(), "");

  // This pop-up is shown by hand and only its key is set, because the back key needs just these
  // two: the object to hide and the key that names it.
  game.object("auto_play_pop").set_active(true);
  game.state.home.pop_open_name = "auto";
  back();
  EXPECT_FALSE(game.shown("auto_play_pop"));
  EXPECT_EQ(game.key(), "");

  // While the command input runs it asks whether to go home.
  game.state.command_start = true;
  game.runtime.input().press(engine::key::back);
  game.step_frames(1);
  game.runtime.input().release(engine::key::back);
  EXPECT_EQ(game.key(), "home_back");
  EXPECT_TRUE(game.shown("home_back_pop_obj"));
  EXPECT_EQ(game.time_scale(), 0.000001f);
  // Opening the question starts the half-second lock. Without this wait the next back press would
  // be ignored and the question would stay.
  game.step_seconds(0.6);
  back();
  EXPECT_FALSE(game.shown("home_back_pop_obj"));
  EXPECT_EQ(game.key(), "");
  EXPECT_EQ(game.time_scale(), 1.0f);
}

TEST(home_close, autoplay_skips_the_refresh) {
  home_game game;
  game.start();
  int refreshes = 0;
  // Set after start(), so the refresh done while starting is not counted. Only the step named
  // "home_set" adds to the sum; other refresh steps are ignored.
  game.manager().refresh_observer = [&](std::string_view step) { refreshes += step == "home_set" ? 1 : 0; };
  game.state.home.pop_open_name = "shop";
  game.home().pop_open_2();
  game.state.auto_play = true;
  game.home().pop_close();
  // The count is not reset afterwards: 0 here and 1 at the end together show that only the close
  // without autoplay refreshed.
  EXPECT_EQ(refreshes, 0);
  game.state.auto_play = false;
  game.home().pop_open_2();
  game.home().pop_close();
  EXPECT_EQ(refreshes, 1);
}

// The merchant comes on a roll below the stage, never at 352, always from 1500, once per stage.
// The weapon list closed over its upgrade pop-up opens again without it: no upgrade without a new tap.
TEST(home_close, closing_the_weapon_list_closes_its_upgrade_pop_up) {
  home_game game;
  // Gold goes in before start() loads the store. Without any, the unchanged level at the end would
  // prove little, since an upgrade could fail for want of it.
  game.store().set_string("GOLD_TOTAL", "1000000");
  game.start();
  const auto press = [&game](const char* name) {
    game.runtime.input().click_named(name);
    game.step_frames(1);
  };
  press("btn_sword");
  ASSERT_TRUE(game.shown("weapon_pop_obj"));
  press("weapon_box_0_obj");
  ASSERT_TRUE(game.shown("weapon_upgrade_pop"));
  press("btn_weapon_pop_close");
  EXPECT_FALSE(game.shown("weapon_upgrade_pop"));
  game.step_seconds(0.5);
  press("btn_sword");
  ASSERT_TRUE(game.shown("weapon_pop_obj"));
  // The list is shown again, so an upgrade pop-up that had only been hidden along with it would be
  // back on screen here.
  EXPECT_FALSE(game.shown("weapon_upgrade_pop"));
  const int level = game.state.sword_level[0];
  // Presses the confirm button although its pop-up is closed; the level read just before must not
  // move.
  press("weapon_upgrade_btn");
  EXPECT_EQ(game.state.sword_level[0], level);
}

// The same for the treasure list, the merchant and the shop, closed by their buttons or by the back key:
// their buy and upgrade pop-ups close with them and pay nothing on the next open.
TEST(home_close, closing_a_menu_closes_its_buy_and_upgrade_pop_ups) {
  const struct {
    const char* menu;
    const char* row;
    const char* pop;
    const char* close;  // empty: the back key
    const char* confirm;
  } rows[] = {
      {"btn_artifact", "treasure_box_1_btn", "treasure_upgrade_pop_obj", "btn_artifact_pop_close",
       "treasure_upgrade_btn_ok_obj"},
      {"btn_artifact", "treasure_box_1_btn", "treasure_upgrade_pop_obj", "", "treasure_upgrade_btn_ok_obj"},
      {"btn_dark", "box_1_btn", "dark_buy_pop_obj", "dark_pop_close_btn", "dark_item_buy_obj"},
      {"btn_dark", "box_1_btn", "dark_buy_pop_obj", "", "dark_item_buy_obj"},
      {"btn_shop", "shop_item_1_btn", "shop_buy_pop_obj", "btn_shop_close", "shop_buy_ok_btn"},
      {"btn_shop", "shop_item_1_btn", "shop_buy_pop_obj", "", "shop_buy_ok_btn"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.pop) + (*r.close == '\0' ? " by back" : " by its button"));
    // Stage 1500 makes the merchant's visit certain, so his rows have something to sell, and the
    // 100000 gems leave the buy and upgrade pop-ups something to take.
    home_game game(500, 50, 100000, 1500);
    // Gives the run a first treasure at level 1, so that the treasure row has something to
    // upgrade.
    game.store().set_string("TREASURE_SAVE_STRING", "a");
    game.store().set_int("ARTIFACT_1_LEVEL", 1);
    game.start();
    const auto press = [&game](const char* name) {
      game.runtime.input().click_named(name);
      // 1.2 s cover the one-second walk, so the same helper serves the menus the hero must walk to
      // and the buttons inside them.
      game.step_seconds(1.2);
    };
    press(r.menu);
    press(r.row);
    ASSERT_TRUE(game.object(r.pop).active_in_hierarchy());
    if (*r.close == '\0') {
      game.runtime.input().press(engine::key::back);
      game.step_frames(1);
      game.runtime.input().release(engine::key::back);
      game.step_seconds(0.5);
    } else {
      press(r.close);
    }
    EXPECT_FALSE(game.shown(r.pop));
    press(r.menu);
    // The check before this one would also pass if the pop-up were merely hidden by its closed
    // menu. With the menu open again, only a pop-up that was closed itself stays away.
    EXPECT_FALSE(game.object(r.pop).active_in_hierarchy());
    // Both values are read before the confirm press, as a purchase would show in the gems and an
    // upgrade in the level of treasure 1.
    const int gems = game.state.gem_total;
    const int level = game.state.artifact_level[1];
    press(r.confirm);
    EXPECT_EQ(game.state.gem_total, gems);
    EXPECT_EQ(game.state.artifact_level[1], level);
  }
}

TEST(dark_merchant, the_visit_roll) {
  {
    // Progress 400 is past the 351 at which the merchant is met, so here only the stage decides,
    // and at 352 the roll cannot succeed.
    home_game game(400, 50, 0, 352);
    game.start();
    game.home().home_set();
    EXPECT_FALSE(game.state.home.dark_shop_open_bool);
    // A roll that fails leaves no stage behind in the store; only a visit is remembered.
    EXPECT_FALSE(game.store().has_key("REMEMBER_DARK_SHOP_STAGE"));
  }
  {
    home_game game(400, 50, 0, 1500);
    game.start();
    EXPECT_TRUE(game.state.home.dark_shop_open_bool);
    EXPECT_TRUE(game.shown("dark_shop_cat"));
    EXPECT_EQ(game.object("btn_dark").get_component<engine::ui_image>()->sprite(), "btn_dark_visit");
    EXPECT_EQ(game.store().get_int("REMEMBER_DARK_SHOP_STAGE"), 1500);
    // Home again on the same stage: no second roll.
    game.state.home.dark_shop_open_bool = false;
    // At stage 1500 a roll always succeeds. With the flag taken back by hand, the cat staying away
    // therefore proves that home_set() did not roll again.
    game.home().home_set();
    EXPECT_FALSE(game.shown("dark_shop_cat"));
  }
  {
    // After a restart the stored stage still counts.
    home_game game(400, 50, 0, 1500);
    // Written before start(), as a finished session would have left it, so the roll made while
    // starting finds the stage already used.
    game.store().set_int("REMEMBER_DARK_SHOP_STAGE", 1500);
    game.start();
    EXPECT_FALSE(game.state.home.dark_shop_open_bool);
    EXPECT_FALSE(game.shown("dark_shop_cat"));
  }
  {
    // Before 351 the merchant is not met: his button tells so.
    home_game game(300, 50, 0, 2000);
    game.start();
    EXPECT_FALSE(game.state.home.dark_shop_open_bool);
    EXPECT_TRUE(game.shown("btn_dark_lock"));
    game.runtime.input().click_named("btn_dark_click");
    game.step_frames(1);
    EXPECT_TRUE(game.shown("dark_no_pop_obj"));
    EXPECT_TRUE(game.object("dark_pop_no_text_3").active_self());
    EXPECT_FALSE(game.object("dark_pop_no_text_1").active_self());
    // The notice sets no key, so the home screen does not count it as an open menu.
    EXPECT_EQ(game.key(), "");
  }
}

// The away notice tells each thing once and only what holds: before 351 that the merchant comes from stage
// 351 on, from then on that he comes at random, more often the higher the stage.
TEST(dark_merchant, the_away_notice_shows_the_lines_of_the_progress) {
  struct row {
    int progress;
    std::vector<std::string> lines;
  };
  const row rows[] = {{300, {"Dark_Merchant_Title", "dark_pop_no_text_3"}},
                      {400, {"Dark_Merchant_Title", "dark_pop_no_text_1", "dark_pop_no_text_2"}}};
  for (const row& r : rows) {
    home_game game(r.progress, 50, 0, 352);  // no visit is rolled at stage 352
    game.start();
    ASSERT_FALSE(game.state.home.dark_shop_open_bool);
    game.runtime.input().click_named("btn_dark_click");
    game.step_frames(2);
    const engine::game_object& away = game.object("dark_no_pop_obj");
    ASSERT_TRUE(away.active_in_hierarchy()) << r.progress;
    // Gathers the visible, non-empty texts in the order of the children. The comparison at the end
    // therefore catches a missing line, an extra one and a changed order alike.
    std::vector<std::string> shown;
    for (const engine::game_object* child : away.children()) {
      const auto* text = child->get_component<engine::ui_text>();
      if (child->active_self() && text != nullptr && !text->text().empty()) {
        shown.emplace_back(child->name());
        // Past the gate, a line that still speaks of stage 351 would tell the player something no
        // longer true for him.
        if (r.progress >= 351) {
          EXPECT_EQ(text->text().find("351"), std::string::npos) << child->name() << ": " << text->text();
        }
      }
    }
    EXPECT_EQ(shown, r.lines) << r.progress;
  }
}

// A battle ends the visit: back home, the merchant's pop-up tells he is away and sells nothing.
TEST(dark_merchant, a_battle_ends_the_offer) {
  home_game game(400, 50, 100000, 1500);
  // A record of an earlier purchase, stored before the start. The last check wants exactly this
  // string back, so anything bought on the way would show.
  game.store().set_string("DARK_ITEM_GET_STRING", "b");
  game.start();
  ASSERT_TRUE(game.shown("dark_shop_cat"));
  // Counts the buy buttons that can be seen, out of the fifteen boxes. A button in a hidden pop-up
  // does not count, so the pop-up has to be open for the number to mean anything.
  const auto offered = [&] {
    int count = 0;
    for (int n = 1; n <= 15; ++n) {
      count += game.object("box_" + std::to_string(n) + "_btn").active_in_hierarchy() ? 1 : 0;
    }
    return count;
  };
  game.runtime.input().click_named("btn_dark");
  game.step_seconds(1.2);
  ASSERT_TRUE(game.shown("dark_pop_obj"));
  ASSERT_GT(offered(), 0);
  game.runtime.input().click_named("dark_pop_close_btn");
  game.step_seconds(1.2);

  game.runtime.input().click_named("PlayButton");
  game.step_frames(1);
  // The new-stage question: go on from here.
  game.runtime.input().click_named("Countiune");
  game.step_seconds(2);
  ASSERT_TRUE(game.state.battle_start);
  // The offer ends when the battle starts, not on the way home, so no later step has to remember
  // to clear it.
  EXPECT_FALSE(game.state.home.dark_shop_open_bool);
  game.hero().battle_out();
  // Leaving the battle takes a while; the assertion after it makes sure the home screen is back
  // before the merchant's button is pressed.
  game.step_seconds(3);
  ASSERT_FALSE(game.state.home.home_ui_close);

  game.runtime.input().click_named("btn_dark");
  game.step_seconds(1.2);
  EXPECT_TRUE(game.shown("dark_pop_obj"));
  EXPECT_TRUE(game.shown("dark_no_pop_obj")) << "the merchant is away";
  EXPECT_EQ(offered(), 0);
  // Goes straight for the two buying steps although no box is on offer: gems and the purchase
  // record must stay as they were.
  game.runtime.input().click_named("dark_buy");
  game.step_frames(1);
  game.runtime.input().click_named("dark_item_buy");
  game.step_frames(1);
  EXPECT_EQ(game.state.gem_total, 100000);
  EXPECT_EQ(game.store().get_string("DARK_ITEM_GET_STRING"), "b");
}

TEST(ready_marks, treasure_and_stat_marks) {
  const std::string twenty_four = "abcdefghijklmnopqrstuvwx";
  // The last count without the treasure mark and the first with it. The 24 treasures and the gems
  // are the same in both rounds, so progress alone makes the difference, while the 3 free stat
  // points show their mark in both.
  for (const int progress : {499, 500}) {
    home_game game(progress, 50, 100000);
    game.store().set_string("TREASURE_SAVE_STRING", twenty_four);
    game.store().set_int("STAT_TOTAL", 3);
    game.start();
    EXPECT_EQ(game.shown("item_ready_icon_obj"), progress == 500) << progress;
    EXPECT_TRUE(game.shown("stat_ready_icon_obj"));
  }
}

// A locked archive shows its lock and no mark, though a line could be claimed; unlocked, the mark shows.
TEST(ready_marks, the_archive_mark_waits_for_its_lock) {
  for (const int progress : {5, 10}) {
    home_game game(progress, 40);
    game.start();
    // Opening and closing the weapon menu makes the home screen refresh, as a close without
    // autoplay does, and the marks are set anew in it.
    game.runtime.input().click_named("btn_sword");
    game.step_frames(1);
    game.runtime.input().click_named("btn_weapon_pop_close");
    game.step_frames(1);
    EXPECT_EQ(game.shown("btn_achieve_lock"), progress < 10) << progress;
    EXPECT_EQ(game.shown("new_archive_obj"), progress >= 10) << progress;
  }
}

// A summon just won lights the summon button's mark; closing the menu puts it out.
TEST(ready_marks, a_new_summon_marks_the_summon_button) {
  home_game game(500);
  game.store().set_string("SUMMON_SAVE_STRING", "ac");
  game.start();
  summon_script::get_summon_num = 2;
  game.find<summon_script>().summon_get_set();
  // The number is static and outlives this game, so it is put back to -1; otherwise later tests in
  // the same process would start with a summon just won.
  summon_script::get_summon_num = -1;
  EXPECT_TRUE(game.shown("new_summon_obj"));
  // Closing goes by the key alone, so the menu need not be opened first for its mark to go out.
  game.state.home.pop_open_name = "summon";
  game.home().pop_close();
  EXPECT_FALSE(game.shown("new_summon_obj"));
}

TEST(play_button, is_hidden_while_a_battle_runs) {
  // On stage 1: no new-stage question holds the run.
  home_game game(500, 50, 0, 1);
  game.start();
  EXPECT_TRUE(game.shown("PlayButton"));
  game.runtime.input().click_named("PlayButton");
  game.step_seconds(3);
  ASSERT_TRUE(game.state.battle_start);
  EXPECT_FALSE(game.shown("PlayButton"));
  // Set up just before the second press, so that the search below does not meet lines from the
  // first one.
  engine::logger::capture log;
  game.runtime.input().click_named("PlayButton");
  game.step_frames(1);
  bool refused = false;
  for (const engine::log_line& line : log.lines()) {
    refused = refused || line.text.find("click PlayButton: no shown") != std::string::npos;
  }
  // A press on a hidden button is dropped with a line in the log. Without this check, the
  // unchanged screen below could also mean that the press did reach the button and happened to
  // change nothing.
  EXPECT_TRUE(refused);
  EXPECT_TRUE(game.state.home.home_ui_close);
  EXPECT_TRUE(game.shown("battle_bottom_set"));
  EXPECT_FALSE(game.shown("state_area"));
}

}  // namespace
