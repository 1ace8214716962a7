#include "app/popups_scene_parts.h"

#include <string>
#include <string_view>

#include "engine/canvas.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/ui_image.h"

namespace app {

void build_popup_objects(engine::scene& s) {
  engine::game_object& canvas = s.create_object("popup_canvas");
  canvas.add_component<engine::canvas>();

  // The backdrop dims the screen behind a pop-up and takes the clicks meant for what it covers. It stands
  // where the hero is in view, a few hundred units off the middle at most, and reaches past both edges.
  engine::game_object& backdrop = s.create_object("bg_black_bg_state_pop", &canvas);
  backdrop.transform().set_local_position({0, 0, -4});
  backdrop.add_component<engine::rect_size>(engine::vec2{720 + 2 * 1000, 1280});
  engine::ui_image& dim = backdrop.add_component<engine::ui_image>();
  dim.set_color({0, 0, 0, 0.6f});
  dim.set_blocks_pointer(true);
  backdrop.set_active(false);

  constexpr std::string_view names[] = {
      "weapon_pop_obj",  "blacksmith_pop_obj", "cloth_pop_obj",   "artifact_pop_obj",
      "revival_pop_obj", "shop_pop_obj",       "archive_pop_obj", "end_pop_obj",
      "summon_pop_obj",  "dark_pop_obj",       "dark_no_pop_obj",
  };
  for (const std::string_view name : names) {
    engine::game_object& pop = s.create_object(name, &canvas);
    pop.transform().set_local_position({0, 0, -5});
    pop.add_component<engine::rect_size>(engine::vec2{680, 1100});
    engine::ui_image& panel = pop.add_component<engine::ui_image>();
    panel.set_color({0.15f, 0.17f, 0.22f, 0.97f});
    panel.set_blocks_pointer(true);
    pop.set_active(false);
  }
}

void shade_pop_ups(engine::scene& s) {
  // The pop-ups that open without the backdrop; one opened inside another dims its holder as well.
  constexpr std::string_view names[] = {
      "weapon_pop_obj",
      "blacksmith_pop_obj",
      "artifact_pop_obj",
      "revival_pop_obj",
      "shop_pop_obj",
      "archive_pop_obj",
      "dark_pop_obj",
      "dark_no_pop_obj",
      "option_pop",
      "dungeon_pop_obj",
      "continue_pop_obj",
      "home_back_pop_obj",
      "auto_play_pop",
      "auto_play_no_pop",
      "LogInBonusPopUp",
      "bonus_pop",
      "HomeOrCountiune",
      "StopAutoplayPopUp",
      // The closed menus' notices, opened from home and from the new-stage question.
      "BlackSmithPopUp",
      "ItemPopUp",
      "Dungean",
      "ArcihvePopUp",
      "ShopPopUp",
      "SummonPopUp",
      // Opened inside the pop-ups above and the state page.
      "weapon_upgrade_pop",
      "treasure_get_pop_obj",
      "treasure_upgrade_pop_obj",
      "dark_buy_pop_obj",
      "dark_no_gem_pop_obj",
      "top_shop_icon_detail_obj",
      "shop_buy_pop_obj",
      "shop_no_gem_pop_obj",
      "consumables_gold_pop_obj",
      "consumables_iron_pop_obj",
      "stat_info_pop_obj",
      "auto_stat_pop_obj",
      // Opened over the options, which they dim as well.
      "cloud_save_pop_obj",
      "cloud_load_pop_obj",
      "cloud_save_final_pop_obj",
      "language_panel",
  };
  for (const std::string_view name : names) {
    engine::game_object* pop = s.find_checked(name);
    if (pop == nullptr) {
      continue;
    }
    // Just behind the panel, over the whole screen wherever the pop-up stands, so that nothing under the
    // pop-up shows beside it, and it takes the taps meant for what it dims.
    engine::game_object& shade = s.create_object(std::string(name) + "_shade", pop);
    shade.transform().set_local_position({0, 0, 0.4f});
    shade.add_component<engine::rect_size>(engine::vec2{720 + 2 * 1000, 2 * 1280});
    engine::ui_image& dim = shade.add_component<engine::ui_image>();
    dim.set_color({0, 0, 0, 0.6f});
    dim.set_blocks_pointer(true);
  }
}

}  // namespace app
