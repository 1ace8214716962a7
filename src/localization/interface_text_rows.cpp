/*
 * Answers three questions about a fixed list of interface text fields: which row a field name has,
 * which other row a row takes its text from, and which lower-case key a name turns into. Two
 * tables are derived from the list during compilation, a hash table from name to row and an array
 * of source rows. The hash table has to come first, because the array is filled by looking names
 * up in it. At run time the functions only read these constants, so they need no set-up call and
 * can be called in any order.
 */
#include "localization/interface_text_rows.h"

#include "localization/text_table.h"

#include <array>
#include <bit>
#include <cstdint>

namespace localization {
namespace {

// A copy row keeps its source's text, so only the source needs a text in each language; a few rows that
// some languages write as literals equal to their source are copies here too, which shows the same text.
constexpr std::array rows = {
    interface_text_row{"text_auto"},
    interface_text_row{"text_battle_out"},
    interface_text_row{"text_state"},
    interface_text_row{"text_sword"},
    interface_text_row{"pop_sword"},
    interface_text_row{"text_blacksmith"},
    interface_text_row{"pop_blacksmith"},
    interface_text_row{"text_cloth"},
    interface_text_row{"pop_cloth"},
    interface_text_row{"text_item"},
    interface_text_row{"pop_item"},
    interface_text_row{"text_revival"},
    interface_text_row{"pop_revival"},
    interface_text_row{"text_dungeon"},
    interface_text_row{"pop_dungeon"},
    interface_text_row{"text_shop"},
    interface_text_row{"pop_shop"},
    interface_text_row{"text_achieve"},
    interface_text_row{"pop_achieve"},
    interface_text_row{"text_option"},
    interface_text_row{"text_battle_start"},
    interface_text_row{"state_text_1_Text"},
    interface_text_row{"home_pop_wait_text"},
    interface_text_row{"auto_play_text_1"},
    interface_text_row{"auto_play_text_2"},
    interface_text_row{"auto_play_ing_text"},
    interface_text_row{"auto_play_ing_text_2"},
    interface_text_row{"home_back_pop_text"},
    interface_text_row{"next_btn_text"},
    interface_text_row{"next_btn_all_black_text"},
    interface_text_row{"btn_option_ok_text"},
    interface_text_row{"language_setting_text"},
    interface_text_row{"option_text_music"},
    interface_text_row{"option_text_music_on"},
    interface_text_row{"option_text_music_off"},
    interface_text_row{"option_text_sound"},
    interface_text_row{"option_text_sound_on"},
    interface_text_row{"option_text_sound_off"},
    interface_text_row{"option_text_google"},
    interface_text_row{"option_text_google_on"},
    interface_text_row{"option_text_google_off"},
    interface_text_row{"option_text_cloud"},
    interface_text_row{"option_text_cloud_on"},
    interface_text_row{"option_text_cloud_off"},
    interface_text_row{"option_text_ranking"},
    interface_text_row{"option_text_archive"},
    interface_text_row{"option_text_share"},
    interface_text_row{"cloud_save_text"},
    interface_text_row{"cloud_save_text_yes"},
    interface_text_row{"cloud_save_text_no"},
    interface_text_row{"cloud_load_text"},
    interface_text_row{"cloud_load_text_yes"},
    interface_text_row{"cloud_load_text_no"},
    interface_text_row{"cloud_pop_chk_text"},
    interface_text_row{"cloud_show_text"},
    interface_text_row{"revival_no_text_1"},
    interface_text_row{"revival_no_text_2"},
    interface_text_row{"btn_revival_pop_close_text_1"},
    interface_text_row{"revival_yes_text_1"},
    interface_text_row{"revival_yes_text_2"},
    interface_text_row{"btn_revival_ok_text"},
    interface_text_row{"btn_revival_pop_close_text_2"},
    interface_text_row{"revival_reward_text_1"},
    interface_text_row{"revival_reward_text_2"},
    interface_text_row{"revival_reward_text_3"},
    interface_text_row{"sword_now_use"},
    interface_text_row{"sword_upgrade_btn_text"},
    interface_text_row{"sword_upgrade_after"},
    interface_text_row{"sword_cost_no_text"},
    interface_text_row{"sword_upgrade_pop_use"},
    interface_text_row{"sword_upgrade_pop_close"},
    interface_text_row{"sword_pop_close"},
    interface_text_row{"collect_text_weapon"},
    interface_text_row{"collect_text_armor"},
    interface_text_row{"blacksmith_make_text"},
    interface_text_row{"blacksmith_make_text_iron"},
    interface_text_row{"blacksmith_make_text_gem"},
    interface_text_row{"blacksmith_time_text"},
    interface_text_row{"blacksmith_make_text_ad"},
    interface_text_row{"btn_now_use_text"},
    interface_text_row{"view_sword_text"},
    interface_text_row{"btn_auto_start_text"},
    interface_text_row{"btn_auto_pop_close_text"},
    interface_text_row{"auto_no_pop_text"},
    interface_text_row{"btn_auto_no_text"},
    interface_text_row{"battery_save_text"},
    interface_text_row{"btn_homeback_text"},
    interface_text_row{"btn_homeback_pop_close_text"},
    interface_text_row{"end_pop_text"},
    interface_text_row{"btn_game_end_text"},
    interface_text_row{"btn_game_end_pop_close_text"},
    interface_text_row{"continue_pop_text"},
    interface_text_row{"continue_text_text"},
    interface_text_row{"continue_text_close_text"},
    interface_text_row{"btn_state_pop_close_text"},
    interface_text_row{"total_point_text"},
    interface_text_row{"state_point_text"},
    interface_text_row{"state_pop_more"},
    interface_text_row{"state_pop_back"},
    interface_text_row{"state_info_text_1"},
    interface_text_row{"state_info_text_1_1"},
    interface_text_row{"state_info_text_2"},
    interface_text_row{"state_info_text_2_1"},
    interface_text_row{"state_info_text_3"},
    interface_text_row{"state_info_text_3_1"},
    interface_text_row{"state_info_text_4"},
    interface_text_row{"state_info_text_4_1"},
    interface_text_row{"btn_state_info_pop_close_text"},
    interface_text_row{"auto_stat_text_1"},
    interface_text_row{"auto_stat_text_2"},
    interface_text_row{"auto_stat_text_hp", "state_info_text_1"},
    interface_text_row{"auto_stat_text_atk", "state_info_text_2"},
    interface_text_row{"auto_stat_text_agi", "state_info_text_3"},
    interface_text_row{"auto_stat_text_luck", "state_info_text_4"},
    interface_text_row{"auto_stat_text_no"},
    interface_text_row{"auto_stat_text_close", "btn_state_info_pop_close_text"},
    interface_text_row{"armor_use_text_0"},
    interface_text_row{"armor_use_text_1", "armor_use_text_0"},
    interface_text_row{"armor_use_text_2", "armor_use_text_0"},
    interface_text_row{"armor_use_text_3", "armor_use_text_0"},
    interface_text_row{"armor_use_text_4", "armor_use_text_0"},
    interface_text_row{"armor_use_text_5", "armor_use_text_0"},
    interface_text_row{"armor_use_text_6", "armor_use_text_0"},
    interface_text_row{"armor_use_text_7", "armor_use_text_0"},
    interface_text_row{"armor_use_text_8", "armor_use_text_0"},
    interface_text_row{"armor_use_text_9", "armor_use_text_0"},
    interface_text_row{"armor_use_text_10", "armor_use_text_0"},
    interface_text_row{"armor_use_text_11", "armor_use_text_0"},
    interface_text_row{"armor_use_text_12", "armor_use_text_0"},
    interface_text_row{"armor_use_text_13", "armor_use_text_0"},
    interface_text_row{"armor_use_text_14", "armor_use_text_0"},
    interface_text_row{"armor_use_text_15", "armor_use_text_0"},
    interface_text_row{"armor_use_text_16", "armor_use_text_0"},
    interface_text_row{"armor_use_text_17", "armor_use_text_0"},
    interface_text_row{"armor_use_text_18", "armor_use_text_0"},
    interface_text_row{"armor_use_text_19", "armor_use_text_0"},
    interface_text_row{"armor_use_text_20", "armor_use_text_0"},
    interface_text_row{"btn_armor_pop_close_text", "btn_game_end_pop_close_text"},
    interface_text_row{"collect_text_summon", "collect_text_weapon"},
    interface_text_row{"text_summon"},
    interface_text_row{"summon_pop_text", "text_summon"},
    interface_text_row{"summon_use_text_0"},
    interface_text_row{"summon_use_text_1", "summon_use_text_0"},
    interface_text_row{"summon_use_text_2", "summon_use_text_0"},
    interface_text_row{"summon_use_text_3", "summon_use_text_0"},
    interface_text_row{"summon_use_text_4", "summon_use_text_0"},
    interface_text_row{"summon_use_text_5", "summon_use_text_0"},
    interface_text_row{"summon_use_text_6", "summon_use_text_0"},
    interface_text_row{"summon_use_text_7", "summon_use_text_0"},
    interface_text_row{"summon_use_text_8", "summon_use_text_0"},
    interface_text_row{"summon_use_text_9", "summon_use_text_0"},
    interface_text_row{"summon_use_text_10", "summon_use_text_0"},
    interface_text_row{"summon_use_text_11", "summon_use_text_0"},
    interface_text_row{"summon_use_text_12", "summon_use_text_0"},
    interface_text_row{"summon_use_text_13", "summon_use_text_0"},
    interface_text_row{"summon_use_text_14", "summon_use_text_0"},
    interface_text_row{"btn_artifact_pop_close_text"},
    interface_text_row{"treaser_state_btn_text"},
    interface_text_row{"treaser_get_btn_text"},
    interface_text_row{"treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_2", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_3", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_4", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_5", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_6", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_7", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_8", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_9", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_10", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_11", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_12", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_13", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_14", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_15", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_16", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_17", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_18", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_19", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_20", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_21", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_22", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_23", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_24", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_27", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_28", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_29", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_30", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_31", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_32", "treasure_box_btn_text_1"},
    interface_text_row{"treasure_box_btn_text_33", "treasure_box_btn_text_1"},
    interface_text_row{"treaser_get_btn_ok_text"},
    interface_text_row{"treaser_get_btn_no_text", "btn_artifact_pop_close_text"},
    interface_text_row{"treaser_get_btn_end_text", "treaser_get_btn_ok_text"},
    interface_text_row{"treaser_get_set_no_btn_text", "treaser_get_btn_ok_text"},
    interface_text_row{"treaser_upgrade_max_text"},
    interface_text_row{"treaser_upgrade_btn_no_text", "btn_artifact_pop_close_text"},
    interface_text_row{"treaser_upgrade_btn_ok_text"},
    interface_text_row{"mammon_artifact_name"},
    interface_text_row{"mammon_artifact_info_1"},
    interface_text_row{"mammon_artifact_info_2"},
    interface_text_row{"lilith_artifact_name"},
    interface_text_row{"lilith_artifact_info_1"},
    interface_text_row{"lilith_artifact_info_2"},
    interface_text_row{"adven_get_info"},
    interface_text_row{"adven_get_1_text"},
    interface_text_row{"adven_get_2_text"},
    interface_text_row{"adven_get_3_text"},
    interface_text_row{"shop_bullet_text_1"},
    interface_text_row{"shop_bullet_text_2"},
    interface_text_row{"shop_bullet_text_3"},
    interface_text_row{"shop_ad_atk_text"},
    interface_text_row{"shop_ad_atk_info_text"},
    interface_text_row{"shop_ad_atk_btn_text"},
    interface_text_row{"shop_ad_gold_text"},
    interface_text_row{"shop_ad_gold_info_text"},
    interface_text_row{"shop_ad_gold_btn_text"},
    interface_text_row{"shop_ad_gold_text_2"},
    interface_text_row{"shop_ad_gold_info_text_2"},
    interface_text_row{"shop_ad_gold_btn_text_2"},
    interface_text_row{"shop_item_1_text"},
    interface_text_row{"shop_item_1_info_text"},
    interface_text_row{"shop_item_2_text"},
    interface_text_row{"shop_item_2_info_text"},
    interface_text_row{"shop_item_3_text"},
    interface_text_row{"shop_item_3_info_text"},
    interface_text_row{"shop_item_4_text"},
    interface_text_row{"shop_item_4_info_text"},
    interface_text_row{"shop_item_5_text"},
    interface_text_row{"shop_item_5_info_text"},
    interface_text_row{"shop_item_6_text"},
    interface_text_row{"shop_item_6_info_text"},
    interface_text_row{"shop_item_7_text"},
    interface_text_row{"shop_item_7_info_text"},
    interface_text_row{"shop_item_8_text"},
    interface_text_row{"shop_item_8_info_text"},
    interface_text_row{"shop_item_1_get_text"},
    interface_text_row{"shop_item_2_get_text", "shop_item_1_get_text"},
    interface_text_row{"shop_item_3_get_text", "shop_item_1_get_text"},
    interface_text_row{"shop_item_4_get_text", "shop_item_1_get_text"},
    interface_text_row{"shop_item_5_get_text", "shop_item_1_get_text"},
    interface_text_row{"shop_item_6_get_text", "shop_item_1_get_text"},
    interface_text_row{"shop_item_7_get_text", "shop_item_1_get_text"},
    interface_text_row{"shop_item_8_get_text", "shop_item_1_get_text"},
    interface_text_row{"shop_buy_btn_ok_text"},
    interface_text_row{"shop_buy_btn_no_text"},
    interface_text_row{"shop_no_gem_btn_text"},
    interface_text_row{"shop_no_gem_text"},
    interface_text_row{"bonus_pop_text"},
    interface_text_row{"bonus_pop_btn_text"},
    interface_text_row{"shop_btn_gold"},
    interface_text_row{"shop_btn_iron"},
    interface_text_row{"consumables_pop_gold_text"},
    interface_text_row{"consumables_pop_iron_text"},
    interface_text_row{"btn_consumables_ok_1_text"},
    interface_text_row{"btn_consumables_ok_2_text", "btn_consumables_ok_1_text"},
    interface_text_row{"btn_consumables_close_1_text"},
    interface_text_row{"btn_consumables_close_2_text", "btn_consumables_close_1_text"},
    interface_text_row{"dungeon_text_1"},
    interface_text_row{"dungeon_text_info_1"},
    interface_text_row{"dungeon_text_2"},
    interface_text_row{"dungeon_text_info_2"},
    interface_text_row{"dungeon_no_money_text_1"},
    interface_text_row{"dungeon_no_money_text_2"},
    interface_text_row{"dungeton_start_btn_text_1"},
    interface_text_row{"dungeton_start_btn_text_2"},
    interface_text_row{"dungeon_close_btn_text"},
    interface_text_row{"dungeon_bottom_info_text"},
    interface_text_row{"adven_info_text"},
    interface_text_row{"archive_item_1_btn_text"},
    interface_text_row{"archive_1_text"},
    interface_text_row{"archive_2_text"},
    interface_text_row{"archive_3_text"},
    interface_text_row{"archive_4_text"},
    interface_text_row{"archive_5_text"},
    interface_text_row{"archive_6_text"},
    interface_text_row{"archive_7_text"},
    interface_text_row{"archive_8_text"},
    interface_text_row{"archive_9_text"},
    interface_text_row{"archive_10_text"},
    interface_text_row{"archive_11_text"},
    interface_text_row{"archive_12_text"},
    interface_text_row{"archive_item_2_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_3_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_4_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_5_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_6_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_7_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_8_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_9_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_10_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_11_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"archive_item_12_btn_text", "archive_item_1_btn_text"},
    interface_text_row{"btn_weapon_pop_close_text", "dungeon_close_btn_text"},
    interface_text_row{"btn_summon_pop_close_text", "dungeon_close_btn_text"},
    interface_text_row{"btn_shop_pop_close_text", "dungeon_close_btn_text"},
    interface_text_row{"btn_archive_pop_close_text", "dungeon_close_btn_text"},
    interface_text_row{"end_text_1"},
    interface_text_row{"end_text_2"},
    interface_text_row{"dark_btn_text"},
    interface_text_row{"dark_pop_text", "dark_btn_text"},
    interface_text_row{"dark_pop_collect_text", "collect_text_weapon"},
    interface_text_row{"dark_pop_text_info"},
    interface_text_row{"dark_pop_text_close", "dungeon_close_btn_text"},
    interface_text_row{"dark_pop_no_text_1"},
    interface_text_row{"dark_pop_no_text_2"},
    interface_text_row{"dark_pop_no_text_3"},
    interface_text_row{"dark_pop_no_text_close", "dungeon_close_btn_text"},
    interface_text_row{"dark_get_text"},
    interface_text_row{"dark_item_1_btn", "shop_buy_btn_ok_text"},
    interface_text_row{"dark_item_no_btn", "shop_no_gem_btn_text"},
    interface_text_row{"dark_item_buy_btn", "shop_buy_btn_ok_text"},
    interface_text_row{"dark_item_cancel_btn", "shop_buy_btn_no_text"},
};

}  // namespace

// The span views a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing. An element's position is the row number that interface_text_row_index
// returns and interface_text_copy_source accepts: row 0 is text_auto, row 21 is state_text_1_Text.
// Inserting a row shifts the numbers of the rows after it, so refer to a row by its field name
// wherever the reference must outlast a change to the list.
std::span<const interface_text_row> interface_text_rows() {
  return rows;
}

namespace {

// One past the last row, 312 for the list above, so it can't clash with a real row number. It
// means "none" among the helpers here; the functions offered to callers turn it into an empty
// optional.
constexpr std::size_t no_row = rows.size();

// Open addressing over at least three times as many slots as rows, made at compile time: the scenes
// bind every row at start-up. A slot holds its row + 1, 0 when empty; a field's first row wins.
constexpr std::size_t slot_count = std::bit_ceil(rows.size() * 3);
// The list has 312 rows, so the size is 312 * 3 = 936 raised to the next power of two, 1024. The
// power of two matters because the probes wrap with a mask, which would skip slots for other
// sizes. At least two thirds of the slots stay empty, which keeps the probe runs short and lets a
// search for an absent name reach an empty slot. As the table is made in a constant expression,
// text_table::key_hash must stay usable in one.
constexpr std::array<std::uint16_t, slot_count> slots = [] {
  // The largest number stored is the row count itself, for the last row, and it must fit in 16
  // bits. Without this check the cast below could cut a larger number down: 65536 would become 0
  // and its slot would look empty.
  static_assert(rows.size() < 0xffff);
  // The empty braces set every slot to 0, which the probing below relies on to recognise a free
  // one.
  std::array<std::uint16_t, slot_count> table{};
  // Rows go in by ascending number, which is what lets the earlier of two rows with the same field
  // be the one that is kept.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Linear probing: the low ten bits of the hash pick the first slot, and each step moves one
    // slot on, wrapping at the end. A hash of 2047 gives 2047 & 1023 = 1023, and the next slot
    // tried is (1023 + 1) & 1023 = 0. The loop has no end condition and leaves through one of the
    // two breaks; it does end, because there are fewer rows than slots and so a free one is met at
    // the latest after a full round.
    for (std::size_t at = text_table::key_hash(rows[i].field) & (slot_count - 1);;
         at = (at + 1) & (slot_count - 1)) {
      // Reaching a free slot also proves that no earlier row has this field: an equal name has the
      // same hash, starts at the same slot and would have been met on the way.
      if (table[at] == 0) {
        // Row 0 is stored as 1 so that it differs from a free slot, and the last row, 311, is
        // stored as 312.
        table[at] = static_cast<std::uint16_t>(i + 1);
        break;
      }
      // The slot is taken, so the names themselves are compared. Different fields can meet here,
      // either because the low bits of their hashes agree or because one was pushed forward from a
      // slot before; in that case the probing goes on.
      if (rows[table[at] - 1].field == rows[i].field) {
        // Nothing is stored, so the later row keeps its place in rows but a search by name leads
        // to the earlier one.
        break;
      }
    }
  }
  return table;
}();

// Finds a row by the same walk that filled slots. The hash, the mask and the step must stay equal
// in both places, or stored names would be missed. The comparison is exact, so case counts:
// state_text_1_Text is found, while state_text_1_text gives no_row. Being constexpr, the function
// serves the table of copy sources during compilation as well as lookups at run time.
constexpr std::size_t row_of(std::string_view field) {
  for (std::size_t at = text_table::key_hash(field) & (slot_count - 1);; at = (at + 1) & (slot_count - 1)) {
    // A free slot ends the search, since insertion would have used it before moving past it. This
    // holds because rows are never taken out: clearing a slot in the middle of a run would hide
    // the names stored further along.
    if (slots[at] == 0) {
      return no_row;
    }
    // The slot is known to be non-zero here, so subtracting 1 can't go below row 0. The name must
    // be compared because a run can also hold fields with other hashes.
    if (rows[slots[at] - 1].field == field) {
      return slots[at] - 1;
    }
  }
}

// The row each copy row takes its text from, no_row for the others and for a source that is no row.
constexpr std::array<std::size_t, rows.size()> copy_sources = [] {
  // There is one element for each row, copy or not, so a row number indexes this array directly.
  std::array<std::size_t, rows.size()> sources{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Only one step is followed, so a source should not be a copy itself, and none in the list is.
    // Row 110, auto_stat_text_hp, names state_info_text_1 and gets 99; row 0, text_auto, names no
    // source and gets no_row. A source may stand before or after its copies, because slots is
    // complete before this table is made.
    sources[i] = rows[i].copy_of.empty() ? no_row : row_of(rows[i].copy_of);
  }
  return sources;
}();

}  // namespace

// Expects the field name as spelled in the list, not the lowered key from interface_text_key. Row
// 0 is a valid result, so callers must test whether the optional holds a value and not whether the
// number is zero.
std::optional<std::size_t> interface_text_row_index(std::string_view field) {
  const std::size_t row = row_of(field);
  // The number is wrapped explicitly because std::nullopt and a plain std::size_t have no common
  // type for the conditional operator; the function below does the same.
  return row == no_row ? std::nullopt : std::optional<std::size_t>(row);
}

// Reads the prepared array, with no search by name. The result is empty in three cases: the row
// number is out of range, the row is no copy, or its source isn't in the list. For example, 110
// gives 99, while 99 itself gives an empty optional.
std::optional<std::size_t> interface_text_copy_source(std::size_t row) {
  // The range test has to come first: when it fails, && skips the array read, which would be
  // undefined behaviour past the end.
  return row < copy_sources.size() && copy_sources[row] != no_row
             ? std::optional<std::size_t>(copy_sources[row])
             : std::nullopt;
}

// Lowers the letters A to Z and keeps all other characters, so state_text_1_Text becomes
// state_text_1_text. Names that differ only in case therefore share one key. The name isn't
// checked against the list, and an empty name gives an empty key.
std::string interface_text_key(std::string_view field) {
  // The changes need a string of their own, since characters can't be written through a
  // string_view.
  std::string key(field);
  for (char& c : key) {
    // The plain range test doesn't depend on the locale, as std::tolower would, and leaves digits,
    // underscores and bytes outside ASCII unchanged.
    if (c >= 'A' && c <= 'Z') {
      // The sum is computed as int, hence the cast back to char. In ASCII, 'T' gives 84 - 65 + 97
      // = 116, which is 't'.
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return key;
}

}  // namespace localization
