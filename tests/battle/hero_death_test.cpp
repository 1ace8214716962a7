/*
 * Plays out blows and deaths in a hand-played battle and checks what each one costs and how the
 * hero returns. The fixture enters a battle with 1000 health; a blow is made by setting health and
 * monster strength and then tapping wrong, after which the test steps time until the death is
 * decided. The outcome depends on state that outlives a single death: the battle's free revival,
 * shop item 1's revival, the hearts and the continues left. Earlier deaths in a test therefore
 * decide what a later one does, and their order cannot be changed freely.
 */
#include <gtest/gtest.h>

#include "battle/PlayerHP.h"
#include "battle/battle_fixture.h"
#include "battle/hero_death.h"
#include "core/game_state.h"
#include "engine/logger.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_text.h"

namespace {

using engine::decimal;

constexpr double frame = headless_game::frame;

// A hand-played battle with a known health, in which the test deals the blows.
class death_game : public battle_game {
 public:
  death_game() {
    // The battle is entered first and its health overwritten afterwards. Current and maximum are
    // made equal because fighting() asks for full health.
    enter_battle();
    state.player_max_hp = decimal(1000);
    bars().hp_player_now = decimal(1000);
    bars().hp_player_set();
  }

  hero_death& death() { return *object("player_spine").get_component<hero_death>(); }
  PlayerHP& hearts() { return *hero().hearts; }
  bool continue_shown() { return object("continue_pop_obj").active_self(); }
  std::string continue_count() { return object("revivla_ad_count").get_component<engine::ui_text>()->text(); }

  // A wrong tap against a monster of the given strength.
  void blow(decimal health, decimal power) {
    // Both values are set right before the tap, so earlier blows have no influence on whether this
    // one kills.
    bars().hp_player_now = health;
    state.monster_power = power;
    manager().miss_func();
  }
  void kill() { blow(decimal(1), decimal(1000000000)); }
  // Runs a death up to its decision and, when it revives, through the revival.
  void die_and_settle() {
    kill();
    step_seconds(2.95);
    // A death can end in three ways: taps are live again after a revival, the pop-up is open, or
    // battle_ready has left 1 because the hero goes home. The limit of 3 s makes a death that
    // settles in none of them fail in the caller's checks instead of looping on.
    step_until([this] { return state.command_start || continue_shown() || state.player.battle_ready != 1; },
               3);
  }
  // Live taps alone would not prove a revival; the health must have been refilled to the maximum
  // as well.
  bool fighting() { return state.command_start && bars().hp_player_now == state.player_max_hp; }
};

TEST(hero_hurt, a_blow_that_leaves_health_shakes_for_0_55_s_and_a_killing_one_does_not) {
  for (const bool lethal : {false, true}) {
    death_game game;
    // The resting positions are read before the blow, because the shake moves the bar 15 and the
    // camera 25 down within the call itself, before any frame is stepped.
    engine::game_object& bar = game.object("command_set_1_obj");
    const float bar_y = bar.transform().local_position().y;
    const float camera_y = game.object("camera_obj").transform().position().y;
    if (lethal) {
      game.kill();
    } else {
      game.blow(decimal(1000), decimal(10));
    }
    EXPECT_FALSE(game.state.command_start);
    EXPECT_EQ(game.death().black_tint.a, 1.0f);
    // The figure is drawn grey while the blow lands.
    const engine::color drawn = game.hero().skeleton_ani->draw_color();
    EXPECT_FLOAT_EQ(drawn.r, 0.7f);
    EXPECT_FLOAT_EQ(drawn.b, 0.7f);
    EXPECT_EQ(bar.transform().local_position().y, lethal ? bar_y : bar_y - 15) << lethal;
    EXPECT_EQ(game.object("camera_obj").transform().position().y, lethal ? camera_y : camera_y - 25)
        << lethal;
    if (!lethal) {
      EXPECT_LT(game.bars().hp_player_now, decimal(1000));
      EXPECT_EQ(game.hero().skeleton_ani->current_name(), "damage");
      // step_until gives back the seconds it stepped, so this measures how long the taps stay off.
      // Two frames of slack cover the rounding of waits to whole frames.
      const double back = game.step_until([&] { return game.state.command_start; }, 2);
      EXPECT_NEAR(back, 0.55, 2 * frame);
      // The shake's moves add up to nothing.
      EXPECT_FLOAT_EQ(bar.transform().local_position().y, bar_y);
      EXPECT_EQ(game.death().black_tint.a, 0.0f);
      EXPECT_FLOAT_EQ(game.hero().skeleton_ani->draw_color().r, 0.55f);
    } else {
      // Nearly as long as the shake of a blow survived, and the taps must still be off.
      game.step_seconds(0.5);
      EXPECT_FALSE(game.state.command_start);
      EXPECT_EQ(game.bars().player_hp_percent, decimal(0));
    }
  }
}

TEST(hero_hurt, a_blow_costs_the_pets_fifty_combo) {
  struct row {
    int magic_before;
    int magic_after;
    float tens_after;
  };
  // 120 - 50 = 70 makes 7 tens and 130 - 50 = 80 makes 8. With 40 the combo stops at 0 and the
  // tens keep the 3 set below. The percentage shown is tens x 10 + 200, so 7 gives 270% and 3
  // gives 230%.
  for (const row r : {row{120, 70, 7}, row{130, 80, 8}, row{40, 0, 3}}) {
    death_game game;
    game.death().chk_magic_combo_count = 3;
    game.state.player.magic_combo_count = r.magic_before;
    game.hero().heal_combo_count = 30;
    game.state.combo_count = 12;
    game.hero().player_damage_ani();
    EXPECT_EQ(game.state.player.magic_combo_count, r.magic_after) << r.magic_before;
    EXPECT_EQ(game.death().chk_magic_combo_count, r.tens_after) << r.magic_before;
    EXPECT_EQ(game.hero().heal_combo_count, 0);
    EXPECT_EQ(game.state.combo_count, 0);
    EXPECT_EQ(game.hero().combo_text_text->text(), "MISS!");
    EXPECT_EQ(game.hero().heal_per->text(), "10%");
    EXPECT_EQ(game.hero().magic_per->text(), std::to_string(static_cast<int>(r.tens_after) * 10 + 200) + "%");
  }
}

TEST(hero_death, the_first_death_is_free_later_ones_cost_a_heart_and_the_sixth_continue_is_empty) {
  death_game game;
  engine::logger::capture log;
  // The first death of the battle: slow motion, then a revival without the pop-up or a heart.
  game.kill();
  EXPECT_TRUE(game.hero().player_died_before_home);
  game.step_seconds(0.15);
  EXPECT_EQ(game.hero().skeleton_ani->current_name(), "die");
  EXPECT_EQ(game.runtime.time().time_scale(), 0.1f);
  // The revival has to undo the slow motion as well; a time scale left at 0.1 would slow
  // everything that follows, which is why it is checked again below.
  game.step_until([&] { return game.fighting(); }, 6);
  EXPECT_TRUE(game.fighting());
  EXPECT_TRUE(log.contains("Player öldü"));
  EXPECT_EQ(game.hearts().Health, 5);
  EXPECT_FALSE(game.continue_shown());
  EXPECT_TRUE(game.hero().resurrectionUsedThisRound);
  EXPECT_FALSE(game.hero().player_died_before_home);
  EXPECT_FLOAT_EQ(game.object("player_spine").transform().local_position().z, -7);
  EXPECT_EQ(game.runtime.time().time_scale(), 1.0f);

  // Every later death costs a heart and opens the pop-up, which counts its six continues down first.
  for (int opening = 1; opening <= 6; ++opening) {
    // Refilled for each death, so running out of hearts cannot be what ends the series; only the
    // continues run down.
    game.hearts().Health = 5;
    game.die_and_settle();
    EXPECT_EQ(game.hearts().Health, 4) << opening;
    ASSERT_TRUE(game.continue_shown()) << opening;
    // The count drops when the pop-up opens, not when the button is pressed: the first opening
    // shows 5 and the sixth shows 0. Six openings therefore allow five paid continues, and the
    // sixth press is refused.
    EXPECT_EQ(game.continue_count(), std::to_string(6 - opening));
    EXPECT_FALSE(game.state.command_start);
    game.hero().game_continue();
    game.step_seconds(1.6);
    if (opening < 6) {
      EXPECT_TRUE(game.fighting()) << opening;
      EXPECT_FALSE(game.continue_shown());
    }
  }
  // At 0 the continue button does nothing; the free button still revives while two hearts are left.
  EXPECT_TRUE(log.contains("No revival attempts left"));
  EXPECT_TRUE(game.continue_shown());
  EXPECT_FALSE(game.state.command_start);
  game.hero().game_continueFree();
  game.step_seconds(1.6);
  EXPECT_TRUE(game.fighting());
}

TEST(hero_death, a_hero_killed_while_a_boss_readies_its_big_attack_gets_no_taps_back) {
  death_game game;
  // The wave is changed first and the monster built again from it, then its health bar, so that
  // the boss is in place before it attacks.
  game.state.stage_sub_num = 5;
  game.monster().now_monster_num = 0;
  game.monster().monster_set();
  game.bars().hp_monster_set();
  game.step_seconds(0.1);
  game.state.auto_play = false;
  // The attack must already be under way when the hero dies, since the case tested is its sequence
  // running on beside the death.
  game.monster().monster_attack();
  game.kill();
  // Until a revival brings him back, the dead hero takes no taps: a wrong one would be a second death.
  int live_while_dead = 0;
  game.step_until(
      [&] {
        // Checked at each poll rather than once at the end, because taps that go live for a single
        // frame would be enough for a second death.
        live_while_dead += game.state.command_start && game.bars().hp_player_now <= decimal(0) ? 1 : 0;
        return game.bars().hp_player_now > decimal(0);
      },
      4);
  EXPECT_EQ(live_while_dead, 0);
  EXPECT_FALSE(game.monster().command_attack_active_bool);
}

TEST(hero_death, the_free_continue_needs_two_hearts) {
  death_game game;
  // Marks the battle's free revival as spent, so the very first death here costs a heart and opens
  // the pop-up.
  game.hero().resurrectionUsedThisRound = true;
  game.hearts().Health = 2;
  game.die_and_settle();
  ASSERT_EQ(game.hearts().Health, 1);
  ASSERT_TRUE(game.continue_shown());
  game.hero().game_continueFree();
  // More than the 1.6 s a continue is given elsewhere, so an accepted one would have shown by now.
  game.step_seconds(2);
  EXPECT_TRUE(game.continue_shown());
  EXPECT_LE(game.bars().hp_player_now, decimal(0));
  // The paid continue still works with one heart.
  game.hero().game_continue();
  game.step_seconds(1.6);
  EXPECT_TRUE(game.fighting());
}

TEST(hero_death, losing_the_last_heart_opens_no_pop_up_and_sends_the_hero_home) {
  death_game game;
  // Starts on a later wave; from 1 the reset to the first wave could not be seen.
  game.state.stage_sub_num = 3;
  game.hero().resurrectionUsedThisRound = true;
  game.hearts().Health = 1;
  game.kill();
  game.step_until([&] { return game.state.player.battle_ready == 5; }, 8);
  EXPECT_EQ(game.state.player.battle_ready, 5);
  EXPECT_EQ(game.hearts().Health, 0);
  EXPECT_FALSE(game.continue_shown());
  EXPECT_FALSE(game.state.battle_start);
  // A death sends the wave back to its first.
  EXPECT_EQ(game.state.stage_sub_num, 1);
  EXPECT_EQ(game.bars().hp_player_now, game.state.player_max_hp);
}

TEST(hero_death, shop_item_1_revives_once_a_stage_for_free) {
  death_game game;
  game.state.artifact_shop[1] = 1;
  // The free revivals are used up in a fixed order, the battle's before the treasure's, and
  // neither takes a heart. Only the third death falls through to the pop-up and brings the hearts
  // from 5 to 4.
  game.die_and_settle();  // the battle's free revival
  game.die_and_settle();  // the treasure's
  EXPECT_TRUE(game.fighting());
  EXPECT_EQ(game.hero().game_auto_revival_count, 1);
  EXPECT_EQ(game.hearts().Health, 5);
  game.die_and_settle();
  EXPECT_EQ(game.hearts().Health, 4);
  EXPECT_TRUE(game.continue_shown());
  game.hero().game_continue();
  game.step_seconds(1.6);

  // A new stage gives the treasure revival and six continues back.
  game.hero().next_stage_corou_start();
  EXPECT_EQ(game.hero().game_auto_revival_count, 0);
  EXPECT_EQ(game.hero().revival_ad_count_int, 6);
  // Going on past the new stage's pop-up, then walking to its first monster.
  game.step_frames(1);
  game.runtime.input().click_named("OnPlayButtonClicked");
  game.step_seconds(2.1);
  game.die_and_settle();
  // Still the 4 left by the third death, so the revival in the new stage took no heart.
  EXPECT_EQ(game.hearts().Health, 4);
  EXPECT_TRUE(game.fighting());
}

TEST(hero_death, a_death_in_autoplay_ends_it_and_continuing_brings_it_back) {
  death_game game;
  engine::logger::capture log;
  game.hero().resurrectionUsedThisRound = true;
  game.hero().auto_play_btn();
  game.step_seconds(1);
  ASSERT_TRUE(game.hero().isAuto);
  game.die_and_settle();
  EXPECT_FALSE(game.state.auto_play);
  EXPECT_FALSE(game.hero().isAuto);
  // The death clears both autoplay flags, so this third one carries the wish to resume. Continuing
  // uses it up, or a later revival would start autoplay unasked.
  EXPECT_TRUE(game.hero().wasAutoPlayActiveBeforeDeath);
  ASSERT_TRUE(game.continue_shown());
  game.hero().game_continue();
  game.step_seconds(1.6);
  EXPECT_TRUE(game.state.auto_play);
  EXPECT_TRUE(game.hero().isAuto);
  EXPECT_FALSE(game.hero().wasAutoPlayActiveBeforeDeath);
  EXPECT_TRUE(log.contains("Auto-play automatically restarted after resurrection"));
}

TEST(hero_death, the_light_column_grows_and_shrinks_in_0_97_s_beside_a_dead_hero) {
  for (const bool dead : {false, true}) {
    death_game game;
    engine::game_object& light = game.object("revival_light_obj");
    const float x = game.object("player_spine").transform().position().x;
    // Only the health is set, without a death, since the column's place depends on that alone: 220
    // to the left of a hero at zero.
    game.bars().hp_player_now = decimal(dead ? 0 : 1000);
    game.hero().revival_light_start();
    EXPECT_FLOAT_EQ(light.transform().position().x, dead ? x - 220 : x);
    EXPECT_FLOAT_EQ(light.transform().local_scale().x, 0.02f);
    game.step_until([&] { return light.transform().local_scale().x == 0.7f; }, 2);
    // Times the shrinking part alone, from full width to exactly zero. Nominally it takes 0.1 + 14
    // x 0.03 = 0.52 s, but a 0.03 s wait stretched to two frames lasts 0.0333 s. Over 14 waits
    // that adds about 0.047 s, and one more frame of slack gives a tolerance near 0.063 s.
    const double shrink = game.step_until([&] { return light.transform().local_scale().x == 0.0f; }, 2);
    // At 60 frames a second each 0.03 s wait lasts two frames.
    EXPECT_NEAR(shrink, 0.1 + 14 * 0.03, 14 * (2 * frame - 0.03) + frame);
  }
}

}  // namespace
