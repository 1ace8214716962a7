#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/decimal.h"

// Process-wide values of other managers that the whole-state save writes or the core resets. They live
// here so that there is one copy that outlives scene loads, like the rest of the game state.
struct archive_statics {
  std::int64_t monster_kill_count = 0;
  std::int64_t monster_kill_count_2 = 0;
  int upgrade_count = 0;
  int blacksmith_make_count = 0;
  int combo_max = 0;
  int dungeon_count = 0;
  int heal_count = 0;
  int magic_count = 0;

  // Used by the cloud snapshot: the reward step reached in each archive goal (0..5).
  int archive_step_1_stage = 0;
  int archive_step_2_level = 0;
  int archive_step_3_atk = 0;
  int archive_step_4_kill_1 = 0;
  int archive_step_5_kill_2 = 0;
  int archive_step_6_upgrade = 0;
  int archive_step_7_make = 0;
  int archive_step_8_combo = 0;
  int archive_step_9_dungeon = 0;
  int archive_step_10_heal = 0;
  int archive_step_11_magic = 0;
  int archive_step_12_revival = 0;
};

struct dark_shop_statics {
  std::string dark_item_get_string;  // one letter "a".."o" per dark item owned
};

struct treasure_statics {
  std::string treasure_save_string;
};

struct home_statics {
  bool home_ui_close = false;  // the hero is away from home
  std::string pop_open_name;
  int ui_select_pos_x = 0;
  bool dark_shop_open_bool = false;  // the dark shop stands open in the town
};

// Shared by the six pairs of the command line-up.
struct command_statics {
  int ran_command = 0;      // the side drawn last: 0 left, 1 right
  int fever_end_delay = 0;  // pairs still taken as either side after a fever
};

struct player_statics {
  int battle_ready = 0;  // the battle phase: 1 fighting .. 5 at home
  bool dungeon_start_normal_bool = false;
  bool adven_bool = false;
  bool player_go_right_bool = false;  // the hero walks right on his own
  engine::decimal exp_plus;           // the experience of the kill being handled
  engine::decimal heal_plus;          // the health restored by the last heal
  bool skill_attack_bool = false;     // the magic pet's skill is striking
  int magic_combo_count = 0;
  float drop_wait_time = 0;  // seconds the boss's loot holds the party after a stage clear
};

// The whole game: every value the managers share. One instance per process, passed by reference to every
// behaviour when the scenes are built; tests make a fresh one. At process start every number is 0, every
// flag false and every text empty.
struct game_state {
  static constexpr int sword_count = 72;
  static constexpr int artifact_slots = 34;  // artifact_1 .. artifact_33 (25 and 26 unused)
  static constexpr int summon_kinds = 14;

  // Stored stages and levels (the hero's, a weapon's) are read up to these, far beyond play.
  static constexpr int stage_most = 1000000;
  static constexpr int level_most = 1000000;

  // Story and progress
  int intro_chk = 0;  // 100 once the prologue is done
  int event_ok_count = 0;
  int stage_num = 0;
  int stage_sub_num = 0;
  int stage_monster_kill = 0;

  // Currencies
  engine::decimal gold_total;
  engine::decimal iron_total;
  int key_total = 0;
  int gem_total = 0;

  // Hero
  int player_level = 0;
  engine::decimal player_now_exp;
  engine::decimal player_max_hp;
  engine::decimal damage_total;
  engine::decimal monster_power;

  // Stat points. A point comes with each level up and a rebirth takes them all back, so no stat passes the
  // highest level; stats and the points left are read up to it, which keeps their sums far inside an int.
  static constexpr int stat_most = level_most;
  int stat_total = 0;
  int stat_hp = 0;
  int stat_atk = 0;
  int stat_cri = 0;
  int stat_lucky = 0;
  int auto_stat_int = 0;
  int auto_stat_get = 0;
  int auto_sword_get = 0;

  // Battle constants and bonuses
  float fever_time = 0;
  int cri_damage = 0;
  int cri_rate = 0;
  int revival_gem_bonus = 0;
  int sword_make_bonus = 0;
  int defense_bonus = 0;
  int upgrade_bonus = 0;
  int gold_bonus = 0;
  int iron_bonus = 0;
  int exp_bonus = 0;
  float damage_bonus = 0;
  float hp_bonus = 0;
  int cri_damage_bonus = 0;
  int cri_rate_bonus = 0;
  float fever_time_bonus = 0;
  int pet_heal_bonus = 0;
  int pet_skill_bonus = 0;

  // Weapons: sword_level[n] is sword_n_level (-1 recipe known, 0 not available, 1+ owned at that level),
  // sword_limit[n] is sword_n_limit (the hero level needed).
  int sword_now_num = 0;
  std::array<int, sword_count> sword_level{};
  std::array<int, sword_count> sword_limit{};

  // Blacksmith
  int blacksmith_making_now = 0;
  int blacksmith_time_total = 0;
  int blacksmith_time_progress = 0;

  // Treasures and shop items: artifact_level[n] is artifact_n_level, artifact_shop[n] artifact_shop_n
  // (1..8), artifact_shop_set[n] artifact_shop_set_n (1..3); index 0 is unused.
  std::array<int, artifact_slots> artifact_level{};
  int artifact_lilith = 0;
  int artifact_mammon = 0;
  std::array<int, 9> artifact_shop{};
  std::array<int, 4> artifact_shop_set{};

  // Armor
  std::string armor_save_string;
  int armor_now_num = 0;

  // Pets
  int pet_1_level = 0;
  int pet_2_level = 0;
  int pet_3_level = 0;
  int pet_4_level = 0;
  int pet_1_up = 0;
  int pet_2_up = 0;

  // Companions: friend_get_bool[n] is friend_n_get_bool (1..5); index 0 is unused.
  std::array<int, 6> friend_get_bool{};
  int friend_1_up_bool = 0;
  int friend_2_up_bool = 0;

  // Summons
  std::string summon_save_string;
  std::string summon_now_string;
  int summon_ent_lv = 0;
  int summon_wolf_lv = 0;
  int summon_white_wolf_lv = 0;
  int summon_lizard_lv = 0;
  int summon_turtle_lv = 0;
  int summon_crab_lv = 0;
  int summon_golem_lv = 0;
  int summon_ice_golem_lv = 0;
  int summon_fire_golem_lv = 0;
  int summon_sandman_lv = 0;
  int summon_iron_golem_lv = 0;
  int summon_skeleton_lv = 0;
  int summon_oger_lv = 0;
  int summon_oger_king_lv = 0;
  bool summon_active_bool = false;

  // Dark items, derived from the dark item string at every load
  int dark_d_int = 0;
  int dark_e_int = 0;
  int dark_f_1_int = 0;
  int dark_f_2_int = 0;
  int dark_g_1_int = 0;
  int dark_g_2_int = 0;
  int dark_h_int = 0;
  int dark_o_int = 0;
  bool dark_defence_item_bool = false;
  bool dark_summon_atk_bool = false;
  bool dark_revival_bonus_bool = false;

  // Rebirth
  int revival_count = 0;

  // Battle and command input
  bool battle_start = false;
  bool command_start = false;
  bool auto_play = false;
  float auto_play_sec = 0;
  int command_now_num = 0;
  int combo_count = 0;
  float command_now_x_pos_1 = 0;
  float command_now_x_pos_2 = 0;
  int command_attack_step = 0;

  // Timed boosts
  int comback_second = 0;
  int comback_second_x2 = 0;
  int comback_second_bonus = 0;
  int comback_second_bonus_2 = 0;
  int x2_int = 0;
  int x2_time_progress = 0;
  int bonus_time_progress = 0;
  int bonus_time_progress_2 = 0;

  // The last results of the short number text
  std::string number_string;
  std::string number_string_2;

  // Statics of other managers
  archive_statics archive;
  dark_shop_statics dark_shop;
  treasure_statics treasure;
  home_statics home;
  player_statics player;
  command_statics command;

  // The 14 summon levels in their stored order.
  std::array<int*, summon_kinds> summon_levels();
  std::array<const int*, summon_kinds> summon_levels() const;
};
