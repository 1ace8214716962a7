/*
 * Holds the fixed list of story scenes and answers three questions about it: which rows there are,
 * which row a stage has, and what a step of a row is called. A lookup goes from a stage number
 * through a binary search to a pointer into the list; that row and a step number then give the
 * routine name, which is also the key of the step's text cells. The list is constant and nothing
 * here keeps other state, so the calls need no order or set-up. Two compile-time checks guard the
 * order of the rows and their step counts.
 */
#include "story/scene_table.h"

#include <algorithm>
#include <array>

namespace story {

namespace {

// Stages rise with no stage twice; gaps are fine, as 14 is followed by 16. The size is written
// out, so a new row needs it raised: one row too many does not compile, and one too few leaves a
// zeroed last row, whose stage 0 after 500 fails the order check below. The family is part of the
// text keys, so a new family needs the same change in the text tables. The log line is a text of
// its own: row 95 has friend_2 in the family and rival in the log line.
constexpr std::array<scene_row, 90> rows{{
    {1, "stage_1_blacksmith_event_", 10, opening::log_step_layer, "blacksmith_event!!!!!"},
    {2, "stage_2_pet_heal_event_", 10, opening::log_step_layer, "pet heal_event!!!!!"},
    {3, "stage_3_treasure_event_", 9, opening::log_step_layer, "treasure_event!!!!!"},
    {4, "stage_4_pet_magic_event_", 9, opening::log_layer_step, "pet_magic_event!!!!!"},
    {5, "stage_5_shop_event_", 7, opening::log_layer_step, "shop_event!!!!!"},
    {6, "stage_6_friend_1_event_", 6, opening::layer_log_step, "stage_6_friend_1_event!!!!!"},
    {7, "stage_7_friend_1_event_", 6, opening::layer_log_step, "stage_7_friend_1_event!!!!!"},
    {8, "stage_8_king_boss_event_", 10, opening::layer_log_step, "stage_8_king_boss_event!!!!!"},
    {9, "stage_9_rival_event_", 6, opening::layer_log_step, "stage_9_rival_event!!!!!"},
    {10, "stage_10_archive_event_", 8, opening::layer_log_step, "stage_10_archive_event!!!!!"},
    {11, "stage_11_duncan_event_", 9, opening::layer_log_step, "stage_11_duncan_event!!!!!"},
    {12, "stage_12_blacksmith_event_", 12, opening::layer_log_step, "stage_12_blacksmith_event!!!!!"},
    {13, "stage_13_dungeon_event_", 9, opening::layer_log_step, "stage_13_dungeon_event!!!!!"},
    {14, "stage_14_aron_event_", 11, opening::layer_log_step, "stage_14_aron_event!!!!!"},
    {16, "stage_16_aron_event_", 6, opening::layer_log_step, "stage_16_aron_event!!!!!"},
    {18, "stage_18_duncan_event_", 9, opening::layer_log_step, "stage_18_duncan_event!!!!!"},
    {19, "stage_19_summon_event_", 23, opening::layer_log_step, "stage_19_summon_event!!!!!"},
    {20, "stage_20_friend_1_event_", 6, opening::layer_log_step, "stage_20_friend_1_event!!!!!"},
    {22, "stage_22_friend_2_event_", 10, opening::layer_log_step, "stage_22_friend_2_event!!!!!"},
    {24, "stage_24_friend_4_event_", 7, opening::layer_log_step, "stage_24_friend_4_event!!!!!"},
    {26, "stage_26_kundu_event_", 15, opening::layer_log_step, "stage_26_kundu_event!!!!!"},
    {28, "stage_28_friend_1_event_", 11, opening::layer_log_step, "stage_28_friend_1_event!!!!!"},
    {30, "stage_30_event_", 9, opening::layer_log_step, "stage_30_soldier_event!!!!!"},
    {31, "stage_31_friend_1_event_", 8, opening::layer_log_step, "stage_31_friend_1_event!!!!!"},
    {32, "stage_32_aron_event_", 7, opening::layer_log_step, "stage_32_aron_event!!!!!"},
    {35, "stage_35_lilith_event_", 15, opening::layer_log_step, "stage_35_lilith_event!!!!!"},
    {38, "stage_38_kundu_event_", 16, opening::layer_log_step, "stage_38_kundu_event!!!!!"},
    {39, "stage_39_kundu_event_", 13, opening::layer_log_step, "stage_39_kundu_event!!!!!"},
    {44, "stage_44_kundu_event_", 7, opening::layer_log_step, "stage_44_kundu_event!!!!!"},
    {45, "stage_45_king_boss_event_", 20, opening::layer_log_step, "stage_45_king_event!!!!!"},
    {46, "stage_46_blacksmith_event_", 10, opening::layer_log_step, "stage_46_blacksmith_event!!!!!"},
    {47, "stage_47_kundu_event_", 9, opening::layer_log_step, "stage_47_kundu_event!!!!!"},
    {50, "stage_50_event_", 10, opening::layer_log_step, "stage_50_frind_1_event!!!!!"},
    {51, "stage_51_kundu_event_", 18, opening::layer_log_step, "stage_51_kundu_event!!!!!"},
    {55, "stage_55_ares_event_", 16, opening::layer_log_step, "stage_55_ares_event!!!!!"},
    {60, "stage_60_soldier_event_", 7, opening::layer_log_step, "stage_60_soldier_event!!!!!"},
    {65, "stage_65_mammon_event_", 13, opening::layer_log_step, "stage_65_mammon_event!!!!!"},
    {69, "stage_69_lilith_event_", 15, opening::layer_log_step, "stage_69_lilith_event!!!!!"},
    {70, "stage_70_king_boss_event_", 20, opening::layer_log_step, "stage_70_frind_2_event!!!!!"},
    {77, "stage_77_npc_event_", 9, opening::layer_log_step, "stage_77_npc_event!!!!!"},
    {85, "stage_85_mammon_event_", 15, opening::layer_log_step, "stage_85_mammon_event!!!!!"},
    {90, "stage_90_friend_1_event_", 9, opening::layer_log_step, "stage_90_friend_1_event_1!!!!!"},
    {95, "stage_95_friend_2_event_", 14, opening::layer_log_step, "stage_95_rival_event_1!!!!!"},
    {99, "stage_99_rival_event_", 10, opening::layer_log_step, "stage_99_rival_event_1!!!!!"},
    {100, "stage_100_king_boss_event_", 40, opening::layer_log_step, "stage_100_king_boss_event_1!!!!!"},
    {101, "stage_101_blacksmith_event_", 9, opening::layer_log_step, "stage_101_blacksmith_event_1!!!!!"},
    {102, "stage_102_kundu_event_", 9, opening::layer_log_step, "stage_102_kundu_event_1!!!!!"},
    {103, "stage_103_rival_event_", 8, opening::layer_log_step, "stage_103_rival_event_1!!!!!"},
    {110, "stage_110_kundu_event_", 27, opening::layer_log_step, "stage_110_kundu_event_1!!!!!"},
    {120, "stage_120_friend_4_event_", 13, opening::layer_log_step, "stage_120_friend_4_event_1!!!!!"},
    {130, "stage_130_ares_event_", 21, opening::layer_log_step, "stage_130_ares_event_1!!!!!"},
    {140, "stage_140_mammon_event_", 12, opening::layer_log_step, "stage_140_mammon_event_1!!!!!"},
    {150, "stage_150_duncan_event_", 13, opening::layer_log_step, "stage_150_duncan_event_1!!!!!"},
    {160, "stage_160_aron_event_", 19, opening::layer_log_step, "stage_160_duncan_event_1!!!!!"},
    {169, "stage_169_kundu_event_", 10, opening::layer_log_step, "stage_169_kundu_event_1!!!!!"},
    {170, "stage_170_kundu_event_", 40, opening::layer_log_step, "stage_170_kundu_event_1!!!!!"},
    {171, "stage_171_orc_event_", 11, opening::layer_log_step, "stage_171_orc_event_1!!!!!"},
    {180, "stage_180_friend_4_event_", 12, opening::layer_log_step, "stage_180_friend_4_event_1!!!!!"},
    {181, "stage_181_npc_event_", 13, opening::layer_log_step, "stage_181_npc_event_1!!!!!"},
    {190, "stage_190_lilith_event_", 16, opening::layer_log_step, "stage_190_lilith_event_1!!!!!"},
    {199, "stage_199_rival_event_", 10, opening::layer_log_step, "stage_199_rival_event_1!!!!!"},
    {200, "stage_200_king_event_", 16, opening::layer_log_step, "stage_200_king_event_1!!!!!"},
    {210, "stage_210_rival_event_", 13, opening::layer_log_step, "stage_210_rival_event_1!!!!!"},
    {220, "stage_220_mammon_event_", 12, opening::layer_log_step, "stage_220_mammon_event_1!!!!!"},
    {230, "stage_230_wolf_event_", 13, opening::layer_log_step, "stage_230_wolf_event_1!!!!!"},
    {240, "stage_240_ares_event_", 21, opening::layer_log_step, "stage_240_ares_event_1!!!!!"},
    {248, "stage_248_wolf_event_", 21, opening::layer_log_step, "stage_248_wolf_event_1!!!!!"},
    {249, "stage_249_mammon_event_", 12, opening::layer_log_step, "stage_249_mammon_event_1!!!!!"},
    {250, "stage_250_aron_event_", 32, opening::layer_log_step, "stage_250_aron_event_1!!!!!"},
    {251, "stage_251_ares_event_", 19, opening::layer_log_step, "stage_251_ares_event_1!!!!!"},
    {260, "stage_260_rival_event_", 10, opening::layer_log_step, "stage_260_rival_event_1!!!!!"},
    {270, "stage_270_rival_event_", 15, opening::layer_log_step, "stage_270_rival_event_1!!!!!"},
    {280, "stage_280_lilith_event_", 10, opening::layer_log_step, "stage_280_lilith_event_1!!!!!"},
    {290, "stage_290_duncan_event_", 14, opening::layer_log_step, "stage_290_duncan_event_1!!!!!"},
    {300, "stage_300_king_boss_event_", 30, opening::layer_log_step, "stage_300_king_boss_event_1!!!!!"},
    {315, "stage_315_king_boss_event_", 27, opening::layer_log_step, "stage_315_king_boss_event_1!!!!!"},
    {330, "stage_330_ares_event_", 19, opening::layer_log_step, "stage_330_ares_event_1!!!!!"},
    {349, "stage_349_lilith_event_", 9, opening::layer_log_step, "stage_349_lilith_event_1!!!!!"},
    {350, "stage_350_lilith_event_", 11, opening::layer_log_step, "stage_350_lilith_event_1!!!!!"},
    {351, "stage_351_dark_event_", 14, opening::layer_log_step, "stage_351_dark_event_1!!!!!"},
    {365, "stage_365_blacksmith_event_", 14, opening::layer_log_step, "stage_365_blacksmith_event_1!!!!!"},
    {380, "stage_380_kundu_event_", 11, opening::layer_log_step, "stage_380_kundu_event_1!!!!!"},
    {399, "stage_399_ares_event_", 11, opening::layer_log_step, "stage_399_ares_event_1!!!!!"},
    {400, "stage_400_ares_event_", 22, opening::layer_log_step, "stage_400_ares_event_1!!!!!"},
    {425, "stage_425_aron_event_", 10, opening::layer_log_step, "stage_425_aron_event_1!!!!!"},
    {450, "stage_450_king_boss_event_", 34, opening::layer_log_step, "stage_450_king_boss_event_1!!!!!"},
    {475, "stage_475_duncan_event_", 13, opening::layer_log_step, "stage_475_duncan_event_1!!!!!"},
    {498, "stage_498_blacksmith_event_", 13, opening::layer_log_step, "stage_498_blacksmith_event_1!!!!!"},
    {499, "stage_499_blacksmith_event_", 26, opening::layer_log_step, "stage_499_blacksmith_event_1!!!!!"},
    {500, "stage_500_blacksmith_event_", 43, opening::layer_log_step, "stage_500_blacksmith_event_1!!!!!"},
}};

// Compares each row with the one before it, which is why the index starts at 1. Equal stages fail
// as well as falling ones: a second row for stage 8 would give 8 >= 8 and return false.
constexpr bool rows_rise() {
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i - 1].stage >= rows[i].stage) {
      return false;
    }
  }
  return true;
}
// The build stops here when a row is put in the wrong place. Without this check a misplaced row
// could be stepped over by the search in find_scene, and its stage would then look like one
// without a scene.
static_assert(rows_rise(), "the scene table is looked up by binary search");

// Adds up the step counts of the rows at compile time, for the check below; nothing is computed
// when the program runs.
constexpr int step_total() {
  int total = 0;
  for (const scene_row& r : rows) {
    total += r.steps;
  }
  return total;
}
// Adding a row or changing a step count changes the sum, so this number has to be updated in the
// same edit; a row of 10 more steps needs 1287. It covers the table alone, while story::validate
// compares a row's count with the steps its script really has.
static_assert(step_total() == 1277);

}  // namespace

// The span looks at the constant array itself, not at a copy, so it and pointers into it stay
// valid for the whole run and nobody frees them.
std::span<const scene_row> scene_table() {
  return rows;
}

// Takes any stage number, including zero, negative ones and those past the last scene. A found row
// belongs to the table and must not be deleted; callers have to test for null, since many stages
// between 1 and 500 have no scene.
const scene_row* find_scene(int stage) {
  // Finds the first row whose stage is not below the one asked for, in about seven comparisons for
  // 90 rows. The comparator takes a row and a plain number, in that order, so no dummy row has to
  // be built for the search.
  const auto* it = std::lower_bound(rows.begin(), rows.end(), stage,
                                    [](const scene_row& r, int s) { return r.stage < s; });
  // The search also lands somewhere for a stage without a scene, so the stage is compared again:
  // 15 lands on the row of 16 and gives null. For 501 it lands on the end, which has to be ruled
  // out before the row is read.
  return it != rows.end() && it->stage == stage ? &*it : nullptr;
}

// Steps count from 1, and k is not checked against the row's step count, so the caller keeps it in
// range. The result is a new string that does not depend on the row afterwards.
std::string step_routine_name(const scene_row& row, int k) {
  // A family that does not end in "_" names a scene of one step.
  if (!row.family.ends_with('_')) {
    // Here k is ignored, so the name is the same whatever step is asked for.
    return std::string(row.family);
  }
  // The number is written without padding, so step 10 of stage 1 ends in "_10" and step 3 in "_3";
  // the text keys have to be spelled the same way.
  return std::string(row.family) + std::to_string(k);
}

}  // namespace story
