#include "app/monsters_scene_parts.h"

#include <string>
#include <string_view>
#include <utility>

#include "app/scene_nodes.h"
#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/button.h"
#include "engine/canvas.h"
#include "engine/circle_collider_2d.h"
#include "engine/logger.h"
#include "engine/rect_mask.h"
#include "engine/rect_size.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/sword_script.h"
#include "home/home_ui_script.h"
#include "story/event_script.h"

namespace app {

namespace {

// The highest portrait index a monster or boss uses.
constexpr int last_portrait = 62;

engine::game_object& make(engine::scene& s, std::string_view name, engine::game_object* parent,
                          bool shown = true) {
  engine::game_object& object = s.create_object(name, parent);
  object.set_active(shown);
  return object;
}

void make_skeleton(engine::scene& s, std::string_view name, engine::game_object* parent,
                   std::string skeleton) {
  make(s, name, parent, false).add_component<engine::skeleton_animation>(std::move(skeleton));
}

void make_text(engine::scene& s, std::string_view name, engine::game_object* parent) {
  make(s, name, parent).add_component<engine::ui_text>();
}

engine::ui_image& make_image(engine::scene& s, std::string_view name, engine::game_object* parent,
                             std::string sprite) {
  engine::ui_image& image = make(s, name, parent).add_component<engine::ui_image>();
  image.set_sprite(std::move(sprite));
  return image;
}

engine::ui_text& styled_text(engine::scene& s, std::string_view name, engine::game_object* parent,
                             engine::vec3 at, engine::vec2 size, int font_size,
                             engine::text_alignment alignment = engine::text_alignment::middle_center) {
  engine::game_object& object = make(s, name, parent);
  place(object, at, size);
  auto& text = object.add_component<engine::ui_text>();
  text.set_font_size(font_size);
  text.set_alignment(alignment);
  return text;
}

// The bars are images the logic slides sideways (and the fever bar stretches); a mask keeps each inside the
// dark frame behind it, so they show their level by how much of it they fill.
void frame(engine::scene& s, std::string_view name, engine::game_object& parent, engine::vec3 at,
           engine::vec2 size) {
  place(make_image(s, name, &parent, "bar_frame").object(), at, size)
      .get_component<engine::ui_image>()
      ->set_color({0.25f, 0.25f, 0.3f, 1});
}

template <typename T>
T* component_of(const engine::scene& s, std::string_view name) {
  return s.find_component_checked<T>(name);
}

// Objects that other areas build (the hero's combo texts, the command line-up, the autoplay button):
// linked when they are in the scene.
template <typename T>
T* optional_component(const engine::scene& s, std::string_view name) {
  return s.find_component<T>(name);
}

void build_monster_side(engine::scene& s, engine::game_object& ui) {
  engine::game_object& normal = make(s, "monster_set_1_obj", nullptr, false);
  make_skeleton(s, "slime_obj", &normal, "slime");
  make_skeleton(s, "goblin_obj", &normal, "goblin");

  engine::game_object& bosses = make(s, "boss_set_obj", nullptr, false);
  for (const char* name :
       {"boss_1_obj", "boss_2_obj", "boss_3_obj", "boss_4_obj", "boss_king_obj", "boss_devil_obj"}) {
    make_skeleton(s, name, &bosses, "boss");
  }

  // The hero's screen takes this label over and places it by the monster's bar.
  make_text(s, "monster_lv_text", &ui);
  place(make_image(s, "monster_face", &ui, "monster_face_empty").object(), {42, 462, 0}, {36, 36});

  // The boss's command attack: the panel of six arrows (the hero's screen puts them in it) and its time
  // bar comes down over the dimmed command line-up, from above the screen and back. The logic moves the
  // panel between heights 500, 0 and 550 of its holder, which draws it at 1.85 times its units so that
  // both resting heights lie above the screen.
  engine::game_object& view = make(s, "command_attack_view", &ui);
  view.transform().set_local_position({0, -300, -3});
  view.transform().set_local_scale({1.85f, 1.85f, 1});
  engine::game_object& panel = make(s, "command_attack_set_obj", &view, false);
  panel.transform().set_local_position({0, 500, 0});
  place(make_image(s, "command_attack_time_bar", &panel, "command_attack_time_bar").object(), {0, -30, 0},
        {330, 8});

  engine::sprite_renderer& overlay =
      make(s, "bg_black_skill", nullptr).add_component<engine::sprite_renderer>();
  overlay.set_sprite("bg_black_skill");
  overlay.set_color({1, 1, 1, 0});
}

// The bars' holder sits under the top rows at 2.3 times the bars' own units (the logic slides them by
// about 120 units), so the hero's half is the left of the screen and the monster's the right.
constexpr float bars_scale = 2.3f;

void build_bars(engine::scene& s, engine::game_object& ui) {
  engine::game_object& root = make(s, "battle_bars", &ui);
  root.transform().set_local_position({0, 430, 0});
  root.transform().set_local_scale({bars_scale, bars_scale, 1});
  // The frames: each bar's window when full (hero and experience left, monster and its attack timer
  // right, the fever along the bottom).
  frame(s, "hp_bar_player_frame", root, {-70, 0, 0.2f}, {122, 13});
  frame(s, "hp_bar_monster_frame", root, {70, 0, 0.2f}, {122, 13});
  frame(s, "exp_bar_frame", root, {-68, -13, 0.2f}, {119, 7});
  frame(s, "damage_bar_frame", root, {68, -13, 0.2f}, {119, 7});
  frame(s, "fever_bar_frame", root, {0, -23, 0.2f}, {242, 5});
  place(make_image(s, "hp_bar_player_obj", &root, "hp_bar_player").object(), {-70, 0, 0}, {120, 12});
  place(make_image(s, "hp_bar_monster_obj", &root, "hp_bar_monster").object(), {70, 0, 0}, {120, 12});
  place(make_image(s, "exp_bar_obj", &root, "exp_bar").object(), {-68, -13, 0}, {117, 6});
  // Stretched by the fever (its x scale runs 0 to 100).
  place(make_image(s, "fever_bar_obj", &root, "fever_bar").object(), {0, -23, 0}, {2.4f, 4});
  place(make_image(s, "damage_bar_obj", &root, "damage_bar").object(), {68, -13, 0}, {117, 6});
  // Each fill shows only inside its frame, however far the bars slide it.
  for (const auto& [bar, frame_name] :
       {std::pair{"hp_bar_player_obj", "hp_bar_player_frame"},
        std::pair{"hp_bar_monster_obj", "hp_bar_monster_frame"}, std::pair{"exp_bar_obj", "exp_bar_frame"},
        std::pair{"damage_bar_obj", "damage_bar_frame"}, std::pair{"fever_bar_obj", "fever_bar_frame"}}) {
    engine::game_object* fill = s.find_checked(bar);
    const engine::game_object* window = s.find_checked(frame_name);
    if (fill != nullptr && window != nullptr) {
      fill->add_component<engine::rect_mask>(*window);
    }
  }
  const float texts_z = -0.5f;
  styled_text(s, "hp_player_text", &root, {-70, 0, texts_z}, {120, 12}, 8);
  // The monster's health is the hero's screen's caption over the monster's bar.
  make_text(s, "hp_monster_text", &ui);
  styled_text(s, "hp_player_text_p", &root, {-30, 12, texts_z}, {40, 10}, 7,
              engine::text_alignment::middle_right);
  styled_text(s, "hp_monster_text_p", &root, {110, 12, texts_z}, {40, 10}, 7,
              engine::text_alignment::middle_right);
  styled_text(s, "exp_text", &root, {-68, -13, texts_z}, {117, 7}, 6);
  styled_text(s, "lv_text", &root, {-95, 12, texts_z}, {70, 10}, 7, engine::text_alignment::middle_left);
  place(make_image(s, "damage_bar_warning", &root, "damage_bar_warning").object(), {68, -13, -0.2f}, {117, 6})
      .get_component<engine::ui_image>()
      ->set_color({1, 1, 1, 0});
  // A red flash over the whole screen, under the pop-ups.
  place(make_image(s, "bg_alert", &ui, "bg_alert").object(), {0, 0, -1}, {720, 1280})
      .get_component<engine::ui_image>()
      ->set_color({1, 1, 1, 0});
}

void bind_monster(const engine::scene& s, monster_script& m) {
  m.monster_set_1_obj = s.find_checked("monster_set_1_obj");
  m.slime_obj = s.find_checked("slime_obj");
  m.goblin_obj = s.find_checked("goblin_obj");
  m.slime_SkeletonAnimation = component_on<engine::skeleton_animation>(s, m.slime_obj);
  m.goblin_SkeletonAnimation = component_on<engine::skeleton_animation>(s, m.goblin_obj);
  m.boss_set_obj = s.find_checked("boss_set_obj");
  m.boss_1_obj = s.find_checked("boss_1_obj");
  m.boss_2_obj = s.find_checked("boss_2_obj");
  m.boss_3_obj = s.find_checked("boss_3_obj");
  m.boss_4_obj = s.find_checked("boss_4_obj");
  m.boss_king_obj = s.find_checked("boss_king_obj");
  m.boss_devil_obj = s.find_checked("boss_devil_obj");
  m.boss_1_SkeletonAnimation = component_on<engine::skeleton_animation>(s, m.boss_1_obj);
  m.boss_2_SkeletonAnimation = component_on<engine::skeleton_animation>(s, m.boss_2_obj);
  m.boss_3_SkeletonAnimation = component_on<engine::skeleton_animation>(s, m.boss_3_obj);
  m.boss_4_SkeletonAnimation = component_on<engine::skeleton_animation>(s, m.boss_4_obj);
  m.boss_king_SkeletonAnimation = component_on<engine::skeleton_animation>(s, m.boss_king_obj);
  m.boss_devil_SkeletonAnimation = component_on<engine::skeleton_animation>(s, m.boss_devil_obj);
  m.player_obj = s.find_checked("player_spine");
  m.monster_lv_text = component_of<engine::ui_text>(s, "monster_lv_text");
  m.monster_face_Image = component_of<engine::ui_image>(s, "monster_face");
  m.monster_face_sprite_script.assign(1, "monster_face_empty");
  for (int n = 1; n <= last_portrait; ++n) {
    m.monster_face_sprite_script.push_back(built_name("monster_face_", n).str());
  }
  m.command_attack_set_obj = s.find_checked("command_attack_set_obj");
  m.command_attack_time_bar = s.find_checked("command_attack_time_bar");
  m.bg_black_skill_SpriteRenderer = component_of<engine::sprite_renderer>(s, "bg_black_skill");
  m.combo_text_text = component_of<engine::ui_text>(s, "combo_text_text");
  m.combo_3_text_text = component_of<engine::ui_text>(s, "combo_text_3_obj");
  m.AutoPlayButton = optional_component<engine::button>(s, "auto_btn");

  m.event_manager_event_script = component_of<event_script>(s, "event_manager");
  m.player_spine_player_act = component_on<player_act>(s, m.player_obj);
  m.battle_ui = component_of<battle_ui_script>(s, "battle_ui");
  m.effect_manager_effect_script = component_of<effect_script>(s, "effect_manager");
  m.game_manager_obj_game_manager = component_of<game_manager>(s, "game_manager");
  m.sound = component_of<sound_script>(s, "sound_manager");
}

void bind_bars(const engine::scene& s, battle_ui_script& b) {
  b.hp_bar_player_obj = s.find_checked("hp_bar_player_obj");
  b.hp_bar_monster_obj = s.find_checked("hp_bar_monster_obj");
  b.exp_bar_obj = s.find_checked("exp_bar_obj");
  b.fever_bar_obj = s.find_checked("fever_bar_obj");
  b.damage_bar_obj = s.find_checked("damage_bar_obj");
  b.hp_player_text_Text = component_of<engine::ui_text>(s, "hp_player_text");
  b.hp_monster_text_Text = component_of<engine::ui_text>(s, "hp_monster_text");
  b.hp_player_text_p_Text = component_of<engine::ui_text>(s, "hp_player_text_p");
  b.hp_monster_text_p_Text = component_of<engine::ui_text>(s, "hp_monster_text_p");
  b.exp_text_Text = component_of<engine::ui_text>(s, "exp_text");
  b.lv_text_Text = component_of<engine::ui_text>(s, "lv_text");
  b.damage_bar_warning_Image = component_of<engine::ui_image>(s, "damage_bar_warning");
  b.bg_alert_Image = component_of<engine::ui_image>(s, "bg_alert");
  b.bg_black_skill_SpriteRenderer = component_of<engine::sprite_renderer>(s, "bg_black_skill");

  // The command line-up: icons "command_<row>_<n>", holders "command_set_<row>[_<n>]_obj".
  for (int i = 0; i < battle_ui_script::command_icons_per_row; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    b.command_1_Image[slot] = optional_component<engine::ui_image>(s, built_name("command_1_", i + 1));
    b.command_2_Image[slot] = optional_component<engine::ui_image>(s, built_name("command_2_", i + 1));
    b.command_2_CircleCollider2D[slot] =
        optional_component<engine::circle_collider_2d>(s, built_name("command_2_", i + 1));
    b.command_set_1_n_obj[slot] = s.find(built_name("command_set_1_", i + 1, "_obj"));
    b.command_set_2_n_obj[slot] = s.find(built_name("command_set_2_", i + 1, "_obj"));
  }
  b.command_set_1_obj = s.find("command_set_1_obj");
  b.command_set_2_obj = s.find("command_set_2_obj");
  b.command_1_1_sprite_script = {"command_off", "command_on", "command_either"};
  b.command_2_1_sprite_script = b.command_1_1_sprite_script;

  b.manager = component_of<game_manager>(s, "game_manager");
  b.monster = component_of<monster_script>(s, "monster");
  b.player = component_of<player_act>(s, "player_spine");
  b.sword = component_of<sword_script>(s, "sword_manager");
  b.effect = component_of<effect_script>(s, "effect_manager");
  b.sound = component_of<sound_script>(s, "sound_manager");
  b.home_ui = component_of<home_ui_script>(s, "bg_home");
  b.damage = component_of<damage_num_script>(s, "damage_manager");
}

}  // namespace

void build_monsters_objects(engine::scene& s) {
  // Their own canvas: images and texts drawn in world units would sit at the world's origin, behind the
  // background's front layer.
  engine::game_object& ui = s.create_object("monster_canvas");
  ui.add_component<engine::canvas>();
  build_monster_side(s, ui);
  build_bars(s, ui);
}

void bind_monsters_links(const engine::scene& s) {
  if (auto* m = component_of<monster_script>(s, "monster")) {
    bind_monster(s, *m);
  }
  if (auto* b = component_of<battle_ui_script>(s, "battle_ui")) {
    bind_bars(s, *b);
  }
}

}  // namespace app
