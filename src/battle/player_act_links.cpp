// The scene links the hero's routines use, for the check when the scene is built.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "battle/player_act.h"
#include "equipment/link_report.h"

// Works from a hand-written table, because C++ cannot walk a class's members by itself. A pointer
// added to the class is checked once it has a row here, or a need_each call if it is an array of
// links. The sprite-name lists, such as btn_left_sprites, hold text rather than links and have no
// row.
std::vector<std::string> player_act::missing_links() const {
  // Every object pointer converts to const void*, so links of unrelated types share one table, and
  // the forward declarations in the header are enough to do it. The table is rebuilt on each call;
  // made static, it would keep the pointers of the first call and miss links bound later.
  const std::pair<const void*, const char*> links[] = {
      {pet_heal_obj, "pet_heal_obj"},
      {pet_magic_obj, "pet_magic_obj"},
      {heal_per_obj, "heal_per_obj"},
      {magic_per_obj, "magic_per_obj"},
      {pet_heal_Image, "pet_heal_Image"},
      {pet_magic_Image, "pet_magic_Image"},
      {pet_heal_Image_top, "pet_heal_Image_top"},
      {pet_magic_Image_top, "pet_magic_Image_top"},
      {pet_1_count_text, "pet_1_count_text"},
      {pet_2_count_text, "pet_2_count_text"},
      {heal_per, "heal_per"},
      {magic_per, "magic_per"},
      {heal_effect_SpriteRenderer, "heal_effect_SpriteRenderer"},
      {combo_text_2_text, "combo_text_2_text"},
      {combo_text_3_text, "combo_text_3_text"},
      {combo_text_chk_text, "combo_text_chk_text"},
      {battle_ui, "battle_ui"},
      {monster, "monster"},
      {manager, "manager"},
      {effect, "effect"},
      {damage_num, "damage_num"},
      {sound, "sound"},
      {gold_get, "gold_get"},
      {event, "event"},
      {home_ui, "home_ui"},
      {sword, "sword"},
      {text, "text"},
      {npc, "npc"},
      {adven, "adven"},
      {bg_repeat, "bg_repeat"},
      {hearts, "hearts"},
      {skeleton_ani, "skeleton_ani"},
      {player_Rigidbody2D, "player_Rigidbody2D"},
      {player_BoxCollider2D, "player_BoxCollider2D"},
      {camera_obj, "camera_obj"},
      {main_camera, "main_camera"},
      {bg_1_set, "bg_1_set"},
      {bg_2_set, "bg_2_set"},
      {wood_set, "wood_set"},
      {bg_black_bg_obj, "bg_black_bg_obj"},
      {bg_black_bg_SpriteRenderer, "bg_black_bg_SpriteRenderer"},
      {bg_obj, "bg_obj"},
      {combo_text_obj, "combo_text_obj"},
      {combo_text_2_obj, "combo_text_2_obj"},
      {combo_text_3_obj, "combo_text_3_obj"},
      {summon_obj, "summon_obj"},
      {event_pop_obj, "event_pop_obj"},
      {PlayButton, "PlayButton"},
      {auto_play_bottom_obj, "auto_play_bottom_obj"},
      {new_battle_home_obj, "new_battle_home_obj"},
      {monster_1_obj, "monster_1_obj"},
      {hp_monster_text, "hp_monster_text"},
      {lv_monster_text, "lv_monster_text"},
      {home_back_pop_obj, "home_back_pop_obj"},
      {home_pop_wait_obj, "home_pop_wait_obj"},
      {continue_pop_obj, "continue_pop_obj"},
      {home_btn_Button, "home_btn_Button"},
      {auto_btn_Button, "auto_btn_Button"},
      {command_now_obj, "command_now_obj"},
      {text_battle_start, "text_battle_start"},
      {combo_text_text, "combo_text_text"},
      {Healt_Object, "Healt_Object"},
      {btn_left_Image, "btn_left_Image"},
      {btn_right_Image, "btn_right_Image"},
      {home_obj, "home_obj"},
      {cloud_set_obj, "cloud_set_obj"},
      {house_music_AudioSource, "house_music_AudioSource"},
      {battle_music_AudioSource, "battle_music_AudioSource"},
      {boss_music_AudioSource, "boss_music_AudioSource"},
      {boss_king_AudioSource, "boss_king_AudioSource"},
      {sad_music_AudioSource, "sad_music_AudioSource"},
      {dungeon_music_AudioSource, "dungeon_music_AudioSource"},
  };
  link_report report;
  // The name is the member's own spelling, written by hand, so renaming a member means changing
  // its string too.
  for (const auto& [link, name] : links) {
    report.need(link, name);
  }
  // The parameter is generic because the arrays differ in element type and length. Names carry the
  // index from 0: pet_obj[2] is the third pet, and friend_obj[0] is companion 1.
  const auto need_each = [&report](const auto& links, const std::string& name) {
    for (std::size_t i = 0; i < links.size(); ++i) {
      report.need(links[i], name + "[" + std::to_string(i) + "]");
    }
  };
  // Objects and animations are checked apart, since a figure can be bound while its skeleton is
  // not. These six calls cover 4 + 4 + 5 + 5 + 4 + 4 = 26 links.
  need_each(summon_rig_obj, "summon_rig_obj");
  need_each(summon_rig_ani, "summon_rig_ani");
  need_each(friend_obj, "friend_obj");
  need_each(friend_ani, "friend_ani");
  need_each(pet_obj, "pet_obj");
  need_each(pet_ani, "pet_ani");
  return report.missing;
}
