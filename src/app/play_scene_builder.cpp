#include "app/play_scene_builder.h"

#include "app/hearts_scene_parts.h"

#include <string>
#include <string_view>
#include <vector>

#include "actors/npc_script.h"
#include "app/actors_scene_parts.h"
#include "app/collections_scene_parts.h"
#include "app/death_scene_parts.h"
#include "app/effects_scene_parts.h"
#include "app/equipment_scene_parts.h"
#include "app/hero_scene_parts.h"
#include "app/home_scene_parts.h"
#include "app/loot_scene_parts.h"
#include "app/menu_scene_parts.h"
#include "app/monsters_scene_parts.h"
#include "app/party_scene_parts.h"
#include "app/popups_scene_parts.h"
#include "app/scene_nodes.h"
#include "app/services_scene_parts.h"
#include "app/story_scene_parts.h"
#include "app/texts_scene_parts.h"
#include "battle/PlayerHP.h"
#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/autosave_script.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/logger.h"
#include "engine/platform/platform_services.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "equipment/blacksmith_script.h"
#include "equipment/sword_script.h"
#include "home/adven_script.h"
#include "home/archive_script.h"
#include "home/dark_shop_script.h"
#include "home/home_ui_script.h"
#include "home/shop_script.h"
#include "home/summon_script.h"
#include "home/treasure_script.h"
#include "localization/text_script.h"
#include "loot/gold_get_script.h"
#include "services/AnalyticsInit.h"
#include "services/InAppReviewManager.h"
#include "services/Rewarded.h"
#include "services/SocialSdkInit.h"
#include "services/VibrationPermissionManager.h"
#include "story/event_script.h"

namespace app {

namespace {

using group = engine::behaviour::start_group_id;

// A manager on an object of its own.
template <typename T, typename... Args>
void add_manager(engine::scene& s, std::string_view name, group start_group, Args&... args) {
  engine::game_object& object = s.create_object(name);
  T& manager = object.add_component<T>(args...);
  manager.set_start_group(start_group);
}

// Links are bound by name once every object exists; a missing one is logged as an error.
template <typename T>
T* link(const engine::scene& s, std::string_view object_name) {
  return s.find_component_checked<T>(object_name);
}

engine::game_object* object_link(const engine::scene& s, std::string_view object_name) {
  return s.find_checked(object_name);
}

engine::game_object& ui_object(engine::scene& s, std::string_view name, engine::game_object* parent,
                               bool shown = true) {
  engine::game_object& object = s.create_object(name, parent);
  object.set_active(shown);
  return object;
}

// Where a screen object sits on the canvas and the box it is drawn and hit as.
engine::game_object& placed(engine::game_object& object, engine::vec3 at, engine::vec2 size) {
  object.transform().set_local_position(at);
  object.add_component<engine::rect_size>(size);
  return object;
}

engine::ui_text& text_object(engine::scene& s, std::string_view name, engine::game_object* parent,
                             engine::vec3 at, engine::vec2 size, int font_size = 22,
                             std::string_view text = "") {
  engine::ui_text& label = placed(ui_object(s, name, parent), at, size).add_component<engine::ui_text>();
  label.set_font_size(font_size);
  label.set_alignment(engine::text_alignment::middle_center);
  label.set_text(text);
  return label;
}

// A button with its picture and, over it, the caption a player reads.
engine::game_object& button_object(engine::scene& s, std::string_view name, engine::game_object* parent,
                                   engine::vec3 at, engine::vec2 size, std::string_view caption,
                                   std::string operation, game_manager& manager, void (game_manager::*call)(),
                                   bool shown = true) {
  engine::game_object& object = placed(ui_object(s, name, parent, shown), at, size);
  object.add_component<engine::ui_image>().set_sprite(std::string(name));
  object.add_component<engine::button>().add_listener(std::move(operation),
                                                      [&manager, call] { (manager.*call)(); });
  if (!caption.empty()) {
    text_object(s, std::string(name) + "_caption", &object, {0, 0, -0.1f}, size,
                static_cast<int>(size.y * 0.4f), caption);
  }
  return object;
}

// The game manager's screen objects: the black cover, the boost and bonus buttons with their timers, the
// bonus pop-up, the health button and, in debug builds, the hidden test panel. On a canvas of their own,
// laid out around the other parts' rows (hearts and options at the top, counters, bars; the tap buttons
// at the bottom).
void build_game_manager_screen(engine::scene& s, game_manager& gm) {
  engine::game_object& ui = s.create_object("game_manager_canvas");
  ui.add_component<engine::canvas>();

  // In front of everything it covers, pop-ups included.
  engine::game_object& cover = placed(ui_object(s, "bg_all_black_obj", &ui, false), {0, 0, -95}, {720, 1280});
  cover.add_component<engine::ui_image>().set_sprite("bg_all_black");

  // The running double-damage boost: the logic slides it in (x 220) and out of sight (x 500).
  engine::game_object& top_x2 = placed(ui_object(s, "top_x2_obj", &ui), {500, 540, 0}, {110, 36});
  top_x2.add_component<engine::ui_image>().set_sprite("top_x2");
  text_object(s, "top_x2_text", &top_x2, {0, 0, -0.1f}, {110, 36}, 20);

  // The boosts a player starts, down the right edge above the fight; each timer shows beside its button
  // while the button waits.
  // Each boost button reads, top to bottom: what it is, what it gives, and the press.
  const struct {
    const char* name;
    const char* operation;
    void (game_manager::*call)();
    const char* title;
    const char* info;
    const char* press;
    const char* timer;
    float y;
  } boosts[] = {
      {"shop_ad_atk_btn_obj", "x2_time_go", &game_manager::x2_time_go, "shop_ad_atk_text",
       "shop_ad_atk_info_text", "shop_ad_atk_btn_text", "shop_x2_text", 302},
      {"bonus_ad_atk_btn_obj", "bonus_time_go_1", &game_manager::bonus_time_go_1, "shop_ad_gold_text",
       "shop_ad_gold_info_text", "shop_ad_gold_btn_text", "shop_bonus_text", 206},
      {"bonus_ad_atk_btn_obj_2", "bonus_time_go_2", &game_manager::bonus_time_go_2, "shop_ad_gold_text_2",
       "shop_ad_gold_info_text_2", "shop_ad_gold_btn_text_2", "shop_bonus_text_2", 110},
  };
  // Between the foot of the battle bars (the fever bar's frame reaches under the column) and the first
  // boost button; the buttons stand 3 apart below it, the last where it stood.
  adopt_text(s, "shop_bullet_text_2", &ui, {280, 360, 0}, {150, 22}, 16);
  for (const auto& b : boosts) {
    engine::game_object& press =
        button_object(s, b.name, &ui, {280, b.y, 0}, {150, 93}, "", b.operation, gm, b.call);
    adopt_text(s, b.title, &press, {0, 17, -0.1f}, {144, 24}, 16);
    adopt_text(s, b.info, &press, {0, -9, -0.1f}, {144, 26}, 11);
    adopt_text(s, b.press, &press, {0, -34, -0.1f}, {144, 24}, 16);
    text_object(s, b.timer, &ui, {165, b.y, 0}, {80, 40}, 18);
  }

  engine::game_object& bonus_pop = placed(ui_object(s, "bonus_pop", &ui, false), {0, 0, -40}, {520, 420});
  engine::ui_image& bonus_backdrop = bonus_pop.add_component<engine::ui_image>();
  bonus_backdrop.set_sprite("bonus_pop");
  bonus_backdrop.set_blocks_pointer(true);
  adopt_text(s, "bonus_pop_text", &bonus_pop, {0, 160, -0.1f}, {480, 50}, 30);
  // Each amount under the name of what it is.
  const std::pair<const char*, const char*> amounts[] = {{"bonus_gold_text", "shop_btn_gold"},
                                                         {"bonus_iron_text", "shop_btn_iron"},
                                                         {"bonus_gem_text", "gem_caption_text"}};
  float x = -160;
  for (const auto& [amount, caption] : amounts) {
    own_text(s, text_object(s, std::string(amount) + "_caption", &bonus_pop, {x, 80, 0}, {150, 40}, 22),
             caption);
    text_object(s, amount, &bonus_pop, {x, 30, 0}, {150, 50}, 28);
    x += 160;
  }
  engine::game_object& bonus_close =
      button_object(s, "bonus_pop_close_btn", &bonus_pop, {0, -130, -1}, {220, 80}, "", "bonus_pop_close", gm,
                    &game_manager::bonus_pop_close);
  adopt_text(s, "bonus_pop_btn_text", &bonus_close, {0, 0, -0.1f}, {210, 80}, 30);

  // The full heal, offered at home: beside the hearts.
  engine::game_object& heal = button_object(s, "HealtButton", &ui, {90, 598, 0}, {120, 50}, "",
                                            "DisableButton", gm, &game_manager::DisableButton);
  own_text(s, text_object(s, "HealtButton_caption", &heal, {0, 0, -0.1f}, {116, 50}, 18),
           "full_heal_btn_text");
  text_object(s, "blacksmith_maje_time_text_home", &ui, {-250, -615, 0}, {200, 40}, 20);

#ifndef NDEBUG
  button_object(s, "test_btn_on_off_btn", &ui, {0, -400, 0}, {70, 40}, "TEST", "test_btn_on_off", gm,
                &game_manager::test_btn_on_off);
  engine::game_object& panel = placed(ui_object(s, "test_btn_set", &ui, false), {0, 0, -60}, {400, 560});
  panel.add_component<engine::ui_image>().set_sprite("test_btn_set");
  const struct {
    const char* name;
    const char* caption;
    const char* operation;
    void (game_manager::*call)();
  } tests[] = {
      {"event_reset_btn", "EVENT RESET", "event_reset", &game_manager::event_reset},
      {"all_delete_btn", "DELETE ALL", "all_delete", &game_manager::all_delete},
      {"all_delete_intro_skip_btn", "DELETE, SKIP INTRO", "all_delete_intro_skip",
       &game_manager::all_delete_intro_skip},
      {"test_stage_plus_btn", "STAGE +", "test_stage_plus", &game_manager::test_stage_plus},
      {"test_stage_minus_btn", "STAGE -", "test_stage_minus", &game_manager::test_stage_minus},
      {"test_friend_show_btn", "FRIENDS", "test_friend_show", &game_manager::test_friend_show},
  };
  float y = 210;
  for (const auto& t : tests) {
    button_object(s, t.name, &panel, {0, y, -1}, {340, 64}, t.caption, t.operation, gm, t.call);
    y -= 84;
  }
#endif
}

void bind_game_manager(const engine::scene& s, game_manager& gm, const engine::platform::clock* clock) {
  gm.sword = link<sword_script>(s, "sword_manager");
  gm.blacksmith = link<blacksmith_script>(s, "blacksmith_manager");
  gm.shop = link<shop_script>(s, "shop_manager");
  gm.text = link<localization::text_script>(s, "text_manager");
  gm.battle_ui = link<battle_ui_script>(s, "battle_ui");
  gm.player = link<player_act>(s, "player_spine");
  gm.home_ui = link<home_ui_script>(s, "bg_home");
  gm.gold_get = link<gold_get_script>(s, "gold_get");
  gm.sound = link<sound_script>(s, "sound_manager");
  gm.hearts = link<PlayerHP>(s, "player_hp");

  gm.bg_all_black_obj = object_link(s, "bg_all_black_obj");
  gm.bg_all_black_Image = link<engine::ui_image>(s, "bg_all_black_obj");
  gm.top_x2_obj = object_link(s, "top_x2_obj");
  gm.shop_ad_atk_btn_obj = object_link(s, "shop_ad_atk_btn_obj");
  gm.bonus_ad_atk_btn_obj = object_link(s, "bonus_ad_atk_btn_obj");
  gm.bonus_ad_atk_btn_obj_2 = object_link(s, "bonus_ad_atk_btn_obj_2");
  gm.bonus_pop = object_link(s, "bonus_pop");
  gm.HealtButton = object_link(s, "HealtButton");
  gm.top_x2_text = link<engine::ui_text>(s, "top_x2_text");
  gm.shop_x2_text = link<engine::ui_text>(s, "shop_x2_text");
  gm.shop_bonus_text = link<engine::ui_text>(s, "shop_bonus_text");
  gm.shop_bonus_text_2 = link<engine::ui_text>(s, "shop_bonus_text_2");
  gm.bonus_gold_text = link<engine::ui_text>(s, "bonus_gold_text");
  gm.bonus_iron_text = link<engine::ui_text>(s, "bonus_iron_text");
  gm.bonus_gem_text = link<engine::ui_text>(s, "bonus_gem_text");
  gm.blacksmith_maje_time_text_home = link<engine::ui_text>(s, "blacksmith_maje_time_text_home");
#ifndef NDEBUG
  gm.test_btn_set = object_link(s, "test_btn_set");
#endif
  gm.clock = clock;
}

}  // namespace

void play_scene_builder::build(engine::scene& s) const {
  game_state& state = state_;

  // Key owners first: they load their own keys before the game manager's load reads them.
  add_manager<localization::text_script>(s, "text_manager", group::key_owners);
  add_manager<armor_script>(s, "armor_manager", group::key_owners, state);
  add_manager<summon_script>(s, "summon_manager", group::key_owners, state);
  add_manager<treasure_script>(s, "treasure_manager", group::key_owners, state);
  add_manager<archive_script>(s, "archive_manager", group::key_owners, state);
  add_manager<shop_script>(s, "shop_manager", group::key_owners, state);
  add_manager<dark_shop_script>(s, "dark_shop_manager", group::key_owners, state);
  add_manager<blacksmith_script>(s, "blacksmith_manager", group::key_owners, state);
  add_manager<PlayerHP>(s, "player_hp", group::key_owners);

  engine::game_object& manager_object = s.create_object("game_manager");
  game_manager& gm = manager_object.add_component<game_manager>(state);
  gm.set_start_group(group::game_manager);
  manager_object.add_component<autosave_script>(gm, state);

  add_manager<player_act>(s, "player_spine", group::others, state);
  add_manager<battle_ui_script>(s, "battle_ui", group::others, state);
  add_manager<monster_script>(s, "monster", group::others, state);
  add_manager<gold_get_script>(s, "gold_get", group::others, state);
  add_manager<sword_script>(s, "sword_manager", group::others, state);
  add_manager<npc_script>(s, "npc_manager", group::others, state);
  add_manager<home_ui_script>(s, "bg_home", group::others, state);
  add_manager<event_script>(s, "event_manager", group::others, state);
  add_manager<adven_script>(s, "adven_manager", group::others, state);
  add_manager<effect_script>(s, "effect_manager", group::others, state);
  add_manager<damage_num_script>(s, "damage_manager", group::others, state);
  add_manager<sound_script>(s, "sound_manager", group::others);
  add_manager<Rewarded>(s, "rewarded", group::others);
  add_manager<AnalyticsInit>(s, "analytics", group::others, state);
  add_manager<InAppReviewManager>(s, "in_app_review", group::others, state);
  add_manager<SocialSdkInit>(s, "social_sdk", group::others, state);
  add_manager<VibrationPermissionManager>(s, "vibration", group::others, state);

  // First: the other screens take the labels it makes onto their own objects.
  build_texts_objects(s);
  build_game_manager_screen(s, gm);

  if (engine::game_object* ui = s.find("game_manager_canvas")) {
    // The stage counter, under the hearts' row.
    text_object(s, "stage_num_text", ui, {40, 540, 0}, {160, 36}, 22);
  }
  build_effects_objects(s);
  build_loot_objects(s, state);
  build_hearts_objects(s, state);
  // Before the hero's: the hero's screen takes over the monster captions the bars made.
  build_monsters_objects(s);
  build_hero_objects(s, state);
  build_party_objects(s);
  build_death_objects(s, state);
  build_menu_objects(s, state, platform_);
  build_popup_objects(s);
  build_actors_objects(s);
  build_home_objects(s);
  build_equipment_objects(s, state);
  build_collections_objects(s);
  // After the menus: it adds only the new marks they lack.
  build_story_objects(s);
  build_services_objects(s);
  shade_pop_ups(s);

  // Links between managers.
  bind_game_manager(s, gm, &platform_.local_clock());
  bind_hero_links(s, platform_);
  bind_party_links(s);
  bind_actors_links(s);
  bind_death_links(s);
  bind_services_links(s, platform_);
  bind_monsters_links(s);
  if (auto* sword = link<sword_script>(s, "sword_manager")) {
    sword->summon = link<summon_script>(s, "summon_manager");
  }
  if (auto* blacksmith = link<blacksmith_script>(s, "blacksmith_manager")) {
    blacksmith->player = link<player_act>(s, "player_spine");
  }
  bind_loot_links(s, gm, &platform_.local_clock());
  if (auto* home_ui = link<home_ui_script>(s, "bg_home")) {
    home_ui->text = link<localization::text_script>(s, "text_manager");
  }
  if (auto* text = link<localization::text_script>(s, "text_manager")) {
    text->state = &state;
    text->stage_num_text_Text = link<engine::ui_text>(s, "stage_num_text");
    text->flag_sprites = {"language_flag", "language_flag_select"};
    text->device_language = platform_.app_info().device_language();
  }
  bind_hearts_links(s, gm, platform_);
  bind_effects_links(s);
  bind_menu_links(s);
  bind_story_links(s);
  bind_home_links(s);
  bind_equipment_links(s);
  bind_collections_links(s);
  // Last: its check of the text links needs every other block bound first.
  bind_texts_links(s, state);
  // The story engine and the hero reach the rest of the scene from their routines: a link left unset
  // would turn a step into nothing.
  const auto report = [](std::string_view owner, const std::vector<std::string>& missing) {
    for (const std::string& name : missing) {
      engine::logger::error(std::string(owner) + ": link " + name + " is not set in the scene");
    }
  };
  if (auto* event = link<event_script>(s, "event_manager")) {
    report("event_manager", event->missing_links());
  }
  if (auto* hero = link<player_act>(s, "player_spine")) {
    report("player_spine", hero->missing_links());
  }
}

}  // namespace app
