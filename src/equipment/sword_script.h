#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/decimal.h"
#include "engine/routine.h"

struct game_state;
class summon_script;
class game_manager;
class home_ui_script;
class blacksmith_script;
class sprite_script;
namespace localization {
class text_script;
}
namespace engine {
class game_object;
class rect_size;
class skeleton_animation;
class sprite_renderer;
class ui_image;
class ui_text;
}  // namespace engine

// The weapon manager: the hero's weapons, their attack and upgrades, the weapon list, and the totals
// derived from everything the hero owns.
class sword_script : public engine::behaviour {
 public:
  static constexpr int box_count = 72;
  // No weapon carries the "new" mark.
  static constexpr int no_new_sword = 10000;

  explicit sword_script(game_state& state) : state_(state) {}

  void start() override;

  // Bonus totals, maximum health and damage.
  // Recomputes the bonus totals and the autoplay interval.
  void item_total_set();
  // Recomputes the hero's attack, then the equipped summon's battle values.
  void damage_total_set();
  // Recomputes the hero's maximum battle health.
  void player_hp_total_set();
  static inline float auto_play_hit = 0;
  int rebirth_bonus = 0;
  engine::decimal hp_max;

  // Attack of a weapon at its level.
  // The attack of weapon n at its level, the next level's attack, the gain and the upgrade cost; a number
  // outside the table recomputes the weapon of the previous call.
  void sword_atk_set(int n);
  // Only the attack of weapon n at its level, into sword_atk_chk.
  void sword_atk_chk_up_icon(int n);
  std::int64_t sword_first_atk = 0;
  int sword_increase_level = 0;
  engine::decimal damage_sword;
  std::int64_t damage_next = 0;
  std::int64_t damage_plus = 0;
  static inline std::int64_t sword_atk = 0;
  static inline std::int64_t upgrade_cost = 0;
  std::int64_t sword_first_atk_chk = 0;
  std::int64_t sword_atk_chk = 0;

  // Equip, upgrade and the upgrade pop-up.
  // Shows the weapon and armor in use wherever they appear.
  void sword_now_set();
  void sword_upgrade_pop_open();
  void upgrade_pop_damage_set();
  void weapon_upgrade_click();
  void sword_use_click();
  void sword_use_blacksmith_click();
  void weapon_all_set();
  void sword_upgrade_pop_close();
  // The list closes: its upgrade pop-up goes with it, without a sound of its own.
  void weapon_list_closed();
  // The story's king weapon.
  void king_sword_get();
  // The home icons as a story scene starts.
  void intro_reset_main_sword_icon();
  void weapon_upgrade_effect_start();
  void weapon_auto_effect_start();
  static inline int select_sword_num = 0;
  static inline std::string select_sword_name;
  static inline int new_sword_num = no_new_sword;
  float wait_effect_delay = 0.033f;

  // Auto weapon, counts and new marks.
  // With automatic weapon choice owned, equips the highest-numbered owned weapon the hero's level allows.
  void auto_sword_set();
  void auto_sword_ok();
  // Counts weapons 1 to 71 whose level code is not 0 into sword_get_total_int.
  void get_sword_total_count();
  void sword_get_make_total_count();
  void collect_set();
  void new_home_sword_icon_chk();
  void new_sword_box_all_hide();
  void sword_limit_chk_void(int n);
  void sword_level_get_set(int n);
  int auto_sword_change_num = 0;
  static inline int sword_get_total_int = 0;
  int sword_get_make_total_int = 0;
  float sword_get_make_total_int_float = 0;
  float collect_p = 0;
  int sword_limit_chk = 0;
  int sword_get_level_view = 0;

  // The weapon list.
  void sword_get_set();

  // Scene links, bound when the scene is built.
  ::game_manager* game_manager_game_manager = nullptr;  // qualified: behaviour has a start group of that name
  localization::text_script* text_manager_text_script = nullptr;
  home_ui_script* bg_home_ui_script = nullptr;
  blacksmith_script* blacksmith_pop_blacksmith_script = nullptr;
  summon_script* summon = nullptr;
  engine::skeleton_animation* player_skeleton_ani = nullptr;
  engine::ui_image* weapon_now_main_Image = nullptr;
  engine::ui_image* armor_now_main_Image = nullptr;
  sprite_script* weapon_box_sprite_script = nullptr;
  sprite_script* armor_now_main_sprite_script = nullptr;
  engine::ui_image* weapon_box_now_Image = nullptr;
  engine::ui_text* weapon_now_damage_text = nullptr;
  engine::ui_text* weapon_now_name_text = nullptr;
  engine::ui_text* weapon_now_level_text = nullptr;
  engine::ui_text* lv_sword_state_Text = nullptr;
  engine::game_object* weapon_upgrade_pop = nullptr;
  engine::ui_image* weapon_box_select_Image = nullptr;
  engine::ui_text* weapon_select_name_text = nullptr;
  engine::ui_text* weapon_select_lv_text = nullptr;
  engine::ui_text* weapon_select_damage_text = nullptr;
  engine::ui_text* weapon_upgrade_plus_text = nullptr;
  engine::ui_text* weapon_upgrade_next_text = nullptr;
  engine::ui_text* weapon_upgrade_cost_text = nullptr;
  engine::game_object* sword_cost_no_obj = nullptr;
  engine::ui_text* weapon_use_no_level = nullptr;
  engine::game_object* up_icon_select = nullptr;
  engine::ui_image* up_icon_select_Image = nullptr;
  sprite_script* up_icon_sprite_script = nullptr;
  engine::ui_image* weapon_use_effect_Image = nullptr;
  std::array<engine::ui_image*, 3> weapon_upgrade_effect_Image{};
  engine::sprite_renderer* weapon_auto_effect_SpriteRenderer = nullptr;
  sprite_script* weapon_use_sprite_script = nullptr;
  engine::game_object* new_sword_obj = nullptr;
  engine::ui_text* collect_p_text = nullptr;
  engine::game_object* weapon_use_frame = nullptr;
  engine::game_object* weapon_scroll_contents = nullptr;
  engine::rect_size* weapon_scroll_contents_RectTransform = nullptr;
  std::array<engine::game_object*, box_count> weapon_box_obj{};
  std::array<engine::ui_image*, box_count> weapon_box_Image{};
  std::array<engine::ui_text*, box_count> weapon_box_lv_text{};
  std::array<engine::game_object*, box_count> weapon_box_new_obj{};
  std::array<engine::game_object*, box_count> up_icon_obj{};
  std::array<engine::ui_image*, box_count> up_icon_Image{};

  // The links left unset and the holders too short for the indices the code uses.
  std::vector<std::string> missing_links() const;

 private:
  engine::routine flash_corou(engine::ui_image* target);
  engine::routine auto_flash_corou();
  std::string short_text(const engine::decimal& amount);
  static bool running(const engine::ui_image* target);

  game_state& state_;
};
