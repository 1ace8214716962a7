/*
 * Holds, as constant data, what happens when the story scene of a stage ends. Each list gives its
 * actions in the order they are meant to run, and nothing is executed here. actions_of looks a
 * stage up in the row table, gives a known scene without a row the plain list, and returns an
 * empty span for anything else. special_stages returns the stage numbers taken from that same
 * table. The spans point at constants that live as long as the program, so callers may keep them.
 */
#include "story/scene_end_table.h"

#include <array>

#include "story/scene_table.h"

namespace story::end {

namespace {

// The ending of a scene that has no row of its own.
constexpr action plain[] = {wait{1}, progress{}};

// The second value of menu_unlock differs in each list that uses it: stages 1, 3, 5, 10, 13 and 19
// carry 0, 4, 1, 2, 3 and 5. It does not follow stage order.
constexpr action s1[] = {menu_unlock{panel::blacksmith_open, 0, true, mark::new_blacksmit}, wait{1},
                         actor_walk{"npc_blacksmith_go_left"}, wait{2}, progress{}};
constexpr action s2[] = {pet_skill{panel::pet_heal_open, 0, 1}, wait{3}, progress{}};
constexpr action s3[] = {menu_unlock{panel::treasure_open, 4, true, mark::new_item},
                         actor_walk{"npc_people_treasure_go_left"}, wait{3}, progress{}};
constexpr action s4[] = {pet_skill{panel::pet_magic_open, 1, 2}, wait{3}, progress{}};
constexpr action s5[] = {menu_unlock{panel::shop_open, 1, true, mark::new_shop},
                         actor_walk{"npc_shop_go_left"}, wait{3}, progress{}};
constexpr action s6[] = {companion_joins{1, panel::join_robin}, wait{3}, companion_flag{1, 1}, progress{}};
// Clears the flag that stage 6 set for companion 1. The armour letters start here and run from a
// to g in stage order, ending at stage 400.
constexpr action s7[] = {wait{1}, companion_flag{1, 0}, armor_letter{'a'}, progress{}};
constexpr action s10[] = {menu_unlock{panel::archive_open, 2, false, mark::new_item},
                          actor_walk{"npc_soldier_1_go_left"}, wait{3}, progress{}};
// An action can follow progress, here a wait, so progress does not mark the end of a list.
constexpr action s11[] = {companion_joins{3, panel::join_duncan}, wait{2}, companion_flag{3, 1}, progress{},
                          wait{0.5}};
constexpr action s12[] = {actor_walk{"npc_blacksmith_go_left"}, wait{1}, progress{}};
constexpr action s13[] = {menu_unlock{panel::dungeon_open, 3, true, mark::new_dungeon}, progress{}, wait{3}};
constexpr action s14[] = {companion_joins{4, panel::join_aron}, wait{2}, companion_flag{4, 1}, progress{},
                          wait{1}};
constexpr action s16[] = {hide_object{"friend_4_obj"}, wait{1}, hide_object{"friend_4_obj"},
                          companion_flag{4, 0}, progress{}};
constexpr action s18[] = {wait{1}, companion_flag{3, 0}, progress{}};
constexpr action s19[] = {menu_unlock{panel::summon_open, 5, true, mark::new_summon}, wait{3},
                          summon_letter{'a', 0, true}, progress{}};
constexpr action s20[] = {wait{1}, actor_walk{"npc_friend_1_obj_go_right_and_hide"}, armor_letter{'b'},
                          progress{}};
// Companion 4 comes and goes several times: the flag is set at 14, cleared at 16, set at 24,
// cleared at 32, set at 180 and cleared at 250. A change to one of these stages affects the
// stretch up to the next.
constexpr action s24[] = {companion_joins{4, panel::join_aron}, wait{2}, companion_flag{4, 1}, progress{},
                          wait{0.5}};
constexpr action s30[] = {actor_walk{"npc_soldier_1_go_left"}, wait{2}, armor_letter{'c'}, progress{}};
constexpr action s31[] = {companion_joins{1, panel::join_robin}, wait{2}, progress{}, companion_flag{1, 1}};
constexpr action s32[] = {wait{1}, progress{}, companion_flag{4, 0}};
constexpr action s38[] = {companion_joins{5, panel::join_kundu}, wait{2}, progress{}, companion_flag{5, 1}};
// progress stands in this list twice, with friend_show before the second, so a reader of the list
// must go on past the first.
constexpr action s44[] = {wait{1}, progress{},    companion_flag{5, 0, false},
                          wait{1}, friend_show{}, progress{}};
constexpr action s45[] = {companion_joins{3, panel::join_duncan}, wait{2}, companion_flag{3, 1}, progress{}};
constexpr action s50[] = {wait{2}, progress{}, companion_flag{1, 0}};
constexpr action s60[] = {actor_walk{"npc_soldier_1_go_left"}, wait{2}, progress{}};
constexpr action s77[] = {actor_walk{"npc_extra_go_left"}, wait{1}, armor_letter{'d'}, progress{}};
constexpr action s90[] = {companion_joins{1, panel::join_robin}, wait{2}, companion_flag{1, 1}, progress{}};
constexpr action s100[] = {wait{2}, progress{}, companion_flag{3, 0}, armor_letter{'e'}};
constexpr action s101[] = {actor_walk{"npc_blacksmith_go_left"}, wait{1}, progress{}};
constexpr action s110[] = {companion_joins{5, panel::join_kundu}, wait{2}, progress{}, companion_flag{5, 1}};
constexpr action s170[] = {wait{2}, companion_flag{5, 0}, progress{}};
constexpr action s180[] = {companion_joins{4, panel::join_aron}, wait{2}, companion_flag{4, 1}, progress{},
                           wait{0.5}};
constexpr action s181[] = {actor_walk{"npc_extra_go_left"}, wait{1}, armor_letter{'f'}, progress{}};
constexpr action s250[] = {wait{2},
                           companion_flag{4, 0},
                           artifact_mammon{},
                           show_mark{mark::new_item},
                           show_mark{mark::new_mammon},
                           progress{}};
constexpr action s270[] = {companion_joins{2, panel::join_elisha}, wait{2}, companion_flag{2, 1}, progress{}};
constexpr action s350[] = {wait{2},
                           friend_show{},
                           progress{},
                           artifact_lilith{},
                           show_mark{mark::new_item},
                           show_mark{mark::new_lilith}};
constexpr action s351[] = {wait{1}, actor_walk{"npc_dark_shop_go_left"}, progress{}};
constexpr action s400[] = {wait{1}, armor_letter{'g'}, progress{}};
// The letter and the number agree: 'o' is 14 places after 'a', just as stage 19 pairs 'a' with 0.
constexpr action s450[] = {show_mark{mark::new_summon}, new_battle_home{}, wait{1},
                           summon_letter{'o', 14, false}, progress{}};
constexpr action s500[] = {wait{1}, progress{}, king_sword{}};

// Pairs a stage with a view of its list, so lists of different lengths fit in one table without
// being copied.
struct row {
  int stage;
  std::span<const action> actions;
};

// The size is written out by hand: an extra row fails to compile, while one too few leaves an
// empty row for stage 0. A stage should appear once, because the lookup stops at the first match.
constexpr std::array<row, 40> rows{{
    {1, s1},     {2, s2},     {3, s3},     {4, s4},     {5, s5},     {6, s6},     {7, s7},     {10, s10},
    {11, s11},   {12, s12},   {13, s13},   {14, s14},   {16, s16},   {18, s18},   {19, s19},   {20, s20},
    {24, s24},   {30, s30},   {31, s31},   {32, s32},   {38, s38},   {44, s44},   {45, s45},   {50, s50},
    {60, s60},   {77, s77},   {90, s90},   {100, s100}, {101, s101}, {110, s110}, {170, s170}, {180, s180},
    {181, s181}, {250, s250}, {270, s270}, {350, s350}, {351, s351}, {400, s400}, {450, s450}, {500, s500},
}};

// Built from the rows at compile time, so the two cannot disagree. Its size must be changed
// together with that of the table.
constexpr std::array<int, 40> stages = [] {
  std::array<int, 40> out{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    out[i] = rows[i].stage;
  }
  return out;
}();

}  // namespace

// Stage 7 returns its own list. Stage 8 has no row, so it gets the plain list if find_scene knows
// it and an empty span if not.
std::span<const action> actions_of(int stage) {
  for (const row& r : rows) {
    if (r.stage == stage) {
      return r.actions;
    }
  }
  if (find_scene(stage) != nullptr) {
    return plain;
  }
  return {};
}

// Lists the stages in table order; scenes that end with the plain list are not among them.
std::span<const int> special_stages() {
  return stages;
}

}  // namespace story::end
