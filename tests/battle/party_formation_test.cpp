/*
 * Checks how the hero's party is shown and placed: who is visible, at what distance, in which
 * skin, and which idle animation plays. Most tests change ownership or levels in the game state
 * and call friend_show_chk, which brings figures, distances and labels in line with it; nothing
 * moves until time is stepped. The stats page suspends this following and puts the figures back on
 * closing. The last test ties the names used by story scenes to the same battle figures.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "battle/battle_fixture.h"
#include "battle/figure_registry.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

// The position of a letter is the index into friend_obj and friend_ani; friend_get_bool uses that
// index plus one.
constexpr std::string_view slots = "REDAK";  // robin, elisha, duncan, aron, kundu

void own_companions(game_state& state, std::string_view owned) {
  for (std::size_t n = 0; n < slots.size(); ++n) {
    // Writes all five slots, so companions owned in an earlier row are cleared.
    state.friend_get_bool[n + 1] = owned.find(slots[n]) != std::string_view::npos ? 1 : 0;
  }
}

TEST(party_formation, every_combination_of_companions_shows_the_owned_at_their_distances) {
  struct row {
    std::string_view owned;
    std::array<int, 5> distances;
  };
  // Elisha always has 120 and kundu 140. Robin moves from 180 to 250 when anyone else is along.
  // Duncan comes forward from 180 to 120 when robin or aron is there. Aron goes back to 250 behind
  // duncan, or to 130 with robin but no duncan. In "RA" that gives robin 250 and aron 130.
  // Companions who are not owned keep the default 180, 120, 180, 180, 140.
  const std::array<row, 32> rows{{
      {"", {180, 120, 180, 180, 140}},     {"R", {180, 120, 180, 180, 140}},
      {"E", {180, 120, 180, 180, 140}},    {"RE", {250, 120, 180, 180, 140}},
      {"D", {180, 120, 180, 180, 140}},    {"RD", {250, 120, 120, 180, 140}},
      {"ED", {180, 120, 180, 180, 140}},   {"RED", {250, 120, 120, 180, 140}},
      {"A", {180, 120, 180, 180, 140}},    {"RA", {250, 120, 180, 130, 140}},
      {"EA", {180, 120, 180, 180, 140}},   {"REA", {250, 120, 180, 130, 140}},
      {"DA", {180, 120, 120, 250, 140}},   {"RDA", {250, 120, 120, 250, 140}},
      {"EDA", {180, 120, 120, 250, 140}},  {"REDA", {250, 120, 120, 250, 140}},
      {"K", {180, 120, 180, 180, 140}},    {"RK", {250, 120, 180, 180, 140}},
      {"EK", {180, 120, 180, 180, 140}},   {"REK", {250, 120, 180, 180, 140}},
      {"DK", {180, 120, 180, 180, 140}},   {"RDK", {250, 120, 120, 180, 140}},
      {"EDK", {180, 120, 180, 180, 140}},  {"REDK", {250, 120, 120, 180, 140}},
      {"AK", {180, 120, 180, 180, 140}},   {"RAK", {250, 120, 180, 130, 140}},
      {"EAK", {180, 120, 180, 180, 140}},  {"REAK", {250, 120, 180, 130, 140}},
      {"DAK", {180, 120, 120, 250, 140}},  {"RDAK", {250, 120, 120, 250, 140}},
      {"EDAK", {180, 120, 120, 250, 140}}, {"REDAK", {250, 120, 120, 250, 140}},
  }};
  battle_game game;
  player_act& hero = game.hero();
  // All rows share one game, and "K" follows the full "REDA", so friend_show_chk must work every
  // distance out afresh instead of building on the last result.
  for (const row& r : rows) {
    own_companions(game.state, r.owned);
    hero.friend_show_chk();
    EXPECT_EQ(hero.friend_x_pos, r.distances) << r.owned;
    EXPECT_EQ(hero.friend_total, static_cast<int>(r.owned.size())) << r.owned;
    for (std::size_t n = 0; n < slots.size(); ++n) {
      const bool owned = r.owned.find(slots[n]) != std::string_view::npos;
      EXPECT_EQ(hero.friend_obj[n]->active_self(), owned) << r.owned << " slot " << n + 1;
    }
  }
}

TEST(party_formation, every_combination_of_pets_shows_each_pet_with_its_controls) {
  battle_game game;
  player_act& hero = game.hero();
  for (int mask = 0; mask < 16; ++mask) {
    // Each bit of the mask is one pet: mask 6 gives levels 0, 1, 1, 0, so the second and third
    // pets are shown.
    const std::array<int, 4> levels{mask & 1, (mask >> 1) & 1, (mask >> 2) & 1, (mask >> 3) & 1};
    game.state.pet_1_level = levels[0];
    // A level above 1 still shows the pet.
    game.state.pet_2_level = levels[1] * 3;
    game.state.pet_3_level = levels[2];
    game.state.pet_4_level = levels[3];
    hero.friend_show_chk();
    for (std::size_t n = 0; n < 4; ++n) {
      EXPECT_EQ(hero.pet_obj[n]->active_self(), levels[n] == 1) << mask << " pet " << n + 1;
    }
    EXPECT_EQ(game.object("pet_heal_obj").active_self(), levels[0] == 1) << mask;
    EXPECT_EQ(game.object("heal_per_obj").active_self(), levels[0] == 1) << mask;
    // This image is hidden through its alpha, unlike the objects around it, which are switched
    // off.
    EXPECT_EQ(hero.pet_heal_Image_top->color().a, levels[0] == 1 ? 1.0f : 0.0f) << mask;
    EXPECT_EQ(game.object("pet_magic_obj").active_self(), levels[1] == 1) << mask;
    EXPECT_EQ(game.object("magic_per_obj").active_self(), levels[1] == 1) << mask;
  }
}

TEST(party_formation, upgrades_change_skins_for_good_and_a_fallen_duncan_stays_in_sight) {
  battle_game game;
  player_act& hero = game.hero();
  game.state.friend_get_bool[1] = 1;
  game.state.friend_1_up_bool = 1;
  game.state.pet_1_level = 1;
  game.state.pet_1_up = 1;
  game.state.pet_2_level = 1;
  hero.friend_show_chk();
  EXPECT_EQ(hero.friend_ani[0]->skin(), "man_new");
  EXPECT_EQ(hero.friend_ani[1]->skin(), "") << "elisha keeps her look";
  EXPECT_EQ(hero.pet_ani[0]->skin(), "heal_lv");
  EXPECT_EQ(hero.pet_ani[1]->skin(), "");
  // friend_show_chk puts the upgraded skin on but does not take it off again when the flag is
  // cleared.
  game.state.friend_1_up_bool = 0;
  hero.friend_show_chk();
  EXPECT_EQ(hero.friend_ani[0]->skin(), "man_new");

  // The death animation must be set before the call, because it is what keeps duncan visible once
  // he is no longer owned. He is still left out of friend_total, which counts robin alone.
  hero.friend_ani[2]->set_animation("duncan_die", false);
  game.state.friend_get_bool[3] = 0;
  hero.friend_show_chk();
  EXPECT_TRUE(hero.friend_obj[2]->active_self());
  EXPECT_EQ(hero.friend_total, 1);
}

TEST(party_formation, labels_are_reset_only_while_no_combo_runs) {
  battle_game game;
  player_act& hero = game.hero();
  game.state.pet_1_level = 1;
  game.state.pet_2_level = 1;
  game.state.pet_heal_bonus = 7;
  game.state.pet_skill_bonus = 30;
  hero.friend_show_chk();
  // The bonus is added to a base: 10 + 7 gives 17%, and 200 + 30 gives 230%.
  EXPECT_EQ(hero.heal_per->text(), "17%");
  EXPECT_EQ(hero.magic_per->text(), "230%");
  game.state.pet_heal_bonus = 0;
  // With a combo running the label must keep its old text; a reset would have brought it back to
  // 10%.
  game.state.combo_count = 3;
  hero.friend_show_chk();
  EXPECT_EQ(hero.heal_per->text(), "17%");
}

TEST(party_formation, the_party_follows_the_hero_mirrored_to_where_he_faces) {
  battle_game game;
  player_act& hero = game.hero();
  own_companions(game.state, "RK");
  game.state.pet_1_level = 1;
  game.state.pet_3_level = 1;
  hero.friend_show_chk();
  engine::transform& h = hero.object().transform();
  for (const float facing : {-175.0f, 175.0f}) {
    h.set_local_scale({facing, 175, 15});
    game.step_seconds(3);
    // A negative x scale puts the party on the side of larger x, a positive one on the other. With
    // robin and kundu owned, robin is 250 away and kundu 140, and their own x scales take the sign
    // of the hero's.
    const float side = facing < 0 ? 1.0f : -1.0f;
    const engine::vec3 at = h.position();
    EXPECT_NEAR(hero.friend_obj[0]->transform().position().x, at.x + side * 250, 0.5) << facing;
    EXPECT_NEAR(hero.friend_obj[4]->transform().position().x, at.x + side * 140, 0.5) << facing;
    EXPECT_FLOAT_EQ(hero.friend_obj[0]->transform().local_scale().x, facing < 0 ? -165 : 165);
    EXPECT_FLOAT_EQ(hero.friend_obj[4]->transform().local_scale().x, facing < 0 ? -145 : 145);
    EXPECT_FLOAT_EQ(hero.friend_obj[4]->transform().position().z, at.z + 0.011f);
    // The heal pet's offset follows the magic pet's factor, and the pets fly to their heights.
    const float heal_offset = static_cast<float>(hero.ran_pet_skill_speed * 10 + 50);
    EXPECT_NEAR(hero.pet_obj[0]->transform().position().x, at.x + side * heal_offset, 1) << facing;
    EXPECT_NEAR(hero.pet_obj[0]->transform().position().y, 220, 15) << facing;
    EXPECT_FLOAT_EQ(hero.pet_obj[0]->transform().local_scale().x, facing < 0 ? -150 : 150);
  }
}

TEST(party_formation, the_stats_page_lines_the_party_up_and_closing_it_puts_everyone_back) {
  battle_game game;
  player_act& hero = game.hero();
  own_companions(game.state, "RDA");
  game.state.pet_1_level = 1;
  hero.friend_show_chk();
  game.step_seconds(2);
  // Taken after two seconds of following, so the figures have settled and the places can be
  // compared exactly later.
  std::array<float, 5> before{};
  for (std::size_t n = 0; n < 5; ++n) {
    before[n] = hero.friend_obj[n]->transform().position().x;
  }
  const engine::vec3 pet_before = hero.pet_obj[0]->transform().position();
  const engine::vec3 h = hero.object().transform().position();
  // The open page's name is what stops the following, so it is set before lining up and cleared
  // before the figures are put back.
  game.state.home.pop_open_name = "state";
  hero.state_friend_pos_up();
  // Elisha is not along and keeps the place behind the hero.
  const std::array<float, 5> lined_up{h.x - 200, h.x - 200, h.x + 200, h.x + 200, h.x + 200};
  for (std::size_t n = 0; n < 5; ++n) {
    EXPECT_FLOAT_EQ(hero.friend_obj[n]->transform().position().x, lined_up[n]) << n + 1;
  }
  EXPECT_EQ(hero.pet_obj[0]->transform().position(), (engine::vec3{h.x - 100, h.y + 150, h.z - 0.01f}));
  EXPECT_EQ(hero.pet_obj[3]->transform().position(), (engine::vec3{h.x + 250, h.y + 200, h.z - 0.01f}));
  // Robin's usual distance here is 250, so if following still ran he would leave the 200 of the
  // line-up during this second.
  game.step_seconds(1);
  EXPECT_FLOAT_EQ(hero.friend_obj[0]->transform().position().x, h.x - 200) << "no following while open";

  game.state.home.pop_open_name = "";
  hero.state_friend_pos_down();
  // Checked without stepping time: closing has to restore the saved places at once, not let the
  // figures walk back.
  for (std::size_t n = 0; n < 5; ++n) {
    EXPECT_FLOAT_EQ(hero.friend_obj[n]->transform().position().x, before[n]) << n + 1;
  }
  EXPECT_FLOAT_EQ(hero.pet_obj[0]->transform().position().x, pet_before.x);
  EXPECT_FLOAT_EQ(hero.pet_obj[0]->transform().position().y, pet_before.y);
}

TEST(party_formation, first_idles_come_in_steps_and_all_idle_leaves_strangers_alone) {
  headless_game game;
  game.store_prologue_done();
  game.start_play();
  player_act& hero = game.find<player_act>();
  // A plain headless_game is used so that the moment before the first idle can be seen, when no
  // animation has been set.
  EXPECT_EQ(hero.friend_ani[0]->current_name(), "");
  // The samples fall between the steps: at 0.06 seconds robin idles but elisha does not, at 0.16
  // duncan but not aron, and at 0.26 kundu does too.
  game.step_seconds(0.06);
  EXPECT_EQ(hero.friend_ani[0]->current_name(), "m_idle");
  EXPECT_EQ(hero.friend_ani[1]->current_name(), "");
  game.step_seconds(0.1);
  EXPECT_EQ(hero.friend_ani[2]->current_name(), "duncan_idle");
  EXPECT_EQ(hero.friend_ani[3]->current_name(), "");
  game.step_seconds(0.1);
  EXPECT_EQ(hero.friend_ani[4]->current_name(), "orc_idle");
  EXPECT_EQ(hero.pet_ani[1]->current_name(), "idle");

  // Only robin is owned, so all_idle must stop his run and leave elisha's alone.
  game.state.friend_get_bool[1] = 1;
  hero.friend_ani[0]->set_animation("m_run", true);
  hero.friend_ani[1]->set_animation("g_run", true);
  hero.all_idle();
  EXPECT_EQ(hero.friend_ani[0]->current_name(), "m_idle");
  EXPECT_EQ(hero.friend_ani[1]->current_name(), "g_run");
  EXPECT_EQ(hero.skeleton_ani->current_name(), "idle");
}

TEST(figure_registry, story_and_actor_names_denote_the_battle_figures) {
  battle_game game;
  const engine::scene& s = game.scene();
  player_act& hero = game.hero();
  for (int n = 1; n <= 5; ++n) {
    const std::string slot = std::to_string(n);
    engine::game_object* battle = figure_registry::find(s, "friend_" + slot + "_obj");
    EXPECT_EQ(figure_registry::find(s, "npc_friend_" + slot + "_obj"), battle);
    // Compared with the hero's own pointer, since the check above would also hold if both names
    // found nothing. Names count from 1 and the array from 0, so "friend_3_obj" is friend_obj[2].
    EXPECT_EQ(battle, hero.friend_obj[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(figure_registry::skeleton(s, "npc_friend_" + slot + "_skeleton_ani"),
              hero.friend_ani[static_cast<std::size_t>(n - 1)]);
  }
  EXPECT_EQ(figure_registry::find(s, "player_obj"), &hero.object());
  EXPECT_EQ(figure_registry::skeleton(s, "player_spine_obj"), hero.skeleton_ani);
}

}  // namespace
