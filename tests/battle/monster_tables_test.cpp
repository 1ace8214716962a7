/*
 * Checks the monster lookup tables on their own, without starting a game: which normal kinds and
 * random bosses a stage may draw, which stages have a fixed boss, and when a king takes the place
 * of either. Stages are mostly tested in pairs on both sides of a border, so a limit moved by one
 * stage fails. Lookups that may find nothing return a null pointer or an empty optional, and
 * callers have to test for that.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/monster_tables.h"

namespace {

using sk = monster_tables::skeleton;

TEST(monster_tables, normal_kinds_by_stage) {
  struct range_case {
    int stage;
    int low;
    int high;
  };
  // Each border has its last and first stage here, such as 24 with 1 to 10 and 25 with 6 to 10.
  // The ranges do not simply grow: 501 to 1000 draws from 24 to 31, and 1001 falls back to 6 to
  // 27.
  const range_case ranges[] = {{1, 1, 5},    {4, 1, 5},    {5, 1, 10},    {24, 1, 10},    {25, 6, 10},
                               {44, 6, 10},  {45, 6, 18},  {89, 6, 18},   {90, 11, 27},   {149, 11, 27},
                               {150, 6, 27}, {500, 6, 27}, {501, 24, 31}, {1000, 24, 31}, {1001, 6, 27}};
  for (const range_case& r : ranges) {
    EXPECT_EQ(monster_tables::normal_draw(r.stage).low, r.low) << r.stage;
    EXPECT_EQ(monster_tables::normal_draw(r.stage).high, r.high) << r.stage;
  }
  // Kinds are numbered from 1 to 31. Every range above stays within that, so a drawn number finds
  // a row.
  EXPECT_EQ(monster_tables::normal(0), nullptr);
  EXPECT_EQ(monster_tables::normal(32), nullptr);
  const monster_tables::normal_kind& frog_s = *monster_tables::normal(18);
  EXPECT_EQ(frog_s.body, sk::goblin);
  EXPECT_EQ(frog_s.skin, "frog_s");
  // The portrait has its own numbering: kind 18 shows portrait 22, so neither number can stand in
  // for the other.
  EXPECT_EQ(frog_s.portrait, 22);
  EXPECT_EQ(frog_s.what, "orc_soldier");
  EXPECT_EQ(monster_tables::normal(27)->what, "sspear");
  EXPECT_EQ(monster_tables::normal(31)->skin, "hell_pig");
  EXPECT_EQ(monster_tables::normal(31)->body, sk::slime);
}

TEST(monster_tables, fixed_bosses) {
  struct fixed_case {
    int stage;
    const char* name;
    const char* skin;
    int portrait;
    const char* what;
  };
  // One boss_name covers several looks: the lizardman, ent, turtleman and crab are all "wolf". The
  // last column goes by stage rather than by skin, as the ent has it empty at stage 7 and filled
  // at 248.
  const fixed_case cases[] = {
      {1, "goblin", "goblin_boss", 28, ""},
      {3, "orc", "orc_boss_1", 29, ""},
      {51, "orc", "orc_warrior", 30, ""},
      {380, "stone", "golem", 37, ""},
      {450, "wolf", "wolf", 31, ""},
      {20, "wolf", "lizardman", 33, ""},
      {7, "wolf", "ent", 36, ""},
      {248, "wolf", "ent", 36, "ent"},
      {161, "wolf", "turtleman", 34, "turtleman"},
      {399, "stone", "sking", 42, ""},
      {400, "stone", "stone", 41, ""},
      {425, "stone", "crystal", 38, ""},
      {18, "wolf", "crab", 35, ""},
      {251, "stone", "fire", 39, ""},
      {40, "stone", "desert", 40, ""},
      {95, "orge", "oger", 43, ""},
      {99, "orge", "ogerking", 44, ""},
      {475, "orge", "crocodile", 47, ""},
      {498, "orge", "gladiator", 45, ""},
      {499, "orge", "minotaurus", 46, ""},
      {23, "wolf", "whitewolf", 32, ""},
  };
  for (const fixed_case& c : cases) {
    const auto boss = monster_tables::fixed_boss(c.stage);
    ASSERT_TRUE(boss.has_value()) << c.stage;
    EXPECT_EQ(boss->boss_name, c.name) << c.stage;
    EXPECT_EQ(boss->skin, c.skin) << c.stage;
    EXPECT_EQ(boss->portrait, c.portrait) << c.stage;
    EXPECT_EQ(boss->what, c.what) << c.stage;
  }
  // 250, 350, 500 and 1000 are king stages without a fixed boss. Stage 400 is different: it has
  // both a king and the fixed stone boss listed above.
  for (const int stage : {11, 250, 350, 500, 1000, 1234}) {
    EXPECT_FALSE(monster_tables::fixed_boss(stage).has_value()) << stage;
  }
}

TEST(monster_tables, random_bosses_and_their_backgrounds) {
  // The second argument is the background, and some draws depend on it: draw 4 gives a lizardman
  // on background 1 but a crab on 2.
  EXPECT_EQ(monster_tables::random_boss(4, 1).skin, "lizardman");
  EXPECT_EQ(monster_tables::random_boss(4, 1).what, "lizardman");
  EXPECT_EQ(monster_tables::random_boss(4, 2).skin, "crab");
  EXPECT_EQ(monster_tables::random_boss(4, 2).what, "");
  EXPECT_EQ(monster_tables::random_boss(10, 1).skin, "desert");
  EXPECT_EQ(monster_tables::random_boss(10, 0).portrait, 38);
  EXPECT_EQ(monster_tables::random_boss(11, 5).skin, "crystal");
  EXPECT_EQ(monster_tables::random_boss(11, 4).skin, "fire");
  for (const int bg : {3, 5, 6}) {
    EXPECT_EQ(monster_tables::random_boss(12, bg).skin, "golem") << bg;
  }
  EXPECT_EQ(monster_tables::random_boss(12, 4).portrait, 40);
  EXPECT_EQ(monster_tables::random_boss(0, 0).skin, "orc_boss_1");
  EXPECT_EQ(monster_tables::random_boss(24, 0).skin, "hell_snake");
  EXPECT_EQ(monster_tables::random_boss(24, 0).portrait, 55);
  EXPECT_EQ(monster_tables::random_boss(19, 0).boss_name, "orge");

  struct range_case {
    int stage;
    int low;
    int high;
  };
  for (const range_case& r :
       {range_case{49, 0, 9}, range_case{50, 2, 15}, range_case{99, 2, 15}, range_case{100, 2, 20},
        range_case{500, 2, 20}, range_case{501, 20, 25}, range_case{1000, 20, 25}, range_case{1001, 2, 20}}) {
    EXPECT_EQ(monster_tables::random_boss_draw(r.stage).low, r.low) << r.stage;
    EXPECT_EQ(monster_tables::random_boss_draw(r.stage).high, r.high) << r.stage;
  }
}

TEST(monster_tables, king_bosses_only_while_their_scene_is_unseen) {
  struct king_case {
    int stage;
    const char* name;
    int portrait;
    std::int64_t level;
  };
  for (const king_case& k : {king_case{250, "mammon", 48, 3000}, king_case{350, "lilith", 49, 5000},
                             king_case{400, "ares", 50, 7000}, king_case{500, "king", 51, 9999}}) {
    // The second argument is the event count, here one short of the stage, so the king still
    // comes; at a count equal to the stage he is gone. The third, the fourth pet's level, is 1
    // here and does not keep these kings away.
    const auto row = monster_tables::king_boss(k.stage, k.stage - 1, 1);
    ASSERT_TRUE(row.has_value()) << k.stage;
    EXPECT_EQ(row->look.boss_name, k.name);
    EXPECT_EQ(row->look.portrait, k.portrait);
    EXPECT_EQ(row->level, k.level);
    EXPECT_FALSE(monster_tables::king_boss(k.stage, k.stage, 0).has_value()) << k.stage;
  }
  // At stage 1000 the roles are swapped: a count of 1000 does not stop sin, while a pet level of 1
  // does.
  EXPECT_EQ(monster_tables::king_boss(1000, 1000, 0)->look.boss_name, "sin");
  EXPECT_EQ(monster_tables::king_boss(1000, 0, 0)->level, 50000);
  EXPECT_FALSE(monster_tables::king_boss(1000, 0, 1).has_value());
  EXPECT_FALSE(monster_tables::king_boss(300, 0, 0).has_value());

  EXPECT_EQ(monster_tables::boss_skeleton("orc"), sk::boss_1);
  EXPECT_EQ(monster_tables::boss_skeleton("orge"), sk::boss_3);
  EXPECT_EQ(monster_tables::boss_skeleton("king"), sk::boss_king);
  EXPECT_EQ(monster_tables::boss_skeleton("lilith"), sk::boss_devil);
}

}  // namespace
