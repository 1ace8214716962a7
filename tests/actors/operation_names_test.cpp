/*
 * Checks the table through which actor operations are called by name. The first test looks up a
 * list of the names that the story uses and needs no game, since has_operation is static. The
 * second walks the table itself, then runs its names on a live play scene. A name missing from the
 * table fails the first test; one entered twice, or one that run_operation does not accept, fails
 * the second.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "actors/npc_script.h"
#include "actors/walk_rows.h"
#include "actors_game.h"

namespace {

// Every actor operation that the scene end, the dreams and the story chapters call by name.
constexpr const char* story_operations[] = {
    "ares_hide_corou_start",
    "boss_king_2_hide",
    "boss_king_2_idle",
    "boss_king_2_obj_go_right_and_hide",
    "king_boss_overlab",
    "king_boss_view",
    "npc_ares_obj_go_left_pos_re",
    "npc_ares_obj_go_right_and_hide",
    "npc_ares_obj_go_right_and_pos_right",
    "npc_ares_obj_go_right_and_right",
    "npc_ares_obj_show_left_and_player_pos",
    "npc_ares_show_right",
    "npc_blacksmith_2_show_right",
    "npc_blacksmith_ani_work",
    "npc_blacksmith_ghost",
    "npc_blacksmith_go_left",
    "npc_blacksmith_go_right_and_hide",
    "npc_blacksmith_overlab_hide",
    "npc_blacksmith_overlab_show",
    "npc_blacksmith_show_right",
    "npc_boss_king_die",
    "npc_boss_king_hide",
    "npc_boss_king_obj_go_right_and_hide",
    "npc_boss_king_obj_go_right_stage_170",
    "npc_boss_king_show_right",
    "npc_boss_king_show_right_stage_170",
    "npc_dark_shop_go_left",
    "npc_dark_shop_show_right",
    "npc_ent_go_left_and_hide",
    "npc_ent_show_right",
    "npc_extra_go_left",
    "npc_extra_show_right",
    "npc_friend_1_go_player_pos",
    "npc_friend_1_go_self_pos",
    "npc_friend_1_obj_go_left",
    "npc_friend_1_obj_go_left_and_hide",
    "npc_friend_1_obj_go_right_and_hide",
    "npc_friend_1_show_left",
    "npc_friend_1_show_right",
    "npc_friend_2_dir_right",
    "npc_friend_2_face",
    "npc_friend_2_go_right",
    "npc_friend_2_obj_go_left",
    "npc_friend_2_obj_go_right_player_front_2",
    "npc_friend_2_show_left",
    "npc_friend_2_show_right",
    "npc_friend_3_obj_go_left",
    "npc_friend_3_obj_go_left_and_hide",
    "npc_friend_3_obj_go_left_pos_x",
    "npc_friend_3_obj_go_player_pos_x",
    "npc_friend_3_obj_go_right_and_hide",
    "npc_friend_3_obj_go_right_player_front",
    "npc_friend_3_obj_go_right_player_front_2",
    "npc_friend_3_show_left",
    "npc_friend_3_show_right",
    "npc_friend_4_obj_go_left",
    "npc_friend_4_obj_go_right_and_hide",
    "npc_friend_4_obj_go_right_player_front_2",
    "npc_friend_4_show_left",
    "npc_friend_4_show_right",
    "npc_friend_5_obj_go_left",
    "npc_friend_5_obj_go_left_pos_x",
    "npc_friend_5_obj_go_right_and_hide",
    "npc_friend_5_obj_go_right_player_front",
    "npc_friend_5_obj_go_right_player_front_2",
    "npc_friend_5_show_left",
    "npc_friend_5_show_right",
    "npc_king_boss_bounce",
    "npc_lilith_obj_go_right_and_hide",
    "npc_lilith_obj_go_right_and_right_pos",
    "npc_lilith_obj_show_left",
    "npc_lilith_obj_show_left_and_player_pos",
    "npc_lilith_show_right",
    "npc_mammon_obj_go_right_and_hide",
    "npc_mammon_obj_go_right_and_right_pos",
    "npc_mammon_obj_show_left_and_player_pos",
    "npc_mammon_show_right",
    "npc_orc_go_right",
    "npc_orc_show_right",
    "npc_people_ares_go_right_and_pos_right",
    "npc_people_ares_obj_go_right_and_hide",
    "npc_people_ares_show_right",
    "npc_people_treasure_go_left",
    "npc_people_treasure_show_right",
    "npc_shop_go_left",
    "npc_shop_show_right",
    "npc_soldier_1_go_left",
    "npc_soldier_1_show_right",
    "npc_wolf_obj_go_right_and_hide",
    "npc_wolf_obj_show_left_and_player_pos",
    "npc_wolf_show_right",
    "npc_wolf_show_right_2",
    "pet_1_heal_show_right",
    "pet_2_magic_show_right",
    "wolf_die",
    "wolf_obj_hide",
};

}  // namespace

// The check goes one way, from the list to the table. An operation newly called by the story is
// covered here only once its name is added to the list, and a name that stands in the table alone
// is not reported.
TEST(actor_operations, every_operation_the_story_calls_is_in_the_name_table) {
  for (const char* name : story_operations) {
    EXPECT_TRUE(npc_script::has_operation(name)) << name;
  }
  // A lookup that fell back on a default entry would pass the loop above but fail on these two.
  EXPECT_FALSE(npc_script::has_operation(""));
  EXPECT_FALSE(npc_script::has_operation("npc_friend_6_show_right"));
  // Names no scene calls are operations all the same.
  for (const char* name :
       {"npc_boss_fire_show_right", "pet_1_heal_go_left", "pet_2_magic_go_left",
        "npc_friend_4_obj_go_right_player_front", "npc_friend_5_obj_go_player_pos_x",
        "npc_friend_5_obj_go_left_and_hide", "npc_all_hide", "npc_set_void", "npc_people_hide"}) {
    EXPECT_TRUE(npc_script::has_operation(name)) << name;
  }
}

TEST(actor_operations, names_are_unique_and_each_runs_on_a_figure_of_the_scene) {
  std::set<std::string_view> seen;
  for (const std::string_view name : npc_script::operation_names()) {
    // The second member of insert's result is false when the name is already in the set, so the
    // message gives the duplicate.
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
  for (const walk_row& row : walk_rows::all()) {
    // end_count tells how many entries of end are in use; a count above end.size() would send a
    // reader past the last one.
    EXPECT_LE(row.end_count, row.end.size()) << row.name;
  }
  // One game serves the whole run, so each operation meets the state that the ones before it left.
  actors_game game;
  // An unknown name is answered with false, which gives the true expected in the loop its meaning.
  EXPECT_FALSE(game.npc().run_operation("no_such_operation"));
  for (const std::string_view name : npc_script::operation_names()) {
    // npc_set_void, which sets the town up anew, is not run here; its name is still checked for
    // duplicates above.
    if (name != "npc_set_void") {
      EXPECT_TRUE(game.npc().run_operation(name)) << name;
    }
  }
  // Every walk, fade and shake at once, the ghost included: none may crash.
  game.step_seconds(30);
  // No frame passed between the calls, so their walks and fades overlapped on the same figures
  // during the 30 seconds, and the test never let the ghost go. The play scene must still be the
  // active one after that.
  EXPECT_EQ(game.runtime.scenes().active()->name(), "play");
}
