/*
 * Holds the stage-to-enemy data as constant tables and answers questions about it without keeping
 * any changing state. A stage number is turned either into a draw range, whose drawn number is
 * then looked up with normal or random_boss, or into a finished boss look from fixed_boss or
 * king_boss. The boss_name of that look leads through boss_skeleton to the rig that plays it.
 * Stage 400 has an entry in both fixed_boss and king_boss, so a caller that wants the king there
 * has to ask king_boss first.
 */
#include "battle/monster_tables.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

using sk = monster_tables::skeleton;
using look = monster_tables::boss_look;

// Kind k sits at index k - 1, so the order of the rows is the numbering: kind 11 is the
// orc_soldier with portrait 27. Inserting a row in the middle renumbers the kinds after it and
// shifts what the ranges in normal_draw pick.
constexpr std::array<monster_tables::normal_kind, monster_tables::normal_kind_count> normal_kinds{{
    {sk::slime, "slime", 1, ""},
    {sk::slime, "bird", 4, ""},
    {sk::slime, "cactus", 3, ""},
    {sk::slime, "mushroom", 2, ""},
    {sk::slime, "bee", 8, ""},
    {sk::slime, "snake", 7, ""},
    {sk::slime, "mandragora", 5, ""},
    {sk::slime, "snail", 6, ""},
    {sk::slime, "pig", 11, ""},
    {sk::slime, "frog", 10, ""},
    {sk::goblin, "orc_soldier", 27, "orc_soldier"},
    {sk::goblin, "soldier", 19, ""},
    {sk::goblin, "sorcerer", 20, ""},
    {sk::goblin, "thief", 18, "thief"},
    {sk::goblin, "worker", 17, ""},
    {sk::goblin, "frog", 21, "orc_soldier"},
    {sk::goblin, "frog_g", 23, "orc_soldier"},
    {sk::goblin, "frog_s", 22, "orc_soldier"},
    {sk::slime, "bat", 9, ""},
    {sk::slime, "entbaby", 12, ""},
    {sk::slime, "mimic", 13, ""},
    {sk::slime, "spider", 15, ""},
    {sk::slime, "turtlebady", 14, ""},
    {sk::slime, "scolrpion", 16, ""},
    {sk::goblin, "skeleton", 24, "orc_soldier"},
    {sk::goblin, "s_sword", 26, "orc_soldier"},
    {sk::goblin, "sspear", 25, "sspear"},
    {sk::goblin, "hell_goblin", 58, ""},
    {sk::goblin, "hell_goblin_1", 59, ""},
    {sk::goblin, "hell_goblin_2", 60, ""},
    {sk::slime, "hell_pig", 61, ""},
}};

struct fixed_row {
  // The list refers to its numbers without owning them. They live as long as the static table
  // because each row is braced straight into it; a list assigned to a row later would be left
  // pointing at numbers already gone.
  std::initializer_list<int> stages;
  look boss;
};

// Built on the first call and shared afterwards. No stage stands in two rows. The ent has two rows
// because stages 231 and 248 also set its what value, while stage 7 leaves it empty.
const std::array<fixed_row, 21>& fixed_rows() {
  static const std::array<fixed_row, 21> rows{{
      {{1, 44, 140}, {"goblin", "goblin_boss", 28, ""}},
      {{2, 19, 39, 380}, {"stone", "golem", 37, ""}},
      {{3}, {"orc", "orc_boss_1", 29, ""}},
      {{4, 9, 25, 450}, {"wolf", "wolf", 31, ""}},
      {{5, 51}, {"orc", "orc_warrior", 30, ""}},
      {{6, 20}, {"wolf", "lizardman", 33, ""}},
      {{7}, {"wolf", "ent", 36, ""}},
      {{8, 22, 65, 85, 249, 280, 330, 349, 399}, {"stone", "sking", 42, ""}},
      {{10, 21, 45, 100, 110, 170, 240, 290, 315, 351, 365, 400}, {"stone", "stone", 41, ""}},
      {{14, 23}, {"wolf", "whitewolf", 32, ""}},
      {{15, 160, 230, 425}, {"stone", "crystal", 38, ""}},
      {{17, 161}, {"wolf", "turtleman", 34, "turtleman"}},
      {{18}, {"wolf", "crab", 35, ""}},
      {{24, 35, 251}, {"stone", "fire", 39, ""}},
      {{40}, {"stone", "desert", 40, ""}},
      {{95}, {"orge", "oger", 43, ""}},
      {{99}, {"orge", "ogerking", 44, ""}},
      {{169, 475}, {"orge", "crocodile", 47, ""}},
      {{171, 300, 498}, {"orge", "gladiator", 45, ""}},
      {{231, 248}, {"wolf", "ent", 36, "ent"}},
      {{499}, {"orge", "minotaurus", 46, ""}},
  }};
  return rows;
}

}  // namespace

const monster_tables::normal_kind* monster_tables::normal(int kind) {
  if (kind < 1 || kind > normal_kind_count) {
    return nullptr;
  }
  return &normal_kinds[static_cast<std::size_t>(kind - 1)];
}

// Stages 150 to 500 and those above 1000 fall through to the last range. With the upper bound
// excluded, stage 60 gives {6, 18} and so kinds 6 to 17.
monster_formulas::draw_range monster_tables::normal_draw(int stage) {
  if (stage <= 4) {
    return {1, 5};
  }
  if (stage <= 24) {
    return {1, 10};
  }
  if (stage <= 44) {
    return {6, 10};
  }
  if (stage <= 89) {
    return {6, 18};
  }
  if (stage <= 149) {
    return {11, 27};
  }
  if (stage > 500 && stage <= 1000) {
    return {24, 31};
  }
  return {6, 27};
}

std::optional<monster_tables::boss_look> monster_tables::fixed_boss(int stage) {
  for (const fixed_row& row : fixed_rows()) {
    if (std::find(row.stages.begin(), row.stages.end(), stage) != row.stages.end()) {
      return row.boss;
    }
  }
  return std::nullopt;
}

monster_tables::boss_look monster_tables::random_boss(int n, int bg) {
  switch (n) {
    case 1:
      return {"orc", "orc_warrior", 30, ""};
    case 2:
      return {"goblin", "goblin_boss", 28, ""};
    case 3:
      return {"wolf", "wolf", 31, ""};
    case 4:
      // The background changes the look for draws 4, 10, 11 and 12; draw 4 is the lizardman in
      // background 1 and the crab elsewhere.
      return bg == 1 ? look{"wolf", "lizardman", 33, "lizardman"} : look{"wolf", "crab", 35, ""};
    case 5:
      return {"wolf", "lizardman", 33, "lizardman"};
    case 6:
      return {"wolf", "whitewolf", 32, ""};
    case 7:
      return {"wolf", "turtleman", 34, "turtleman"};
    case 8:
      return {"wolf", "ent", 36, "ent"};
    case 9:
      return {"stone", "golem", 37, ""};
    case 10:
      return bg == 1 ? look{"stone", "desert", 40, ""} : look{"stone", "crystal", 38, ""};
    case 11:
      return bg == 5 ? look{"stone", "crystal", 38, ""} : look{"stone", "fire", 39, ""};
    case 12:
      return bg == 3 || bg == 5 || bg == 6 ? look{"stone", "golem", 37, ""} : look{"stone", "desert", 40, ""};
    case 13:
      return {"stone", "sking", 42, ""};
    case 14:
      return {"stone", "stone", 41, ""};
    case 15:
      return {"orge", "gladiator", 45, ""};
    case 16:
      return {"orge", "crocodile", 47, ""};
    case 17:
      return {"orge", "minotaurus", 46, ""};
    case 18:
      return {"orge", "oger", 43, ""};
    case 19:
      return {"orge", "ogerking", 44, ""};
    case 20:
      return {"stone", "hell_troll", 56, ""};
    case 21:
      return {"stone", "hell_eye", 54, ""};
    case 22:
      return {"stone", "hell_golem", 53, ""};
    case 23:
      return {"stone", "hell_oger", 57, ""};
    case 24:
      return {"stone", "hell_snake", 55, ""};
    default:
      return {"orc", "orc_boss_1", 29, ""};
  }
}

// Stage 60 draws bosses 2 to 14; stages 501 to 1000 draw 20 to 24, the looks whose skins begin
// with hell.
monster_formulas::draw_range monster_tables::random_boss_draw(int stage) {
  if (stage <= 49) {
    return {0, 9};
  }
  if (stage <= 99) {
    return {2, 15};
  }
  if (stage > 500 && stage <= 1000) {
    return {20, 25};
  }
  return {2, 20};
}

std::optional<monster_tables::king_row> monster_tables::king_boss(int stage, int event_ok_count,
                                                                  int pet_4_level) {
  switch (stage) {
    case 250:
      // The comparison is strict, so a count of 250 already ends the king fight of stage 250 and
      // the caller gets nullopt.
      if (event_ok_count < 250) {
        return king_row{{"mammon", "mammon", 48, ""}, 3000};
      }
      break;
    case 350:
      if (event_ok_count < 350) {
        return king_row{{"lilith", "lilith", 49, ""}, 5000};
      }
      break;
    case 400:
      if (event_ok_count < 400) {
        return king_row{{"ares", "ares", 50, ""}, 7000};
      }
      break;
    case 500:
      if (event_ok_count < 500) {
        return king_row{{"king", "", 51, ""}, 9999};
      }
      break;
    case 1000:
      // Here the pet's level decides instead of the scene count.
      if (pet_4_level == 0) {
        return king_row{{"sin", "sin", 62, ""}, 50000};
      }
      break;
    default:
      break;
  }
  return std::nullopt;
}

monster_tables::skeleton monster_tables::boss_skeleton(std::string_view boss_name) {
  if (boss_name == "goblin" || boss_name == "orc") {
    return skeleton::boss_1;
  }
  if (boss_name == "stone") {
    return skeleton::boss_2;
  }
  if (boss_name == "orge") {
    return skeleton::boss_3;
  }
  if (boss_name == "wolf") {
    return skeleton::boss_4;
  }
  if (boss_name == "king") {
    return skeleton::boss_king;
  }
  // mammon, lilith, ares and sin reach the devil rig through this fallback, and so does an unknown
  // or empty name.
  return skeleton::boss_devil;
}
