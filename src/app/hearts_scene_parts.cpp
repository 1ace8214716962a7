#include "app/hearts_scene_parts.h"

#include "app/scene_nodes.h"

#include <string>
#include <string_view>

#include "battle/PlayerHP.h"
#include "battle/battle_ui_script.h"
#include "battle/bg_repeat_script.h"
#include "battle/command_script.h"
#include "battle/hero_battle_health.h"
#include "battle/hero_follower.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/sprite_script.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/box_collider_2d.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/logger.h"
#include "engine/platform/platform_services.h"
#include "engine/rect_size.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "services/Rewarded.h"

namespace app {

namespace {

constexpr int background_pictures = 9;
constexpr float tile_width = 1749;
constexpr float tile_height = 1280;

template <typename T>
T* component_of(const engine::scene& s, std::string_view name) {
  return s.find_component_checked<T>(name);
}

engine::game_object& ui_box(engine::scene& s, std::string_view name, engine::game_object* parent, float x,
                            float y, engine::vec2 size) {
  engine::game_object& object = s.create_object(name, parent);
  object.transform().set_local_position({x, y, 0});
  object.add_component<engine::rect_size>(size);
  return object;
}

// What a player reads on a button, over its picture's name.
engine::game_object& caption(engine::scene& s, std::string_view name, engine::game_object& owner,
                             std::string_view text, int font_size) {
  engine::game_object& object = s.create_object(name, &owner);
  object.transform().set_local_z(-0.1f);
  const auto* box = owner.get_component<engine::rect_size>();
  object.add_component<engine::rect_size>(box != nullptr ? box->size() : engine::vec2{100, 100});
  auto& label = object.add_component<engine::ui_text>();
  label.set_text(text);
  label.set_font_size(font_size);
  label.set_alignment(engine::text_alignment::middle_center);
  return object;
}

void build_hearts_row(engine::scene& s) {
  engine::game_object& canvas = s.create_object("hearts_canvas");
  canvas.add_component<engine::canvas>();

  engine::game_object& hearts = ui_box(s, "Hearts", &canvas, -200, 590, {300, 56});
  for (int i = 0; i < PlayerHP::max_health; ++i) {
    engine::game_object& heart =
        ui_box(s, built_name("heart_", i + 1), &hearts, -120.0f + 60.0f * i, 0, {52, 48});
    heart.add_component<engine::ui_image>().set_sprite("heart");
  }
  engine::game_object& timer_image = ui_box(s, "TimerImage", &canvas, -330, 540, {36, 36});
  timer_image.add_component<engine::ui_image>().set_sprite("heart_timer");
  timer_image.set_active(false);
  engine::game_object& timer_text = ui_box(s, "HealthTimerText", &canvas, -190, 540, {240, 36});
  auto& text = timer_text.add_component<engine::ui_text>();
  text.set_font_size(22);
  text.set_alignment(engine::text_alignment::middle_left);
  engine::game_object& add = ui_box(s, "addHealthButton", &canvas, -20, 590, {56, 56});
  add.add_component<engine::ui_image>().set_sprite("heart_add");
  add.add_component<engine::button>();
  caption(s, "addHealthButton_text", add, "+", 36);
}

// The drawn band of a layer, in world units: the hero stands at y -6 with his feet near -106, the camera
// looks at y 0. As placeholders the layers are opaque boxes, so each shows as a band of its own height
// instead of all of them covering one another (and the front one covering the fight).
struct band {
  float y = 0;
  float height = tile_height;
};
constexpr band full_band{0, tile_height};
// How far the background's collider trails the hero. A tile leaps only once the widest view (the camera
// leads the hero by up to 280 and shows 506 either side) has left it, and lands before that view reaches
// its place; at home the hero's furthest spot keeps the collider short of the first tile's edge.
constexpr float bg_col_behind_hero = 980;
constexpr band far_band{250, 500};
constexpr band middle_band{60, 330};
constexpr band wood_band{-40, 140};
constexpr band ground_band{-373, 534};
// Relative to its ground tile: a strip along the bottom of the view.
constexpr band front_band{-207, 120};

engine::game_object& picture(engine::scene& s, std::string_view name, engine::game_object* parent, float x,
                             float y, float z, std::string sprite, float height = tile_height) {
  engine::game_object& object = s.create_object(name, parent);
  object.transform().set_local_position({x, y, z});
  auto& renderer = object.add_component<engine::sprite_renderer>();
  renderer.set_sprite(std::move(sprite));
  renderer.set_size({tile_width, height});
  return object;
}

// A tile of a leap-frogging layer: its trigger sits on its far edge, so that the hero's collider meets it
// when the tile falls behind.
engine::game_object& tile(engine::scene& s, std::string_view name, engine::game_object* parent, float x,
                          band b, float z, std::string sprite) {
  engine::game_object& object = picture(s, name, parent, x, b.y, z, std::move(sprite), b.height);
  auto& trigger =
      object.add_component<engine::box_collider_2d>(s.runtime().physics(), engine::vec2{20, tile_height});
  trigger.set_trigger(true);
  // Its full height stays centred where the full tile would be, whatever band the picture shows.
  trigger.set_offset({tile_width / 2, -b.y});
  return object;
}

void holder(engine::scene& s, std::string_view name, std::string_view picture_prefix) {
  auto& pictures = s.create_object(name).add_component<sprite_script>();
  for (int i = 0; i < background_pictures; ++i) {
    pictures.sprite_img.push_back(built_name(picture_prefix, "_", i).str());
  }
}

void build_background(engine::scene& s, game_state& state) {
  // One root for every layer: the prologue shows the whole background shifted.
  engine::game_object* root = &s.create_object("bg_obj");
  // Depth: smaller z is nearer; the front layer passes before the hero, the far layers behind.
  picture(s, "home_bg_obj", root, 0, full_band.y, 40, "home_bg", full_band.height);
  engine::game_object& ground_1 = tile(s, "ground_set_1", root, 0, ground_band, 10, "bg_ground_0");
  engine::game_object& ground_2 =
      tile(s, "ground_set_2", root, bg_repeat_script::tile_reset_x, ground_band, 10, "bg_ground_0");
  picture(s, "bg_front_1", &ground_1, 0, front_band.y, -20, "bg_front_0", front_band.height);
  picture(s, "bg_front_2", &ground_2, 0, front_band.y, -20, "bg_front_0", front_band.height);
  tile(s, "wood_set_1", root, 0, wood_band, 15, "bg_wood");
  tile(s, "wood_set_2", root, bg_repeat_script::tile_reset_x, wood_band, 15, "bg_wood");
  engine::game_object& layer_1 = s.create_object("bg_1_set", root);
  tile(s, "bg_1_set_1", &layer_1, 0, middle_band, 20, "bg_layer_1_0");
  tile(s, "bg_1_set_2", &layer_1, bg_repeat_script::tile_reset_x, middle_band, 20, "bg_layer_1_0");
  engine::game_object& layer_2 = s.create_object("bg_2_set", root);
  tile(s, "bg_2_set_1", &layer_2, 0, far_band, 30, "bg_layer_2_0");
  tile(s, "bg_2_set_2", &layer_2, bg_repeat_script::tile_reset_x, far_band, 30, "bg_layer_2_0");

  holder(s, "ground_1_sprite", "bg_ground");
  holder(s, "bg_front_1_sprite", "bg_front");
  holder(s, "bg_1_1_sprite", "bg_layer_1");
  holder(s, "bg_2_1_sprite", "bg_layer_2");

  // The collider that travels with the hero.
  engine::game_object& collider = s.create_object("bg_col");
  auto& body = collider.add_component<engine::box_collider_2d>(s.runtime().physics(), engine::vec2{40, 200});
  body.set_trigger(true);
  collider.add_component<bg_repeat_script>(state);
  if (const engine::game_object* hero = s.find_checked("player_spine")) {
    collider.add_component<hero_follower>(*hero, bg_col_behind_hero)
        .set_start_group(engine::behaviour::others);
  }

  engine::game_object& canvas = s.create_object("home_or_continue_canvas");
  canvas.add_component<engine::canvas>();
  // A pop-up over the battle screen: in front of it and catching the pointer.
  engine::game_object& pop_up = ui_box(s, "HomeOrCountiune", &canvas, 0, 0, {600, 700});
  pop_up.transform().set_local_z(-40);
  auto& backdrop = pop_up.add_component<engine::ui_image>();
  backdrop.set_sprite("home_or_continue_pop");
  backdrop.set_blocks_pointer(true);
  pop_up.set_active(false);
  adopt_text(s, "Go_Home_Or_Continue_Text", &pop_up, {0, 270, -0.1f}, {560, 80}, 36);
  engine::game_object& home = ui_box(s, "Home", &pop_up, -150, -260, {240, 90});
  home.transform().set_local_z(-1);
  home.add_component<engine::ui_image>().set_sprite("home_btn");
  home.add_component<engine::button>();
  adopt_text(s, "Home_Text", &home, {0, 0, -0.1f}, {230, 90}, 32);
  engine::game_object& go_on = ui_box(s, "Countiune", &pop_up, 150, -260, {240, 90});
  go_on.transform().set_local_z(-1);
  go_on.add_component<engine::ui_image>().set_sprite("continue_btn");
  go_on.add_component<engine::button>();
  adopt_text(s, "Continue_Text", &go_on, {0, 0, -0.1f}, {230, 90}, 32);
}

void bind_hearts(const engine::scene& s, game_manager& gm, engine::platform::platform_services& platform,
                 player_act* hero) {
  PlayerHP* copy = component_of<PlayerHP>(s, "player_hp");
  if (copy != nullptr) {
    copy->Hearts = s.find_checked("Hearts");
    copy->HealthTimerText = component_of<engine::ui_text>(s, "HealthTimerText");
    copy->addHealthButton = component_of<engine::button>(s, "addHealthButton");
    copy->TimerImage = s.find_checked("TimerImage");
    copy->player_Act = hero;
    copy->clock = &platform.local_clock();
  }
  // After a reload the copy of this scene gives way to the hearts that outlive scenes.
  gm.hearts = PlayerHP::Instance != nullptr ? PlayerHP::Instance : copy;
  if (hero != nullptr) {
    hero->hearts = gm.hearts;
  }

  if (auto* rewarded = component_of<Rewarded>(s, "rewarded")) {
    rewarded->ads = &platform.rewarded_ads();
    rewarded->player_act_script = hero;
  }
}

void bind_battle_health(const engine::scene& s, player_act* hero) {
  engine::game_object* hero_object = s.find_checked("player_spine");
  if (hero_object == nullptr) {
    return;
  }
  auto* health = hero_object->get_component<hero_battle_health>();
  if (health == nullptr) {
    return;
  }
  health->player = hero;
  health->battle_ui = component_of<battle_ui_script>(s, "battle_ui");
  health->sound = component_of<sound_script>(s, "sound_manager");
  health->effect = component_of<effect_script>(s, "effect_manager");
  health->damage_num = component_of<damage_num_script>(s, "damage_manager");
  if (auto* full_heal = component_of<engine::button>(s, "HealtButton")) {
    full_heal->add_listener("FullHealButton", [health] { health->FullHealButton(); });
  }
}

void bind_background(const engine::scene& s, player_act* hero) {
  auto* bg = component_of<bg_repeat_script>(s, "bg_col");
  if (bg == nullptr) {
    return;
  }
  bg->home_bg_obj = s.find_checked("home_bg_obj");
  bg->ground_set_1 = s.find_checked("ground_set_1");
  bg->ground_set_2 = s.find_checked("ground_set_2");
  bg->wood_set_1 = s.find_checked("wood_set_1");
  bg->wood_set_2 = s.find_checked("wood_set_2");
  bg->bg_1_set = s.find_checked("bg_1_set");
  bg->bg_1_set_1 = s.find_checked("bg_1_set_1");
  bg->bg_1_set_2 = s.find_checked("bg_1_set_2");
  bg->bg_2_set = s.find_checked("bg_2_set");
  bg->bg_2_set_1 = s.find_checked("bg_2_set_1");
  bg->bg_2_set_2 = s.find_checked("bg_2_set_2");

  bg->ground_1_sprite_script = component_of<sprite_script>(s, "ground_1_sprite");
  bg->bg_front_1_sprite_script = component_of<sprite_script>(s, "bg_front_1_sprite");
  bg->bg_1_1_sprite_script = component_of<sprite_script>(s, "bg_1_1_sprite");
  bg->bg_2_1_sprite_script = component_of<sprite_script>(s, "bg_2_1_sprite");
  bg->ground_1_SpriteRenderer = component_on<engine::sprite_renderer>(s, bg->ground_set_1);
  bg->ground_2_SpriteRenderer = component_on<engine::sprite_renderer>(s, bg->ground_set_2);
  bg->bg_front_1_SpriteRenderer = component_of<engine::sprite_renderer>(s, "bg_front_1");
  bg->bg_front_2_SpriteRenderer = component_of<engine::sprite_renderer>(s, "bg_front_2");
  bg->bg_1_1_SpriteRenderer = component_on<engine::sprite_renderer>(s, bg->bg_1_set_1);
  bg->bg_1_2_SpriteRenderer = component_on<engine::sprite_renderer>(s, bg->bg_1_set_2);
  bg->bg_2_1_SpriteRenderer = component_on<engine::sprite_renderer>(s, bg->bg_2_set_1);
  bg->bg_2_2_SpriteRenderer = component_on<engine::sprite_renderer>(s, bg->bg_2_set_2);

  // The command bars of the command line-up.
  bg->command_set_1_obj = s.find_checked("command_set_1_obj");
  bg->command_set_2_obj = s.find_checked("command_set_2_obj");
  for (std::size_t i = 0; i < 6; ++i) {
    bg->command_1_obj[i] = s.find_checked(built_name("command_1_", i + 1));
    bg->command_2_obj[i] = s.find_checked(built_name("command_2_", i + 1));
    bg->command_1_command_script[i] =
        bg->command_1_obj[i] != nullptr ? bg->command_1_obj[i]->get_component<command_script>() : nullptr;
    bg->command_2_command_script[i] =
        bg->command_2_obj[i] != nullptr ? bg->command_2_obj[i]->get_component<command_script>() : nullptr;
  }

  bg->HomeOrCountiune = s.find_checked("HomeOrCountiune");
  bg->Home = component_of<engine::button>(s, "Home");
  bg->Countiune = component_of<engine::button>(s, "Countiune");
  if (bg->Home != nullptr) {
    bg->Home->add_listener("HomeMethod", [bg] { bg->HomeMethod(); });
    // Then the way home, as the Village question's yes takes it.
    if (hero != nullptr) {
      bg->Home->add_listener("battle_out", [hero] { hero->battle_out(); });
    }
  }
  if (bg->Countiune != nullptr) {
    // Going on is the pop-up's play choice.
    bg->Countiune->add_listener("OnPlayButtonClicked", [bg] { bg->OnPlayButtonClicked(); });
  }
  bg->armor_Script = component_of<armor_script>(s, "armor_manager");
}

}  // namespace

void build_hearts_objects(engine::scene& s, game_state& state) {
  build_hearts_row(s);
  if (engine::game_object* hero = s.find_checked("player_spine")) {
    hero->add_component<hero_battle_health>(state).set_start_group(engine::behaviour::others);
  }
  build_background(s, state);
}

void bind_hearts_links(const engine::scene& s, game_manager& gm,
                       engine::platform::platform_services& platform) {
  player_act* hero = component_of<player_act>(s, "player_spine");
  bind_hearts(s, gm, platform, hero);
  bind_battle_health(s, hero);
  bind_background(s, hero);
}

}  // namespace app
