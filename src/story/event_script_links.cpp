// The scene links the story engine's routines use, for the check when the scene is built.
#include <string>
#include <utility>
#include <vector>

#include "equipment/link_report.h"
#include "story/event_script.h"

// Returns the report of links that are not set. Many methods of this class skip a null link
// without a word: with sword_manager_sword_script unset, the king_sword action simply does
// nothing. This list is what can name such a gap, so a link that a routine starts to use belongs
// in it.
std::vector<std::string> event_script::missing_links() const {
  // The pointers are of unrelated types, so each is held as const void*, which is enough to
  // compare with null. The name is typed by hand beside it and follows the member's spelling,
  // new_blacksmit included; a pair whose halves differ would put the blame on the wrong link. The
  // table is built on each call and so sees the links as they are at that moment.
  const std::pair<const void*, const char*> links[] = {
      {summon_manager_summon_script, "summon_manager_summon_script"},
      {sword_manager_sword_script, "sword_manager_sword_script"},
      {armor_manager_armor_script, "armor_manager_armor_script"},
      {monster_monster_script, "monster_monster_script"},
      {text_manager_text_script, "text_manager_text_script"},
      {get_set_gold_get_script, "get_set_gold_get_script"},
      {npc_npc_script, "npc_npc_script"},
      {game_manager_game_manager, "game_manager_game_manager"},
      {effect_manager_effect_script, "effect_manager_effect_script"},
      {player_obj_player_act, "player_obj_player_act"},
      {event_pop_obj, "event_pop_obj"},
      {event_pop_left, "event_pop_left"},
      {event_text_left, "event_text_left"},
      {left_typewriter, "left_typewriter"},
      {event_pop_right, "event_pop_right"},
      {event_text_right, "event_text_right"},
      {right_typewriter, "right_typewriter"},
      {event_text_left_name_text, "event_text_left_name_text"},
      {event_text_right_name_text, "event_text_right_name_text"},
      {event_bottom_black_bg_obj, "event_bottom_black_bg_obj"},
      {event_next_btn, "event_next_btn"},
      {skip_text, "skip_text"},
      {home_pop_wait_obj, "home_pop_wait_obj"},
      {end_text_set, "end_text_set"},
      {event_info_set_obj, "event_info_set_obj"},
      {info_text_1, "info_text_1"},
      {info_text_2, "info_text_2"},
      {info_icon_Image, "info_icon_Image"},
      {info_icon_sprite_script, "info_icon_sprite_script"},
      {info_icon_pet_Image, "info_icon_pet_Image"},
      {info_icon_pet_sprite_script, "info_icon_pet_sprite_script"},
      {info_icon_armor_Image, "info_icon_armor_Image"},
      {info_icon_armor_sprite_script, "info_icon_armor_sprite_script"},
      {new_blacksmit, "new_blacksmit"},
      {new_shop, "new_shop"},
      {new_item, "new_item"},
      {new_revival, "new_revival"},
      {new_dungeon, "new_dungeon"},
      {new_achive, "new_achive"},
      {new_cloth, "new_cloth"},
      {new_summon, "new_summon"},
      {new_mammon, "new_mammon"},
      {new_lilith, "new_lilith"},
      {tutorial_box_1_obj, "tutorial_box_1_obj"},
      {tutorial_box_2_obj, "tutorial_box_2_obj"},
      {tutorial_box_3_obj, "tutorial_box_3_obj"},
      {tutorial_arrow_obj, "tutorial_arrow_obj"},
      {command_now_tutorial_Image, "command_now_tutorial_Image"},
      {command_now_tutorial_sprite_script, "command_now_tutorial_sprite_script"},
      {intro_all_black_text_Text, "intro_all_black_text_Text"},
      {intro_all_black_obj, "intro_all_black_obj"},
      {intro_all_black_next_btn_obj, "intro_all_black_next_btn_obj"},
      {intro_all_black_Image, "intro_all_black_Image"},
      {bg_black_dream_SpriteRenderer, "bg_black_dream_SpriteRenderer"},
      {battle_music_AudioSource, "battle_music_AudioSource"},
      {house_music_AudioSource, "house_music_AudioSource"},
      {bg_obj, "bg_obj"},
      {battle_ui_battle_ui_script, "battle_ui_battle_ui_script"},
      {friend_2_obj, "friend_2_obj"},
      {friend_4_obj, "friend_4_obj"},
      {Life, "Life"},
  };
  // The report is local to the call, so nothing from an earlier check is carried over; it takes
  // the whole table at once and its missing list is the result.
  link_report report;
  report.need_all(links);
  return report.missing;
}
