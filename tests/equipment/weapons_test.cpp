/*
 * Covers the weapon side of the equipment: number rounding, picture names, the bonus sums, and the
 * weapon list with its upgrade, equip and automatic choice. Formula tests call free functions,
 * while the fixture tests set levels, gold and player level in the state and then call the script
 * as a tap would. Totals are stored results, not live values, so a test that changes an input has
 * to call the matching set method before reading them. Purchases and equipped weapons are also
 * checked in the settings store, because the next start loads them from there.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/game_state.h"
#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/rect_size.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/bonus_totals.h"
#include "equipment/collect_percent.h"
#include "equipment/sword_formulas.h"
#include "equipment/sword_name_chk.h"
#include "equipment/sword_script.h"

namespace {

// The ceiling for attacks and rounded numbers: results too large for 64 bits stop here instead of
// wrapping to a negative value.
constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();

// A finished prologue at home with the weapon list open.
struct weapons : ::testing::Test {
  // Saved values are read when play starts, so the prologue flag is stored first. The new weapon
  // mark is static and would otherwise carry over from an earlier test.
  void SetUp() override {
    game.store_prologue_done();
    game.start_play();
    game.state.home.pop_open_name = "weapon";
    sword_script::new_sword_num = sword_script::no_new_sword;
  }
  sword_script& sword() { return game.find<sword_script>(); }
  engine::ui_text& text(std::string_view name) { return *game.object(name).get_component<engine::ui_text>(); }
  engine::ui_image& image(std::string_view name) {
    return *game.object(name).get_component<engine::ui_image>();
  }
  bool shown(std::string_view name) { return game.object(name).active_self(); }
  // Taps the list box that shows weapon n.
  void tap_weapon(int n) {
    // No box is searched: the picture name goes into a static member and the pop-up works out the
    // weapon from it. A test can therefore select a weapon without laying out the grid first.
    sword_script::select_sword_name = sword_formulas::box_sprite_name(n);
    sword().sword_upgrade_pop_open();
  }
  headless_game game;
};

TEST(sword_formulas, rounding_and_saturation) {
  // An odd whole number between 2^23 and 2^24 has no room for the half: the sum rounds up.
  EXPECT_EQ(sword_formulas::round_whole(8388609.0f), 8388610);
  // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Values beyond the 64-bit
  // range are clamped.
  EXPECT_EQ(sword_formulas::round_whole(2.5f), 2);
  EXPECT_EQ(sword_formulas::round_whole(3.5f), 4);
  EXPECT_EQ(sword_formulas::round_whole(-2.6f), -3);
  EXPECT_EQ(sword_formulas::round_whole(1e30f), most);
  // Far levels saturate instead of overflowing (the sanitizer build checks there is no wrap).
  EXPECT_EQ(sword_formulas::attack(sword_formulas::base(71), 9050), 9204509443500601555);
  // Level 9050 still fits just below the limit of about 9.22e18; fifty levels later the result is
  // clamped and stays there for any higher level tried here.
  EXPECT_EQ(sword_formulas::attack(sword_formulas::base(71), 9100), most);
  EXPECT_EQ(sword_formulas::attack(sword_formulas::base(71), 50000), most);
  EXPECT_GT(sword_formulas::attack(sword_formulas::base(71), 9000), 0);
}

// Grid pictures follow 7 + 2 x n up to weapon 61, which gives weapon_129, and leave that pattern
// afterwards. Later numbers therefore have to be checked one by one and cannot be computed from
// the early ones.
TEST(sword_formulas, picture_names_and_attachments) {
  EXPECT_EQ(sword_formulas::box_sprite_name(0), "weapon_7");
  EXPECT_EQ(sword_formulas::box_sprite_name(61), "weapon_129");
  EXPECT_EQ(sword_formulas::box_sprite_name(63), "weapon_232");
  EXPECT_EQ(sword_formulas::box_sprite_name(71), "weapon_244");
  EXPECT_EQ(sword_formulas::make_sprite_name(1), "weapon_8");
  EXPECT_EQ(sword_formulas::make_sprite_name(65), "weapon_227");
  // Weapon 62 has no recipe, so it has no recipe picture and the name is empty.
  EXPECT_EQ(sword_formulas::make_sprite_name(62), "");
  // The round trip over the whole table also proves that no two weapons share a grid picture; a
  // shared one could not lead back to both numbers.
  for (int n = 0; n < sword_formulas::count; ++n) {
    EXPECT_EQ(sword_formulas::weapon_of_box_sprite(sword_formulas::box_sprite_name(n)), n);
  }
  // This is the recipe picture of weapon 1, which the grid lookup must not accept.
  EXPECT_EQ(sword_formulas::weapon_of_box_sprite("weapon_8"), std::nullopt);
  EXPECT_EQ(sword_formulas::attachment_name(0), "weapon/000");
  // Weapons 63 and 65 wear each other's attachment number, so the name is not simply the weapon
  // number padded to three digits.
  EXPECT_EQ(sword_formulas::attachment_name(63), "weapon/065");
  EXPECT_EQ(sword_formulas::attachment_name(65), "weapon/063");
}

// Two attack calculations live side by side. The reduced one serves the up icons and overwrites
// the shared level, here with the 3 of weapon 0, but it must not touch the full attack of weapon
// 10.
TEST_F(weapons, the_reduced_attack_writes_the_shared_level) {
  game.state.sword_level[10] = 5;
  game.state.sword_level[0] = 3;
  sword().sword_atk_set(10);
  sword().sword_atk_chk_up_icon(0);
  EXPECT_EQ(sword().sword_atk_chk, 8 + 1 + 3);  // 8 + R(8 x 0.09 x 9 x 0.15) + 3
  EXPECT_EQ(sword().sword_increase_level, 3);
  EXPECT_EQ(sword_script::sword_atk, 1369) << "the full attack keeps its own result";
  sword().sword_atk_chk_up_icon(99);
  EXPECT_EQ(sword().sword_atk_chk, 12) << "a number outside the table recomputes the last";

  // The order of the levels matters: 50000 runs last, so the check after the loop sees the
  // saturated attack. The cost is tested for being non-negative because a wrapped product would
  // show up as a negative number.
  for (const int level : {9050, 50000}) {
    game.state.sword_level[71] = level;
    sword().sword_atk_set(71);
    EXPECT_GT(sword_script::sword_atk, 0) << level;
    EXPECT_GE(sword_script::upgrade_cost, 0) << level;
  }
  EXPECT_EQ(sword_script::sword_atk, most);
}

// Each row sets a few fields and checks just the bonuses they feed. The lambdas capture nothing,
// which is what lets them be stored as plain function pointers.
TEST(bonus_totals, each_source_with_its_worked_values) {
  struct row {
    const char* name;
    void (*set)(game_state&);
    void (*check)(const bonus_totals::result&);
  };
  const row rows[] = {
      {"nothing", [](game_state&) {},
       [](const bonus_totals::result& r) {
         EXPECT_EQ(r.gold_bonus + r.iron_bonus + r.exp_bonus + r.defense_bonus + r.upgrade_bonus, 0);
         EXPECT_EQ(r.damage_bonus, 0);
         EXPECT_EQ(r.auto_play_hit, 2);
         EXPECT_EQ(r.auto_play_sec, 0.5f);
       }},
      {"stat_cri 300", [](game_state& s) { s.stat_cri = 300; },
       [](const bonus_totals::result& r) {
         EXPECT_EQ(r.auto_play_sec, 0.2f);
         EXPECT_EQ(r.auto_play_hit, 5);
       }},
      {"stat_cri 301", [](game_state& s) { s.stat_cri = 301; },
       [](const bonus_totals::result& r) {
         // The same results as for 300: the gain stops there, at 0.2 seconds and 5 hits.
         EXPECT_EQ(r.auto_play_sec, 0.2f);
         EXPECT_EQ(r.auto_play_hit, 5);
       }},
      {"shop 3", [](game_state& s) { s.artifact_shop[3] = 1; },
       [](const bonus_totals::result& r) { EXPECT_EQ(r.auto_play_sec, 0.25f); }},
      {"shop 3 and lilith",
       [](game_state& s) {
         // The two combine: lilith alone lifts the hits from 2 to 3, while together with shop 3
         // they reach 5.
         s.artifact_shop[3] = 1;
         s.artifact_lilith = 1;
       },
       [](const bonus_totals::result& r) { EXPECT_EQ(r.auto_play_hit, 5); }},
      {"lilith alone", [](game_state& s) { s.artifact_lilith = 1; },
       [](const bonus_totals::result& r) { EXPECT_EQ(r.auto_play_hit, 3); }},
      {"25000 rebirths", [](game_state& s) { s.revival_count = 25000; },
       [](const bonus_totals::result& r) {
         // Rebirths are capped at 10000 before use, and each then adds 10 to gold, iron, damage
         // and health: 10000 x 10 = 100000.
         EXPECT_EQ(r.rebirth_bonus, 10000);
         EXPECT_EQ(r.gold_bonus, 100000);
         EXPECT_EQ(r.iron_bonus, 100000);
         EXPECT_EQ(r.damage_bonus, 100000);
         EXPECT_EQ(r.hp_bonus, 100000);
       }},
      {"25000 rebirths doubled",
       [](game_state& s) {
         // The doubling applies after the cap, so the result is 200000 and not the value of 50000
         // rebirths.
         s.revival_count = 25000;
         s.dark_revival_bonus_bool = true;
       },
       [](const bonus_totals::result& r) {
         EXPECT_EQ(r.gold_bonus, 200000);
         EXPECT_EQ(r.damage_bonus, 200000);
       }},
      {"shop 5 at stage 400",
       [](game_state& s) {
         // The bonus is twice the stage number, 400 giving 800, and stops growing at stage 1000.
         s.artifact_shop[5] = 1;
         s.stage_num = 400;
       },
       [](const bonus_totals::result& r) { EXPECT_EQ(r.damage_bonus, 800); }},
      {"shop 5 at stage 1000",
       [](game_state& s) {
         s.artifact_shop[5] = 1;
         s.stage_num = 1000;
       },
       [](const bonus_totals::result& r) { EXPECT_EQ(r.damage_bonus, 2000); }},
      {"shop 5 at stage 1001",
       [](game_state& s) {
         s.artifact_shop[5] = 1;
         s.stage_num = 1001;
       },
       [](const bonus_totals::result& r) { EXPECT_EQ(r.damage_bonus, 2000); }},
      {"shop 8 at level 4000",
       [](game_state& s) {
         // Health rises by one per player level up to 4000; level 4001 adds nothing more.
         s.artifact_shop[8] = 1;
         s.player_level = 4000;
       },
       [](const bonus_totals::result& r) { EXPECT_EQ(r.hp_bonus, 4000); }},
      {"shop 8 at level 4001",
       [](game_state& s) {
         s.artifact_shop[8] = 1;
         s.player_level = 4001;
       },
       [](const bonus_totals::result& r) { EXPECT_EQ(r.hp_bonus, 4000); }},
      {"armor 20 alone", [](game_state& s) { s.armor_now_num = 20; },
       [](const bonus_totals::result& r) {
         EXPECT_EQ(r.damage_bonus, 500);
         EXPECT_EQ(r.cri_rate_bonus, 20);
         EXPECT_EQ(r.defense_bonus, 10);
         EXPECT_EQ(r.hp_bonus, 0);
       }},
      {"treasures, luck and dark items",
       [](game_state& s) {
         // Several sources at once, to show that they add up and reach the right totals. The 2000
         // of dark_h_int goes to gold but not to iron, while the luck of 7 goes to both.
         s.artifact_level[8] = 2;
         s.artifact_level[13] = 5;
         s.artifact_level[14] = 3;
         s.artifact_level[20] = 1;
         s.stat_lucky = 7;
         s.dark_h_int = 2000;
         s.dark_g_2_int = 300;
         s.armor_now_num = 12;
       },
       [](const bonus_totals::result& r) {
         EXPECT_EQ(r.pet_heal_bonus, 2 * 2 + 20);
         EXPECT_EQ(r.pet_skill_bonus, 200);
         // Written as the same float product and not as 1, so that the exact comparison meets the
         // same rounding.
         EXPECT_EQ(r.fever_time_bonus, 5.0f * 0.2f);
         EXPECT_EQ(r.defense_bonus, 6);
         EXPECT_EQ(r.gold_bonus, 50 + 7 + 2000);
         EXPECT_EQ(r.iron_bonus, 50 + 7);
         EXPECT_EQ(r.cri_damage_bonus, 300);
         EXPECT_EQ(r.hp_bonus, 2 * 50 + 3 * 50);
       }},
  };
  for (const row& r : rows) {
    // Adds the row name to each failure message, since the checks inside the lambdas do not know
    // which row they belong to.
    SCOPED_TRACE(r.name);
    // A new state per row, so bonuses set by one row cannot leak into the next.
    game_state state;
    r.set(state);
    r.check(bonus_totals::compute(state));
  }
}

TEST_F(weapons, maximum_health_and_damage) {
  game.state.hp_bonus = 0;
  game.state.stat_hp = 0;
  game.state.player_level = 1;
  game.state.x2_int = 1;
  sword().player_hp_total_set();
  EXPECT_EQ(game.state.player_max_hp, engine::decimal::parse("30.7").value());
  game.state.x2_int = 2;
  sword().player_hp_total_set();
  EXPECT_EQ(game.state.player_max_hp, engine::decimal::parse("61.4").value());
  game.state.x2_int = 1;
  game.state.player_level = 10;
  game.state.stat_hp = 10;
  sword().player_hp_total_set();
  EXPECT_EQ(game.state.player_max_hp, engine::decimal(337));

  game.state.sword_now_num = 0;
  game.state.sword_level[0] = 1;
  game.state.damage_bonus = 0;
  game.state.stat_atk = 3;
  sword().damage_total_set();
  EXPECT_EQ(game.state.damage_total, engine::decimal::parse("13.35").value());
}

TEST_F(weapons, worn_armor_reaches_the_damage_total) {
  game.state.armor_now_num = 20;
  game.state.sword_now_num = 0;
  game.state.sword_level[0] = 1;
  game.state.stat_atk = 0;
  game.state.x2_int = 1;
  // This has to come first: it turns the worn armor into the damage bonus that the next call
  // reads. Attack 9 plus 500 percent is 9 x 6 = 54.
  sword().item_total_set();
  sword().damage_total_set();
  EXPECT_EQ(game.state.damage_total, engine::decimal(9 * 6));  // +500 %
}

// The comparison includes equality: 6 gold for a cost of 6 buys the level and leaves 0.
TEST_F(weapons, an_upgrade_with_exactly_the_cost_leaves_no_gold) {
  game.state.sword_level[0] = 1;
  game.state.gold_total = engine::decimal(6);
  tap_weapon(0);
  EXPECT_FALSE(shown("sword_cost_no_obj"));
  EXPECT_EQ(text("weapon_upgrade_cost_text").text(), "6");
  const int upgrades = game.state.archive.upgrade_count;
  sword().weapon_upgrade_click();
  EXPECT_EQ(game.state.sword_level[0], 2);
  EXPECT_EQ(game.store().get_int("SWORD_0_LEVEL"), 2);
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "0");
  EXPECT_EQ(game.state.archive.upgrade_count, upgrades + 1);
  EXPECT_EQ(text("weapon_select_lv_text").text(), "lv.2");
  // The next level costs 23: one short of it is refused without a word.
  game.state.gold_total = engine::decimal(22);
  // Tapped again so that the pop-up compares the lowered gold total and shows its warning.
  tap_weapon(0);
  EXPECT_TRUE(shown("sword_cost_no_obj"));
  sword().weapon_upgrade_click();
  EXPECT_EQ(game.state.sword_level[0], 2);
  EXPECT_EQ(game.state.gold_total, engine::decimal(22));
}

// Weapon levels are read up to the top of their range: there the upgrade takes no gold and stores no level
// the next start would refuse.
TEST_F(weapons, a_weapon_at_the_top_of_its_level_range_takes_no_upgrade) {
  // One level below the top the upgrade still goes through; at the top it is refused. In the
  // second row nothing is stored, so the 1000000 read back is what the first row wrote, and the
  // rows have to stay in this order.
  const struct {
    int level;
    int after;
  } rows[] = {{999999, 1000000}, {1000000, 1000000}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.level);
    game.state.sword_level[0] = r.level;
    // With the largest possible total, lack of gold can never be the reason for a refusal.
    game.state.gold_total = engine::decimal::max_value();
    tap_weapon(0);
    sword().weapon_upgrade_click();
    EXPECT_EQ(game.state.sword_level[0], r.after);
    EXPECT_EQ(game.store().get_int("SWORD_0_LEVEL"), r.after);
    // Ties the two effects together: the gold is untouched exactly when the level is untouched.
    EXPECT_EQ(game.state.gold_total == engine::decimal::max_value(), r.level == r.after)
        << "paid only for a level";
  }
}

TEST_F(weapons, equip_is_refused_below_the_level_limit) {
  game.state.sword_level[20] = 1;
  game.state.sword_limit[20] = 50;
  game.state.player_level = 49;
  game.state.sword_now_num = 0;
  game.state.gold_total = engine::decimal(1000000);
  tap_weapon(20);
  // The pop-up names the level needed, so the text has to end in the limit of 50.
  EXPECT_NE(text("weapon_use_no_level").text(), "");
  EXPECT_TRUE(text("weapon_use_no_level").text().ends_with("50"));
  EXPECT_TRUE(shown("up_icon_select"));
  EXPECT_EQ(image("up_icon_select").sprite(), "up_icon_1");
  sword().sword_use_click();
  EXPECT_EQ(game.state.sword_now_num, 0);
  // The level limit applies to equipping alone, so gold can be spent on a weapon that is still out
  // of reach.
  sword().weapon_upgrade_click();
  EXPECT_EQ(game.state.sword_level[20], 2) << "upgrading still works";

  // A player level equal to the limit is enough: 49 was refused, 50 passes.
  game.state.player_level = 50;
  tap_weapon(20);
  sword().sword_use_click();
  EXPECT_EQ(game.state.sword_now_num, 20);
  EXPECT_EQ(game.store().get_int("SWORD_NOW_NUM"), 20);
}

TEST_F(weapons, weapon_63_wears_65s_attachment_and_the_prologue_holds_36) {
  auto& hero = *game.object("player_spine_figure").get_component<engine::skeleton_animation>();
  game.state.sword_level[63] = 1;
  // A limit of 0 keeps the level check out of the way of this test.
  game.state.sword_limit[63] = 0;
  tap_weapon(63);
  EXPECT_EQ(image("weapon_box_select").sprite(), "weapon_232");
  sword().sword_use_click();
  EXPECT_EQ(hero.attachment("weapon"), "weapon/065");
  EXPECT_EQ(image("weapon_now_main").sprite(), "weapon_232");
  EXPECT_EQ(text("weapon_now_level_text").text(), "Lv.1");
  // While the prologue runs, the hero holds attachment 036 whatever weapon is equipped, so the
  // call overrides the 065 set above.
  game.state.intro_chk = 2;
  sword().sword_now_set();
  EXPECT_EQ(hero.attachment("weapon"), "weapon/036");
}

// No frames pass between the clicks, so the three flash slots are still busy at the fourth.
// Running out of slots costs the picture effect and not the purchase: four clicks lift the weapon
// from 1 to 5.
TEST_F(weapons, a_fourth_quick_upgrade_finds_no_flash_slot) {
  game.state.sword_level[0] = 1;
  game.state.gold_total = engine::decimal(1000000);
  tap_weapon(0);
  for (int i = 0; i < 4; ++i) {
    sword().weapon_upgrade_click();
  }
  EXPECT_EQ(game.state.sword_level[0], 5) << "every upgrade is bought";
  for (int n = 1; n <= 3; ++n) {
    EXPECT_NE(image("weapon_upgrade_effect_" + std::to_string(n)).color().a, 0) << n;
  }
  // Five frames of 0.033 s each, then every slot is free again.
  game.step_seconds(0.25);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(image("weapon_upgrade_effect_" + std::to_string(n)).color().a, 0) << n;
  }
}

TEST_F(weapons, the_auto_weapon_goes_by_number_and_level_limit) {
  game.state.auto_sword_get = 1;
  game.state.player_level = 30;
  game.state.sword_level[5] = 3;
  game.state.sword_limit[5] = 10;
  // Weapon 40 has the higher number but needs level 200, which a player at 30 does not have, so
  // the choice falls to weapon 5 with its limit of 10.
  game.state.sword_level[40] = 1;
  game.state.sword_limit[40] = 200;
  game.state.sword_now_num = 0;
  sword().auto_sword_set();
  EXPECT_EQ(game.state.sword_now_num, 5);
  EXPECT_EQ(game.store().get_int("SWORD_NOW_NUM"), 5);

  // Already equipped: nothing stored again.
  game.store().set_int("SWORD_NOW_NUM", 99);
  sword().auto_sword_set();
  EXPECT_EQ(game.store().get_int("SWORD_NOW_NUM"), 99);

  // Only weapon 0 owned: nothing happens.
  game.state.sword_level[5] = 0;
  game.state.sword_level[40] = 0;
  game.state.sword_now_num = 3;
  sword().auto_sword_set();
  EXPECT_EQ(game.state.sword_now_num, 3);
}

// Weapon 0 is left out of the collection, so owning it alone reads 0%. Weapons 1 to 36 give 36 of
// 71, or 50.7%.
TEST_F(weapons, counts_and_the_collection_percentage) {
  game.state.sword_level.fill(0);
  game.state.sword_level[0] = 1;
  sword().collect_set();
  EXPECT_EQ(text("weapon_collect_p_text").text(), "0%");
  for (int n = 1; n <= 36; ++n) {
    game.state.sword_level[static_cast<std::size_t>(n)] = 1;
  }
  // The recipe does not raise the percentage, yet it does raise the found count from 36 to 37.
  game.state.sword_level[50] = -1;
  sword().collect_set();
  EXPECT_EQ(text("weapon_collect_p_text").text(), "50.7%");
  sword().get_sword_total_count();
  EXPECT_EQ(sword_script::sword_get_total_int, 37) << "a recipe counts as found";
  EXPECT_EQ(collect_percent::text(collect_percent::percent(71, 71)), "100%");
}

TEST_F(weapons, grid_height_and_scroll_follow_the_owned_weapons) {
  const auto height = [this] {
    return game.object("weapon_scroll_contents").get_component<engine::rect_size>()->height();
  };
  game.state.sword_level.fill(0);
  game.state.sword_level[0] = 1;
  // The counts rise from row to row because levels set earlier stay set. The heights fit 110 x
  // (owned / 5 + 1) in whole numbers: 4 gives 110, 5 gives 220 and 10 gives 330.
  for (const auto& [owned, expected] : {std::pair{1, 110}, {4, 110}, {5, 220}, {10, 330}}) {
    for (int n = 1; n < owned; ++n) {
      game.state.sword_level[static_cast<std::size_t>(n)] = 1;
    }
    sword().sword_get_set();
    EXPECT_EQ(height(), static_cast<float>(expected)) << owned;
    EXPECT_TRUE(shown("weapon_box_" + std::to_string(owned - 1) + "_obj"));
    EXPECT_FALSE(shown("weapon_box_" + std::to_string(owned) + "_obj"));
  }
  EXPECT_EQ(text("weapon_box_3_lv_text").text(), "Lv.1");

  // With all weapons owned the boxes have no gaps, so box index and weapon number are the same
  // from here on.
  game.state.sword_level.fill(1);
  engine::game_object& contents = game.object("weapon_scroll_contents");
  // A position the script would not choose by itself, so an untouched scroll can be told from a
  // computed one.
  contents.transform().set_local_position({0, 250, -1});
  game.state.sword_now_num = 30;
  sword().sword_get_set();
  EXPECT_EQ(contents.transform().local_position().y, 250) << "30: not moved";
  const float frame_y = game.object("weapon_use_frame").transform().local_position().y;
  EXPECT_EQ(frame_y, game.object("weapon_box_30_obj").transform().local_position().y);
  // From 31 on the list scrolls to the equipped weapon, by half of the frame's offset with the
  // sign turned; at 61 the share is 0.6.
  game.state.sword_now_num = 31;
  sword().sword_get_set();
  EXPECT_EQ(contents.transform().local_position().y,
            game.object("weapon_use_frame").transform().local_position().y * -0.5f);
  game.state.sword_now_num = 61;
  sword().sword_get_set();
  EXPECT_EQ(contents.transform().local_position().y,
            game.object("weapon_use_frame").transform().local_position().y * -0.6f);
}

// Boxes are filled in weapon order without gaps, so weapons 0, 3, 7 and 62 take boxes 0 to 3, and
// the up icons use the same numbering.
TEST_F(weapons, up_icons_new_marks_and_the_tap) {
  game.state.sword_level.fill(0);
  game.state.sword_level[0] = 1;
  game.state.sword_level[3] = 1;
  game.state.sword_level[7] = 2;
  game.state.sword_limit[7] = 500;
  game.state.sword_now_num = 3;
  game.state.player_level = 100;
  game.state.sword_limit[3] = 10;
  game.state.sword_limit[62] = 10;
  sword().damage_total_set();
  // Grants weapon 62 at level 1, stores it and marks it as new, which is why box 3 carries the
  // mark below.
  sword().king_sword_get();
  EXPECT_EQ(game.store().get_int("SWORD_62_LEVEL"), 1);
  sword().sword_get_set();
  // Boxes: 0, 3, 7, 62.
  ASSERT_EQ(sword_script::sword_atk, 59);
  EXPECT_FALSE(shown("up_icon_0_obj")) << "weaker than the equipped";
  EXPECT_FALSE(shown("up_icon_1_obj")) << "the equipped weapon itself";
  EXPECT_TRUE(shown("up_icon_2_obj"));
  EXPECT_EQ(image("up_icon_2_obj").sprite(), "up_icon_1") << "above the level limit";
  EXPECT_TRUE(shown("weapon_box_3_new_obj"));
  EXPECT_TRUE(shown("new_sword_obj"));

  // The tap goes by the picture of the box: box 3 selects weapon 62, not weapon 3. Opening it also
  // clears the new mark.
  game.object("weapon_box_3_obj").get_component<sword_name_chk>()->sword_click();
  EXPECT_EQ(sword_script::select_sword_num, 62);
  EXPECT_TRUE(shown("weapon_upgrade_pop"));
  EXPECT_FALSE(shown("weapon_box_3_new_obj"));
  EXPECT_EQ(sword_script::new_sword_num, sword_script::no_new_sword);

  sword().new_sword_box_all_hide();
  EXPECT_FALSE(shown("new_sword_obj"));
  // No pop-up open: a tap does nothing.
  game.state.home.pop_open_name = "";
  // Box 1 shows weapon 3, so a tap that got through would change this 0.
  sword_script::select_sword_num = 0;
  game.object("weapon_box_1_obj").get_component<sword_name_chk>()->sword_click();
  EXPECT_EQ(sword_script::select_sword_num, 0);
}

}  // namespace
