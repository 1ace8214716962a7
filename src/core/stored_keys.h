/*
 * Gathers the text of settings keys in one place, as fixed constants and as functions that build
 * numbered names. The texts are what finds a value saved earlier, so a changed spelling makes the
 * old entry look missing, and store_reader then gives a zero or default without any warning. The
 * constants are views of literals and stay valid for the whole run, whereas the functions return
 * new strings that the caller has to keep alive while a view of them is in use.
 */
#pragma once

#include <string>
#include <string_view>

// Names of the settings store's keys that the core reads and writes.
class stored_keys {
 public:
  // title_script reads this entry through a literal of its own, so the two spellings have to stay
  // the same. An empty value there means that no language has been chosen yet.
  static constexpr std::string_view language_string = "LANGUAGE_STRING";
  static constexpr std::string_view save_game_close_time = "SAVE_GAME_CLOSE_TIME";
  static constexpr std::string_view gold_total = "GOLD_TOTAL";
  static constexpr std::string_view iron_total = "IRON_TOTAL";
  static constexpr std::string_view key_total = "KEY_TOTAL";
  static constexpr std::string_view gem_total = "GEM_TOTAL";
  static constexpr std::string_view player_now_exp = "PLAYER_NOW_EXP";
  static constexpr std::string_view player_level = "PLAYER_LEVEL";
  // read_prologue_mark takes a value above 1 as proof that the prologue was played; 1, 0 or a
  // missing entry proves nothing.
  static constexpr std::string_view stage_num = "STAGE_NUM";
  static constexpr std::string_view stage_sub_num = "STAGE_SUB_NUM";
  static constexpr std::string_view blacksmith_time_progress = "BLACKSMITH_TIME_PROGRESS";
  static constexpr std::string_view x2_time_progress = "X2_TIME_PROGRESS";
  static constexpr std::string_view bonus_time_progress = "BONUS_TIME_PROGRESS";
  // The ending 2 is part of a fixed name, and the entry is separate from the one without it.
  static constexpr std::string_view bonus_time_progress_2 = "BONUS_TIME_PROGRESS_2";
  static constexpr std::string_view monster_kill_count = "MONSTER_KILL_COUNT";
  static constexpr std::string_view monster_kill_count_2 = "MONSTER_KILL_COUNT_2";
  static constexpr std::string_view upgrade_count = "UPGRADE_COUNT";
  static constexpr std::string_view blacksmith_make_count = "BLACKSMITH_MAKE_COUNT";
  static constexpr std::string_view combo_max = "COMBO_MAX";
  static constexpr std::string_view dungeon_count = "DUNGEON_COUNT";
  static constexpr std::string_view heal_count = "HEAL_COUNT";
  static constexpr std::string_view magic_count = "MAGIC_COUNT";
  static constexpr std::string_view dark_item_get_string = "DARK_ITEM_GET_STRING";
  static constexpr std::string_view sword_now_num = "SWORD_NOW_NUM";
  static constexpr std::string_view treasure_save_string = "TREASURE_SAVE_STRING";
  // Stored under a name instead of a number, so artifact_level cannot produce this key for any n.
  static constexpr std::string_view artifact_lilith = "ARTIFACT_LILITH";
  static constexpr std::string_view artifact_mammon = "ARTIFACT_MAMMON";
  // The pet keys are fixed names with 1, 2 and 4; no function builds them, so a loop over numbers
  // cannot reach them through this class.
  static constexpr std::string_view pet_1_level = "PET_1_LEVEL";
  static constexpr std::string_view pet_2_level = "PET_2_LEVEL";
  static constexpr std::string_view pet_4_level = "PET_4_LEVEL";
  static constexpr std::string_view friend_1_up_bool = "FRIEND_1_UP_BOOL";
  static constexpr std::string_view friend_2_up_bool = "FRIEND_2_UP_BOOL";
  static constexpr std::string_view armor_save_string = "ARMOR_SAVE_STRING";
  static constexpr std::string_view armor_now_num = "ARMOR_NOW_NUM";
  static constexpr std::string_view summon_save_string = "SUMMON_SAVE_STRING";
  static constexpr std::string_view summon_now_string = "SUMMON_NOW_STRING";
  static constexpr std::string_view stat_total = "STAT_TOTAL";
  static constexpr std::string_view stat_hp = "STAT_HP";
  static constexpr std::string_view stat_atk = "STAT_ATK";
  static constexpr std::string_view stat_cri = "STAT_CRI";
  static constexpr std::string_view stat_lucky = "STAT_LUCKY";

  // Read at start-up, written by their owners at the moment of change.
  static constexpr std::string_view intro_chk = "INTRO_CHK";
  // Any value above 0 makes read_prologue_mark restore a damaged INTRO_CHK as 100.
  static constexpr std::string_view event_ok_count = "EVENT_OK_COUNT";
  static constexpr std::string_view revival_count = "REVIVAL_COUNT";
  static constexpr std::string_view blacksmith_time_total = "BLACKSMITH_TIME_TOTAL";
  static constexpr std::string_view blacksmith_making_now = "BLACKSMITH_MAKING_NOW";
  static constexpr std::string_view x2_int = "X2_INT";
  static constexpr std::string_view bonus_time_act_chk = "BONUS_TIME_ACT_CHK";
  static constexpr std::string_view bonus_time_act_chk_2 = "BONUS_TIME_ACT_CHK_2";
  static constexpr std::string_view auto_stat_int = "AUTO_STAT_INT";
  static constexpr std::string_view auto_stat_get = "AUTO_STAT_GET";
  static constexpr std::string_view auto_sword_get = "AUTO_SWORD_GET";
  static constexpr std::string_view select_make_sword_num = "SELECT_MAKE_SWORD_NUM";

  // The summon level keys in their stored order.
  static constexpr std::string_view summon_levels[] = {
      "SUMMON_ENT_LV",        "SUMMON_WOLF_LV",     "SUMMON_WHITE_WOLF_LV", "SUMMON_LIZARD_LV",
      "SUMMON_TURTLE_LV",     "SUMMON_CRAB_LV",     "SUMMON_GOLEM_LV",      "SUMMON_ICE_GOLEM_LV",
      "SUMMON_FIRE_GOLEM_LV", "SUMMON_SANDMAN_LV",  "SUMMON_IRON_GOLEM_LV", "SUMMON_SKELETON_LV",
      "SUMMON_OGER_LV",       "SUMMON_OGER_KING_LV"};

  // Numbered families: SWORD_<n>_LEVEL, ARTIFACT_<n>_LEVEL, ARTIFACT_SHOP_<n>, ARTIFACT_SHOP_SET_<n>,
  // FRIEND_<n>_GET_BOOL.
  static std::string sword_level(int n);
  // The number is not checked: 7 gives "ARTIFACT_7_LEVEL", and -1 would give "ARTIFACT_-1_LEVEL",
  // a key of its own, so the caller keeps n in range.
  static std::string artifact_level(int n);
  static std::string artifact_shop(int n);
  // Differs from artifact_shop for the same n: 2 gives "ARTIFACT_SHOP_SET_2" here and
  // "ARTIFACT_SHOP_2" there.
  static std::string artifact_shop_set(int n);
  // For 1 this is "FRIEND_1_GET_BOOL", an entry apart from the fixed FRIEND_1_UP_BOOL.
  static std::string friend_get_bool(int n);
};
