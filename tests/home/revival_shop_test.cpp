/*
 * Checks rebirth and the gem shop through the same home_game that the other home tests use. The
 * rebirth tests fill the store with a long run, start the routine from its pop-up and step it
 * frame by frame, because what the store holds must make sense at any moment the process could
 * end. The shop tests press buttons or call shop() directly and compare prices, texts, positions
 * and exchanged amounts with the state, and after a purchase or an exchange with the store too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/button.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_text.h"
#include "home/home_game.h"

namespace {

// For objects that carry a text only: the component is used without a check, so a name without one
// would crash the test.
std::string text_of(home_game& game, std::string_view name) {
  return game.object(name).get_component<engine::ui_text>()->text();
}

// A level-120 hero on stage 300 with weapons 1 to 10 at level 5, a recipe for 11, weapon 20 at 3 and gold,
// iron, keys and stat points to lose.
class rebirth_game : public home_game {
 public:
  // The base sets progress 500, level 120, 100 gems and stage 300. The rest goes into the store
  // before start() at the end of this constructor reads it, so a test gets a game that is already
  // running.
  rebirth_game() : home_game(500, 120, 100, 300) {
    for (int n = 1; n <= 10; ++n) {
      store().set_int("SWORD_" + std::to_string(n) + "_LEVEL", 5);
    }
    // A level of -1 stands for a known recipe without a weapon, which must neither earn gems nor
    // be reset by the rebirth.
    store().set_int("SWORD_11_LEVEL", -1);
    store().set_int("SWORD_20_LEVEL", 3);
    store().set_int("SWORD_NOW_NUM", 10);
    store().set_string("GOLD_TOTAL", "123456");
    store().set_string("IRON_TOTAL", "999");
    store().set_int("KEY_TOTAL", 7);
    store().set_int("STAT_TOTAL", 4);
    store().set_int("STAT_HP", 30);
    start();
  }
  // Whether the store holds the old run whole or the new one whole.
  bool stored_whole() {
    // Takes samples from different parts of the save: the count, the stage, a weapon and the gems.
    // All must still be old for the old run to count as whole.
    const bool old_run = store().get_int("REVIVAL_COUNT") == 0 && store().get_int("STAGE_NUM") == 300 &&
                         store().get_int("SWORD_5_LEVEL") == 5 && store().get_int("GEM_TOTAL") == 100;
    // The gems must have grown by the offer of 460 in the very save that resets the rest. A save
    // with the count at 1 but the stage still at 300 is neither run.
    const bool new_run = store().get_int("REVIVAL_COUNT") == 1 && store().get_int("STAGE_NUM") == 1 &&
                         store().get_int("SWORD_5_LEVEL") == 1 && store().get_int("GEM_TOTAL") == 100 + 460 &&
                         store().get_int("STAT_HP") == 0 && store().get_string("GOLD_TOTAL") == "0";
    // The two exclude each other by the count, so they are equal only when both are false, which
    // is a mixed save.
    return old_run != new_run;
  }
};

TEST(rebirth, the_offer_counts_weapons_level_and_stage) {
  rebirth_game game;
  game.state.home.pop_open_name = "revival";
  game.home().pop_open_2();
  ASSERT_TRUE(game.shown("revival_yes_set"));
  // Weapons 1..10 give 1+1+2+2+3+3+4+4+5+5 = 30, weapon 20 gives 10; the recipe nothing.
  EXPECT_EQ(text_of(game, "revival_reward_gem_1"), "40");
  EXPECT_EQ(text_of(game, "revival_reward_gem_2"), "120");
  EXPECT_EQ(text_of(game, "revival_reward_gem_3"), "300");
  // The sum of the three parts: 40 for the weapons, 120 for the level and 300 for the stage.
  EXPECT_EQ(text_of(game, "revival_gem_text"), "460");
  game.state.artifact_level[19] = 2;
  game.state.revival_gem_bonus = 6;
  // The changes above are made in the state only, so the offer has to be counted again. 460 with 6
  // percent on top is 487.6, and the fraction is dropped.
  game.home().revival_gem_count_void();
  EXPECT_EQ(text_of(game, "revival_gem_text"), "487<color=#5CCC30><size=1>(+6%)</size></color>");
}

TEST(rebirth, a_save_at_any_frame_finds_the_old_run_or_the_new_one_whole) {
  rebirth_game game;
  game.state.home.pop_open_name = "revival";
  game.home().pop_open_2();
  game.runtime.input().click_named("revival_click");
  game.step_frames(1);
  ASSERT_TRUE(game.home().revival_running);
  EXPECT_FALSE(game.shown("revival_pop_obj"));
  int frames = 0;
  // Ends with the routine; the cap of 600 frames, ten seconds, keeps a routine that never finishes
  // from hanging the test.
  while (game.home().revival_running && frames < 600) {
    // A pause saves the whole state; a process killed now keeps what the store holds.
    if (frames % 20 == 0) {
      // Forces a save in the middle of the routine every 20 frames, the first before it has gone a
      // step further. If the state were changed piece by piece over several frames, one of these
      // would write the mixture.
      game.runtime.send_pause(true);
      game.runtime.send_pause(false);
    }
    game.step_frames(1);
    ++frames;
    // Asked after each frame and not only after the pauses, since the routine writes to the store
    // by itself as well.
    ASSERT_TRUE(game.stored_whole()) << "frame " << frames;
  }
  // About four seconds of game time.
  EXPECT_GE(frames, 235);
  EXPECT_LE(frames, 250);

  const game_state& s = game.state;
  EXPECT_EQ(s.revival_count, 1);
  EXPECT_EQ(s.gem_total, 560);
  EXPECT_EQ(s.stage_num, 1);
  EXPECT_EQ(s.stage_sub_num, 1);
  EXPECT_EQ(s.player_level, 1);
  // Experience begins at 1 and not at 0, unlike gold and iron.
  EXPECT_EQ(s.player_now_exp, engine::decimal(1));
  EXPECT_EQ(s.gold_total, engine::decimal());
  EXPECT_EQ(s.iron_total, engine::decimal());
  EXPECT_EQ(s.key_total, 0);
  // The free points and the four spent kinds in one sum: the 4 free and 30 in HP from the save
  // must both be gone, not handed back.
  EXPECT_EQ(s.stat_total + s.stat_hp + s.stat_atk + s.stat_cri + s.stat_lucky, 0);
  EXPECT_EQ(s.sword_now_num, 0);
  EXPECT_EQ(s.sword_level[0], 1);
  // Owned weapons fall from 5 to level 1 and stay owned, while weapon 30, which the run never had,
  // stays at 0.
  EXPECT_EQ(s.sword_level[1], 1);
  EXPECT_EQ(s.sword_level[5], 1);
  EXPECT_EQ(s.sword_level[11], -1) << "a recipe stays known";
  EXPECT_EQ(s.sword_level[30], 0);
  EXPECT_EQ(s.event_ok_count, 500) << "the story stays";
  EXPECT_EQ(game.store().get_int("SWORD_11_LEVEL"), -1);
  EXPECT_EQ(game.store().get_int("SWORD_NOW_NUM"), 0);
  const engine::skeleton_animation& hero = *game.hero().skeleton_ani;
  // The routine fades the hero, so he has to be fully visible again at its end.
  EXPECT_EQ(hero.alpha(), 1.0f);
  EXPECT_EQ(hero.current_name(), "cheer");
}

// Presses through the buttons while the rebirth runs: none starts a battle or opens a pop-up, and the new
// run begins at home on stage 1.
TEST(rebirth, the_home_screen_and_play_take_no_press_while_it_runs) {
  rebirth_game game;
  game.runtime.input().click_named("btn_revival");
  game.step_frames(1);
  ASSERT_TRUE(game.shown("revival_pop_obj"));
  game.runtime.input().click_named("revival_click");
  game.step_frames(1);
  ASSERT_TRUE(game.home().revival_running);
  const char* buttons[] = {"PlayButton", "btn_sword", "btn_revival",
                           "btn_dark",   "btn_state", "option_open_btn"};
  // Presses in each second of the routine, the first before the hero fades.
  for (const double wait : {0.2, 0.8, 1.0, 1.5}) {
    game.step_seconds(wait);
    for (const char* name : buttons) {
      // The buttons stay pressable during the rebirth, so a press does reach its handler; turning
      // it down is the handler's part, not the button's.
      EXPECT_TRUE(game.object(name).get_component<engine::button>()->can_press()) << name;
      game.runtime.input().click_named(name);
      game.step_frames(1);
    }
  }
  int frames = 0;
  while (game.home().revival_running && frames < 600) {
    game.step_frames(1);
    ++frames;
  }
  // Tells a finished routine from a loop that stopped at its cap.
  ASSERT_FALSE(game.home().revival_running);
  EXPECT_EQ(game.state.stage_num, 1);
  EXPECT_EQ(game.state.revival_count, 1);
  EXPECT_FALSE(game.state.battle_start);
  EXPECT_FALSE(game.state.home.home_ui_close) << "the hero stays in town";
  EXPECT_EQ(game.key(), "");
  EXPECT_FALSE(game.shown("option_pop"));
  EXPECT_FALSE(game.shown("state_pop_obj"));
  EXPECT_FLOAT_EQ(game.time_scale(), 1.0f);
  // Afterwards Play starts the new run's first battle.
  game.runtime.input().click_named("PlayButton");
  game.step_frames(1);
  EXPECT_TRUE(game.state.home.home_ui_close);
  EXPECT_EQ(game.state.stage_num, 1);
}

TEST(rebirth, below_level_100_nothing_happens) {
  home_game game(500, 99);
  game.start();
  // Calls the handler directly, past the pop-up that hides the offer below level 100, so the
  // handler must check the level itself. Five seconds are longer than the whole routine, so a late
  // reset would show.
  game.home().revival_click();
  game.step_seconds(5);
  EXPECT_EQ(game.state.revival_count, 0);
  EXPECT_EQ(game.state.player_level, 99);
}

TEST(shop, buying_takes_the_price_once_and_refuses_an_owned_item) {
  home_game game(500, 50, 5000);
  game.start();
  game.state.home.pop_open_name = "shop";
  game.home().pop_open_2();
  // 5000 gems are too few for item 4's 5500.
  game.runtime.input().click_named("shop_item_4_btn");
  game.step_frames(1);
  EXPECT_TRUE(game.shown("shop_no_gem_pop_obj"));
  EXPECT_FALSE(game.shown("shop_buy_pop_obj"));
  // A purchase turned down for its price leaves no item chosen, so a later confirm has nothing to
  // buy.
  EXPECT_EQ(game.shop().gem_buy_chk_num, 0);
  game.shop().shop_no_gem_pop_close();

  game.runtime.input().click_named("shop_item_1_btn");
  game.step_frames(1);
  ASSERT_TRUE(game.shown("shop_buy_pop_obj"));
  EXPECT_EQ(game.shop().gem_buy_chk_num, 1);
  EXPECT_EQ(text_of(game, "shop_buy_cost_text"), "1100");
  EXPECT_EQ(text_of(game, "shop_buy_name_text"), "Resurrection Scroll");
  // The confirm step works on the item remembered by the tap before it: 5000 less 1100 leaves
  // 3900, in the state and in the store at once.
  game.runtime.input().click_named("shop_item_get");
  game.step_frames(1);
  EXPECT_EQ(game.state.gem_total, 3900);
  EXPECT_EQ(game.state.artifact_shop[1], 1);
  EXPECT_EQ(game.store().get_int("ARTIFACT_SHOP_1"), 1);
  EXPECT_EQ(game.store().get_int("GEM_TOTAL"), 3900);
  EXPECT_FALSE(game.shown("shop_buy_pop_obj"));
  EXPECT_TRUE(game.shown("shop_item_1_get_obj"));
  EXPECT_FALSE(game.shown("shop_item_1_btn")) << "not for sale again";
  // A second purchase of it is refused, however it is asked for.
  game.shop().shop_gem_click(1);
  EXPECT_FALSE(game.shown("shop_buy_pop_obj"));
  // Confirms without the pop-up, as a second quick tap on the button could. The gems must not fall
  // by another 1100.
  game.shop().shop_item_get();
  EXPECT_EQ(game.state.gem_total, 3900);
}

TEST(shop, each_slot_shows_the_texts_of_its_own_item) {
  home_game game;
  game.start();
  // Index, object name and item number do not run alike here: index 1 holds the object named for
  // 3. Go by the index when reading a text; the detail test below finds item 2's info at index 1.
  EXPECT_EQ(game.shop().shop_item_text[1]->object().name(), "shop_item_3_text");
  EXPECT_EQ(game.shop().shop_item_text[1]->text(), "Gold anvil");
  EXPECT_EQ(game.shop().shop_item_text[2]->text(), "Wind boots");
  EXPECT_EQ(game.shop().shop_item_info_text[2]->object().name(), "shop_item_2_info_text");
}

TEST(shop, the_owned_row_and_its_detail_rows) {
  home_game game;
  game.start();
  shop_script& shop = game.shop();
  shop.top_detail_show();
  EXPECT_FALSE(game.shown("top_shop_icon_detail_obj")) << "nothing owned yet";
  game.state.artifact_shop[2] = 1;
  game.state.artifact_shop[5] = 1;
  // Ownership was set in the state directly, so the row has to be laid out again before its
  // positions are read.
  shop.shop_set();
  // Owned icons are packed from -330 in steps of 30 in the order of their items, so item 5 comes
  // second, at -300. What is not owned is parked at 1000, out of the row.
  EXPECT_EQ(game.object("top_shop_icon_2_obj").transform().local_position().x, -330);
  EXPECT_EQ(game.object("top_shop_icon_5_obj").transform().local_position().x, -300);
  EXPECT_EQ(game.object("top_shop_icon_1_obj").transform().local_position().x, 1000);
  shop.top_detail_show();
  EXPECT_TRUE(game.shown("top_shop_icon_detail_obj"));
  // The small icons give way while the details are open and come back when they are hidden.
  EXPECT_FALSE(game.shown("top_shop_icon_2_obj"));
  // The detail rows are packed in the same way, downwards from -5 in steps of 25, without gaps for
  // missing items.
  EXPECT_EQ(game.object("top_shop_icon_detail_2").transform().local_position().y, -5);
  EXPECT_EQ(game.object("top_shop_icon_detail_5").transform().local_position().y, -30);
  EXPECT_FALSE(game.shown("top_shop_icon_detail_1"));
  EXPECT_EQ(text_of(game, "top_shop_icon_detail_2_text"), shop.shop_item_info_text[1]->text());
  shop.top_detail_hide();
  EXPECT_FALSE(game.shown("top_shop_icon_detail_obj"));
  EXPECT_TRUE(game.shown("top_shop_icon_2_obj"));
}

TEST(shop, the_exchange_in_tenths) {
  home_game game;
  game.store().set_string("IRON_TOTAL", "1000");
  game.store().set_string("GOLD_TOTAL", "0");
  game.start();
  shop_script& shop = game.shop();
  shop.gold_change_click(1);
  ASSERT_TRUE(game.shown("consumables_gold_pop_obj"));
  shop.consumables_gold_ok_click();
  EXPECT_EQ(game.state.iron_total, engine::decimal(1000)) << "nothing at step 0";
  // Four presses more than there are tenths: the step must stop at 10, or more iron would be given
  // than there is.
  for (int i = 0; i < 14; ++i) {
    shop.consumables_plus_minus_click(1);
  }
  EXPECT_EQ(shop.plus_minus, 10);
  EXPECT_EQ(text_of(game, "consumables_gold_give_text"), "1000");
  // Ten tenths are all 1000 iron, and each iron brings 20 gold, hence 20000, shown shortened but
  // stored in full.
  EXPECT_EQ(text_of(game, "consumables_gold_get_text"), "20.0K");
  shop.consumables_gold_ok_click();
  EXPECT_EQ(game.state.gold_total, engine::decimal(20000));
  EXPECT_EQ(game.state.iron_total, engine::decimal(0));
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "20000");
  // The step goes back to 0 after an exchange, so a second confirm gives nothing away.
  EXPECT_EQ(shop.plus_minus, 0);
  EXPECT_EQ(text_of(game, "consumables_gold_get_text"), "0");
  shop.consumables_pop_close();

  game.state.gold_total = engine::decimal(1000);
  // The other direction, gold into iron, in which 3 steps up and 4 steps down.
  shop.gold_change_click(2);
  for (int i = 0; i < 5; ++i) {
    shop.consumables_plus_minus_click(3);
  }
  shop.consumables_plus_minus_click(4);
  // Five up, one down and one up make five tenths: 500 of the 1000 gold for 25 iron, the same rate
  // of 20 to 1.
  shop.consumables_plus_minus_click(3);
  shop.consumables_iron_ok_click();
  EXPECT_EQ(game.state.gold_total, engine::decimal(500));
  EXPECT_EQ(game.state.iron_total, engine::decimal(25));
  // The exchange has already put the step back to 0, so these presses try the lower end: it must
  // not go negative.
  for (int i = 0; i < 3; ++i) {
    shop.consumables_plus_minus_click(4);
  }
  EXPECT_EQ(shop.plus_minus, 0);
  // The arrow nudges and comes back to rest.
  const float rest = game.object("consumables_arrow_1").transform().local_position().y;
  game.step_seconds(0.5);
  // Compared exactly and not nearly, since an arrow that came back a little off would drift away
  // with repeated nudges.
  EXPECT_EQ(game.object("consumables_arrow_1").transform().local_position().y, rest);
}

}  // namespace
