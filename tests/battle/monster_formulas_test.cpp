/*
 * Holds the monster formulas to tables of exact values, then checks that they stay positive and
 * growing far beyond those tables. Amounts are written as text and compared as decimals without
 * tolerance, so even a change in the last digit fails. In the stage table each formula is fed the
 * expected result of the step before it, level into health and health into power, so a failure
 * points at one formula and does not spread. The sweep over far stages chains the computed values
 * instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/monster_formulas.h"
#include "engine/decimal.h"
#include "engine/logger.h"

namespace {

using engine::decimal;

// Expected amounts come in as text because a floating-point literal such as 108.04901015 would
// already be inexact.
decimal amount(const char* text) {
  return decimal::parse(text).value();
}

// One stage's numbers. The normal monster is the lowest level of sub-stage 1's draw, the boss the lowest
// of its draw; powers are of those two (the boss as an ordinary one, "stone").
struct stage_row {
  int stage;
  const char* plus_method;
  std::int64_t rush_level;
  const char* rush_hp;
  // A quarter of rush_hp when there are no companions: at stage 5, 660.6 x 0.25 = 165.15.
  const char* rush_threshold;  // no companions
  monster_formulas::draw_range normal_draw;
  // The low end of the draw plus the stage's growth. At stage 10 the growth is 1, giving 21 + 1 =
  // 22 here and 36 + 1 = 37 for the boss.
  std::int64_t normal_level;
  const char* normal_hp;
  monster_formulas::draw_range boss_draw;
  std::int64_t boss_level;
  const char* boss_hp;
  const char* normal_power;
  const char* boss_power;
};

// Worked out independently in single precision and exact decimals.
const stage_row rows[] = {
    {1,
     "1.015",
     6,
     "108.04901015",
     "27.0122525375",
     {3, 3},
     3,
     "83.96925",
     {5, 6},
     5,
     "376.731875",
     "2.1007631",
     "6.5979502875"},
    {2,
     "1.03",
     9,
     "192.422",
     "48.1055",
     {5, 6},
     5,
     "150.51",
     {9, 9},
     9,
     "829.56055",
     "3.180612",
     "10.615685743"},
    {3,
     "1.045",
     12,
     "325.944",
     "81.486",
     {7, 9},
     7,
     "228.24075",
     {12, 13},
     12,
     "1434.7671",
     "4.2738889",
     "14.673039446"},
    {5,
     "1.075",
     16,
     "660.6",
     "165.15",
     {11, 13},
     11,
     "459.90375",
     {19, 20},
     19,
     "4793.78575",
     "6.5518845",
     "23.346384295"},
    {10,
     "1.15",
     30,
     "5275",
     "1318.75",
     {21, 26},
     22,
     "2738.19",
     {36, 38},
     37,
     "53569.8605",
     "14.285828",
     "55.52816373"},
    {50,
     "1.75",
     147,
     "4090157.25",
     "1022539.3125",
     {101, 126},
     119,
     "2637444.375",
     {172, 182},
     190,
     "53389150.75",
     "3215.93325",
     "14078.779195"},
    {51,
     "2.122",
     150,
     "5376597",
     "1344149.25",
     {103, 129},
     121,
     "3418062.447",
     {175, 186},
     193,
     "68922646.377",
     "4153.6749364",
     "18121.38805802"},
    {100,
     "3.2",
     324,
     "176335912",
     "44083978",
     {201, 251},
     271,
     "129467004",
     {342, 362},
     412,
     "2157602564",
     "155461.4048",
     "561369.26664"},
    {101,
     "4.333",
     327,
     "247735778.68",
     "61933944.67",
     {203, 253},
     274,
     "183197266.935",
     {345, 366},
     416,
     "3036643809.55",
     "219938.720322",
     "789923.890483"},
    {250,
     "29.75",
     1067,
     "192803862000",
     "48200965500",
     {501, 626},
     939,
     "173465143500",
     {852, 902},
     1290,
     "1927800641000",
     "208158423.2",
     "501229144.26"},
    {251,
     "64.754",
     1073,
     "429177146496",
     "107294286624",
     {503, 629},
     944,
     "385671363426",
     {855, 906},
     1296,
     "4274673939523",
     "462805888.1112",
     "1111416205.77598"},
    {500,
     "6501",
     3004,
     "2646975764405000",
     "661743941101250",
     {1001, 1251},
     2751,
     "2792568259807500",
     {1702, 1802},
     3452,
     "21601266725642500",
     "3351081912270",
     "5616329350619.65"},
    {501,
     "42087",
     3013,
     "17342613324605010",
     "4335653331151252.5",
     {1003, 1253},
     2760,
     "18316632765607515",
     {1705, 1806},
     3462,
     "141472549022252565",
     "2197995932374.9018",
     "3678286275231.16669"},
    {1000,
     "103581003",
     9504,
     "4225478257331850010000",
     "1056369564332962502500",
     {2001, 2501},
     9001,
     "5099229075373155015000",
     {3402, 3602},
     10402,
     "28376795529640584065000",
     "611907489044779602.8",
     "737796683770656486.99"},
    {1001,
     "228110886",
     9520,
     "9368365815944100010010",
     "2342091453986025002502.5",
     {2003, 2503},
     9017,
     "11309815285581240015015",
     {3405, 3606},
     10419,
     "62902236739293198065065",
     "1357177834269749803.8018",
     "1635458155221624452.29169"},
    {1100,
     "250671303",
     11224,
     "19891397078020530011000",
     "4972849269505132502750",
     {2201, 2751},
     10671,
     "24377343035256720016500",
     {3742, 3962},
     12212,
     "130457071770758460071500",
     "2925281164230807502.98",
     "3391883866039721393.159"},
    {1101,
     "363660303",
     11241,
     "29032583910808050011010",
     "7258145977702012502752.5",
     {2203, 2753},
     10688,
     "35591228386538805016515",
     {3745, 3966},
     12230,
     "190378339672508910071565",
     "4270947406384657703.9818",
     "4949836831485233094.46069"},
    {2000,
     "1200000003",
     33004,
     "7118977217797443000020000",
     "1779744304449360750005000",
     {4001, 5001},
     32001,
     "9438364823595912000030000",
     {6802, 7202},
     34802,
     "41192101182980252700130000",
     "1132603778831509442004.6",
     "1070994630757486572804.68"},
};

TEST(monster_formulas, stage_table_from_stage_1_to_the_thousands) {
  // Several rows come in pairs on either side of a change in the factor, such as 50 and 51, 100
  // and 101 or 1100 and 1101. Stage 50 fits 1 + 0.015 x 50 = 1.75, while stage 51 already fits 1 +
  // 0.022 x 51 = 2.122. Moving such a boundary by one stage breaks a row.
  for (const stage_row& r : rows) {
    const int s = r.stage;
    EXPECT_EQ(monster_formulas::plus_method(s), amount(r.plus_method)) << s;
    EXPECT_EQ(monster_formulas::rush_level(s), r.rush_level) << s;
    EXPECT_EQ(monster_formulas::rush_hp(s), amount(r.rush_hp)) << s;
    EXPECT_EQ(monster_formulas::rush_threshold(s, 0), amount(r.rush_threshold)) << s;
    const monster_formulas::draw_range normal = monster_formulas::normal_level_draw(s, 1);
    // For sub-stage U the expected bounds fit 2 x S + U and round(2.5 x S) + U. Stage 51 with U =
    // 1 gives 102 + 1 = 103 and, with 127.5 rounded to the even 128, 129.
    EXPECT_EQ(normal.low, r.normal_draw.low) << s;
    EXPECT_EQ(normal.high, r.normal_draw.high) << s;
    EXPECT_EQ(monster_formulas::level_growth(s) + normal.low, r.normal_level) << s;
    EXPECT_EQ(monster_formulas::normal_hp(s, r.normal_level), amount(r.normal_hp)) << s;
    const monster_formulas::draw_range boss = monster_formulas::boss_level_draw(s);
    // The boss bounds fit round(3.4 x S) + 2 and round(3.6 x S) + 2. At stage 3 that is 10 + 2 =
    // 12 and 11 + 2 = 13; at stage 2 both products round to 7, so the bounds meet at 9.
    EXPECT_EQ(boss.low, r.boss_draw.low) << s;
    EXPECT_EQ(boss.high, r.boss_draw.high) << s;
    EXPECT_EQ(monster_formulas::level_growth(s) + boss.low, r.boss_level) << s;
    EXPECT_EQ(monster_formulas::boss_hp(s, r.boss_level), amount(r.boss_hp)) << s;
    EXPECT_EQ(monster_formulas::normal_power(s, amount(r.normal_hp)), amount(r.normal_power)) << s;
    EXPECT_EQ(monster_formulas::boss_power(s, "stone", amount(r.boss_hp)), amount(r.boss_power)) << s;
  }
}

TEST(monster_formulas, stage_1_draws_and_halves_to_even) {
  // Equal bounds give U + 2 at stage 1; the boss is level 5.
  EXPECT_EQ(monster_formulas::normal_level_draw(1, 3).low, 5);
  EXPECT_EQ(monster_formulas::normal_level_draw(1, 3).high, 5);
  EXPECT_EQ(monster_formulas::boss_level_draw(1).low, 5);
  EXPECT_EQ(monster_formulas::boss_level_draw(1).high, 6);
  // round(S x 2.5): 2.5 -> 2, 7.5 -> 8, 12.5 -> 12.
  EXPECT_EQ(monster_formulas::normal_level_draw(1, 0).high, 2);
  // Sub-stage 0 adds nothing, which leaves the rounded product bare. Rounding halves up would give
  // 3, 8 and 13, so stages 1 and 5 are the ones that tell the two ways apart.
  EXPECT_EQ(monster_formulas::normal_level_draw(3, 0).high, 8);
  EXPECT_EQ(monster_formulas::normal_level_draw(5, 0).high, 12);
  // Entry u - 1 belongs to sub-stage u. The numbers fit 10 + (u + 1) / 2 in whole-number division:
  // u = 4 gives 10 + 2 = 12 and u = 5 gives 13.
  const int kills[] = {11, 11, 12, 12, 13};
  for (int u = 1; u <= 5; ++u) {
    EXPECT_EQ(monster_formulas::kills_needed(u), kills[u - 1]) << u;
  }
}

TEST(monster_formulas, rush_share_by_companions) {
  const decimal hp = monster_formulas::rush_hp(10);
  // Indexed by the number of companions. One or two lower the share, while three and more fall
  // back to the quarter that holds for none. With 5275 health at stage 10 the thresholds are
  // 1318.75, 1055 and 738.5, then 1318.75 again.
  const char* shares[] = {"0.25", "0.2", "0.14", "0.25", "0.25", "0.25"};
  for (int friends = 0; friends <= 5; ++friends) {
    EXPECT_EQ(monster_formulas::rush_threshold(10, friends), hp * amount(shares[friends])) << friends;
  }
}

TEST(monster_formulas, king_bosses_and_their_power) {
  struct king_case {
    int stage;
    std::int64_t level;
    const char* name;
    const char* hp;
    const char* power;
  };
  const king_case kings[] = {
      {250, 3000, "mammon", "75184215470000", "1466093179.265"},
      {350, 5000, "lilith", "4175925000000000", "81430538867.6"},
      {400, 7000, "ares", "47568612000000000", "927587935562.6"},
      {500, 9999, "king", "2027501013252000000", "31629015808683.8"},
      {1000, 50000, "sin", "20198295585000000000000000", "787733527815003902.6"},
  };
  for (const king_case& k : kings) {
    // The computed health goes straight into boss_power, so a wrong king_hp fails both checks,
    // unlike in the stage table.
    const decimal hp = monster_formulas::king_hp(k.stage, k.level);
    EXPECT_EQ(hp, amount(k.hp)) << k.stage;
    EXPECT_EQ(monster_formulas::boss_power(k.stage, k.name, hp), amount(k.power)) << k.stage;
  }
}

TEST(monster_formulas, dungeon_boss_grows_with_rebirths) {
  // The two calls differ in the rebirths only, so the rise of 2107053 comes from them alone; the
  // result stays a little below four times the first amount. The level passed, 60, is the top of
  // the draw checked below.
  EXPECT_EQ(monster_formulas::dungeon_boss_hp(10, 60, 0), amount("715351"));
  EXPECT_EQ(monster_formulas::dungeon_boss_hp(10, 60, 3), amount("2822404"));
  EXPECT_EQ(monster_formulas::dungeon_boss_level_draw(10).low, 50);
  EXPECT_EQ(monster_formulas::dungeon_boss_level_draw(10).high, 60);
}

// 4635 x 4635 x 100 + 1 = 2148322501 is the first to pass the 32-bit limit of 2147483647; stage
// 4634 still fits. The factor expected there is three times the unwrapped number, 6444967503.
TEST(monster_formulas, far_stages_stay_positive_and_never_shrink) {
  // The 32-bit S x S x 100 + 1 wraps at stage 4635; health and thresholds saturate instead.
  EXPECT_EQ(monster_formulas::plus_method(4635), amount("6444967503"));
  engine::logger::capture log;
  // These start at zero, so the comparisons hold trivially for the first stage.
  decimal last_normal, last_boss, last_rush;
  // Visits each stage up to 1200, which covers the boundaries of the table, then strides by 97 to
  // reach the saturated range without thousands of extra rounds.
  for (int s = 1; s <= 30000; s += (s < 1200 ? 1 : 97)) {
    const decimal normal = monster_formulas::normal_hp(
        s, monster_formulas::level_growth(s) + monster_formulas::normal_level_draw(s, 1).low);
    const decimal boss = monster_formulas::boss_hp(
        s, monster_formulas::level_growth(s) + monster_formulas::boss_level_draw(s).low);
    const decimal rush = monster_formulas::rush_threshold(s, 0);
    // The bound checked below is the stage number itself: 2.1007631 against 1 at stage 1.
    const decimal power = monster_formulas::normal_power(s, normal);
    ASSERT_GT(normal, decimal(0)) << s;
    // Equality is allowed because health repeats the same largest value once it has saturated.
    // ASSERT stops at the first bad stage instead of reporting all that follow.
    ASSERT_GE(normal, last_normal) << s;
    ASSERT_GE(boss, last_boss) << s;
    ASSERT_GE(rush, last_rush) << s;
    // Power may step down where its factor does (stage 501), but never to nothing.
    ASSERT_GT(power, decimal(s)) << s;
    last_normal = normal;
    last_boss = boss;
    last_rush = rush;
  }
  // Proves that the sweep really got as far as saturation, so the comparisons above were also made
  // at the limit.
  EXPECT_EQ(last_boss, decimal::max_value());
}

TEST(monster_formulas, amount_keeps_seven_digits_and_saturates) {
  // The float product is not exactly 2.00002; cutting it to seven digits removes the binary tail
  // before it becomes a decimal.
  EXPECT_EQ(monster_formulas::amount(200.0f * 0.0100001f), amount("2.00002"));
  engine::logger::capture log;
  // 3e38 is still a finite float but lies beyond the decimal range, so it becomes the largest
  // decimal and leaves a line in the log.
  EXPECT_EQ(monster_formulas::amount(3e38f), decimal::max_value());
  EXPECT_FALSE(log.lines().empty());
}

}  // namespace
