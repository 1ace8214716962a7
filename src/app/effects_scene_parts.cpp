/*
 * Makes the objects for the fight's damage numbers, flashes, particle bursts and banners, and ties
 * them to the damage and effect managers. The numbers, the hit and command flashes, the emitters
 * and the sword flashes are stored in the managers while they are built. The other effects, the
 * lists of sprite frames and the links to the rest of the scene are filled in by name in the bind
 * pass. So the managers must be in the scene before the build pass, and the bind pass comes after
 * it.
 */
#include "app/effects_scene_parts.h"

#include "app/scene_nodes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "actors/npc_script.h"
#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/audio_source.h"
#include "engine/canvas.h"
#include "engine/logger.h"
#include "engine/particle_system.h"
#include "engine/rect_size.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/summon_script.h"

namespace app {

namespace {

// Lower z is nearer the viewer here, so the white overlay lies in front of the other effects.
constexpr float overlay_z = -30;
constexpr float effect_z = -20;
constexpr float burst_seconds = 0.5;

// Counting starts at 0: the prefix red_effect with a count of 4 gives red_effect_0 to
// red_effect_3, in that order.
std::vector<std::string> frames(const std::string& prefix, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    names.push_back(prefix + "_" + std::to_string(i));
  }
  return names;
}

std::string numbered(std::string_view prefix, int n, std::string_view suffix) {
  return std::string(prefix) + std::to_string(n) + std::string(suffix);
}

engine::sprite_renderer& sprite_object(engine::scene& s, std::string_view name, std::string sprite,
                                       engine::color c, engine::vec2 size, float z = effect_z) {
  engine::game_object& object = s.create_object(name);
  object.transform().set_local_z(z);
  auto& renderer = object.add_component<engine::sprite_renderer>();
  renderer.set_sprite(std::move(sprite));
  renderer.set_color(c);
  renderer.set_size(size);
  return renderer;
}

engine::particle_system* emitter_object(engine::scene& s, std::string_view name, double seconds) {
  engine::game_object& object = s.create_object(name);
  object.transform().set_local_z(effect_z);
  return &object.add_component<engine::particle_system>(seconds);
}

// Makes one number and returns pointers to its object, text and body, which are good only while
// that object lives. At size 40 the box is 240 by 60.
damage_num_script::damage_number number_object(engine::scene& s, engine::game_object& canvas,
                                               std::string_view name, engine::color c, int size) {
  engine::game_object& object = s.create_object(name, &canvas);
  // Wide enough for a short amount ("12.3M") at its size.
  object.add_component<engine::rect_size>(
      engine::vec2{static_cast<float>(size) * 6, static_cast<float>(size) * 1.5f});
  auto& text = object.add_component<engine::ui_text>();
  text.set_color(c);
  text.set_font_size(size);
  text.set_alignment(engine::text_alignment::middle_center);
  auto& body = object.add_component<engine::rigid_body_2d>(s.runtime().physics());
  // Without gravity or rotation the number stays upright and moves only when something sets it
  // moving.
  body.set_gravity_scale(0);
  body.set_freeze_rotation(true);
  return {&object, &text, &body};
}

engine::ui_image* image_object(engine::scene& s, engine::game_object& canvas, std::string_view name,
                               std::string sprite, engine::vec3 place) {
  engine::game_object& object = s.create_object(name, &canvas);
  object.transform().set_local_position(place);
  auto& image = object.add_component<engine::ui_image>();
  image.set_sprite(std::move(sprite));
  return &image;
}

// A link into this area's own objects: a missing one is a build fault and logged as an error.
template <typename T>
T* own(const engine::scene& s, std::string_view name) {
  return s.find_component_checked<T>(name);
}

// A link to an object another area builds; until it exists the effects stand at x 0 or skip it.
engine::game_object* neighbour(const engine::scene& s, std::string_view name) {
  engine::game_object* object = s.find(name);
  if (object == nullptr) {
    engine::logger::warning("effects: no object " + std::string(name) + " in scene " + s.name() + " yet");
  }
  return object;
}

// The numbers and flashes, linked to the damage manager as they are made (when the scene has one).
void build_numbers(engine::scene& s, damage_num_script* dm) {
  engine::game_object& canvas = s.create_object("damage_num_canvas");
  canvas.add_component<engine::canvas>();
  // The objects are made even without a manager; only the storing is skipped. The member pointer
  // is deduced, so one lambda serves fields of different types.
  const auto link = [dm](auto damage_num_script::*member, const auto& value) {
    if (dm != nullptr) {
      dm->*member = value;
    }
  };
  // Here k counts from 1, as the object names do, and the array from 0, so damage_num_1_obj lands
  // in slot 0.
  const auto link_at = [dm](auto damage_num_script::*member, int k, const auto& value) {
    if (dm != nullptr) {
      (dm->*member)[static_cast<std::size_t>(k - 1)] = value;
    }
  };
  for (int k = 1; k <= damage_num_script::hero_numbers; ++k) {
    link_at(&damage_num_script::damage_num, k,
            number_object(s, canvas, built_name("damage_num_", k, "_obj"), {1, 0.89f, 0.2f, 1}, 40));
  }
  link(&damage_num_script::damage_num_player,
       number_object(s, canvas, "damage_num_player_obj", {1, 0.25f, 0.25f, 1}, 36));
  for (int n = 1; n <= damage_num_script::friends; ++n) {
    link_at(&damage_num_script::damage_num_friend, n,
            number_object(s, canvas, built_name("damage_num_friend_", n, "_obj"), {0.9f, 0.9f, 1, 1}, 32));
  }
  link(&damage_num_script::damage_num_summon_number,
       number_object(s, canvas, "damage_num_summon_obj", {0.8f, 0.6f, 1, 1}, 34));
  link(&damage_num_script::damage_num_pet_dragon,
       number_object(s, canvas, "damage_num_pet_dragon_obj", {1, 0.6f, 0.2f, 1}, 34));
  link(&damage_num_script::heal_num, number_object(s, canvas, "heal_num_obj", {0.3f, 1, 0.4f, 1}, 36));

  // Hit flashes over the monster, command flashes over the command bar.
  for (int k = 1; k <= damage_num_script::hit_effects; ++k) {
    // The flashes are staggered so that they do not cover each other: k 1 stands at (175, -40), k
    // 2 at (150, 0) and k 3 at (175, 40).
    link_at(&damage_num_script::hit_effect_Image, k,
            image_object(s, canvas, built_name("hit_effect_", k, "_obj"), "hit_effect_0",
                         {150.0f + 25.0f * static_cast<float>(k % 2), 40.0f * static_cast<float>(k - 2), 0}));
  }
  for (int k = 1; k <= damage_num_script::command_effects; ++k) {
    // One row with steps of 74: k 1 is at x -148, k 2 at -74 and k 3 at 0.
    link_at(&damage_num_script::command_effect_Image, k,
            image_object(s, canvas, built_name("command_effect_", k, "_obj"), "command_effect_0",
                         {-148.0f + 74.0f * static_cast<float>(k - 1), -420, 0}));
  }
}

// The effects, their emitters and sword flashes linked to the effect manager as they are made.
void build_effects(engine::scene& s, effect_script* manager) {
  // With alpha 0 an effect is active but unseen until its colour is changed. The red flash does
  // the same with its own colour, while the lightning is opaque and switched off, so showing it
  // takes set_active.
  const engine::color clear{1, 1, 1, 0};
  sprite_object(s, "bg_white_obj", "bg_white", clear, {800, 1400}, overlay_z);
  sprite_object(s, "red_effect_obj", "red_effect_0", {1, 0, 0, 0}, {300, 300});
  for (const char* banner : {"level_up_spine_obj", "boss_spine_obj"}) {
    engine::game_object& object = s.create_object(banner);
    object.transform().set_local_z(effect_z);
    // The string_view makes this compare characters; two bare char pointers would compare
    // addresses.
    object.add_component<engine::skeleton_animation>(
        banner == std::string_view("boss_spine_obj") ? "boss" : "level_up");
  }
  sprite_object(s, "level_up_effect_obj", "level_up_effect_0", clear, {200, 300});
  sprite_object(s, "fever_effect_obj", "fever_effect_0", clear, {400, 400});
  sprite_object(s, "lightning_effect_obj", "lightning_effect_0", {1, 1, 1, 1}, {200, 600})
      .object()
      .set_active(false);
  sprite_object(s, "pet_3_effect_obj", "pet_3_effect_0", clear, {250, 250});
  sprite_object(s, "bomb_effect_obj", "bomb_effect_0", clear, {100, 100});

  std::array<engine::particle_system*, 5> blood{};
  for (int n = 1; n <= 5; ++n) {
    blood[static_cast<std::size_t>(n - 1)] =
        emitter_object(s, built_name("FX_blood_", n, "_obj"), burst_seconds);
  }
  // The emitters are told apart by position further down: 0 and 1 go to FX_blood_1_group, 2 to 4
  // to FX_blood_nomal, 5 to FX_blood_aron, 6 and 7 to the two player fields and 8 to
  // FX_command_failed. Reordering the names would swap effects without any error, and a tenth name
  // needs a larger array, as the index is not checked.
  std::array<engine::particle_system*, 9> bursts{};
  std::size_t burst = 0;
  for (const char* name : {"FX_blood_1_1_obj", "FX_blood_1_2_obj", "FX_blood_nomal_obj",
                           "FX_blood_nomal_2_obj", "FX_blood_nomal_3_obj", "FX_blood_aron_obj",
                           "FX_blood_player_1_obj", "FX_blood_player_2_obj", "FX_command_failed_obj"}) {
    bursts[burst++] = emitter_object(s, name, burst_seconds);
  }
  engine::particle_system* const item_get = emitter_object(s, "FX_item_get_obj", 1.0);
  if (manager != nullptr) {
    effect_script& fx = *manager;
    fx.FX_blood = blood;
    fx.FX_blood_1_group = {bursts[0], bursts[1]};
    fx.FX_blood_nomal = {bursts[2], bursts[3], bursts[4]};
    fx.FX_blood_aron = bursts[5];
    fx.FX_blood_player_1 = bursts[6];
    fx.FX_blood_player_2 = bursts[7];
    fx.FX_command_failed = bursts[8];
    fx.FX_item_get = item_get;
  }

  for (int style = 1; style <= effect_script::sword_styles; ++style) {
    // Each slot of a style has its own object but starts on the same picture: style 2, slot 3 is
    // sword_effect_2_3_obj with sprite sword_effect_2_0, stored at [1][2].
    for (int slot = 1; slot <= effect_script::sword_slots; ++slot) {
      engine::sprite_renderer& flash =
          sprite_object(s, built_name("sword_effect_", style, "_", slot, "_obj"),
                        numbered("sword_effect_", style, "_0"), clear, {260, 260});
      if (manager != nullptr) {
        manager->sword_effect[static_cast<std::size_t>(style - 1)][static_cast<std::size_t>(slot - 1)] = {
            &flash.object(), &flash};
      }
    }
  }

  engine::game_object& canvas = s.create_object("effect_canvas");
  canvas.add_component<engine::canvas>();
  engine::game_object& banner = s.create_object("fever_text_obj", &canvas);
  // Waits off the left edge until a fever slides it in.
  banner.transform().set_local_position({-700, 300, 0});
  // At x -700 a width of 600 puts the banner's right edge at -400, level with the left edge of the
  // 800 wide white overlay; a wider banner has to wait further out.
  banner.add_component<engine::rect_size>(engine::vec2{600, 110});
  banner.add_component<engine::ui_image>().set_sprite("fever_banner");
  engine::game_object& text = s.create_object("fever_text", &banner);
  text.transform().set_local_z(-0.1f);
  text.add_component<engine::rect_size>(engine::vec2{300, 70});
  text.add_component<engine::ui_image>().set_sprite("fever_text");
}

// Objects are stored first and their components then read from the same fields, so each such pair
// must stay in this order. The camera, friend_4_obj and npc_boss_fire_obj go through neighbour,
// which only warns, so these fields may stay null.
void bind_effect_manager(const engine::scene& s, effect_script& fx) {
  fx.player_obj = s.find_checked("player_spine");
  fx.player_spine_ani =
      fx.player_obj != nullptr ? fx.player_obj->get_component<engine::skeleton_animation>() : nullptr;
  fx.camera_obj = neighbour(s, "camera_obj");
  fx.npc_npc_script = own<npc_script>(s, "npc_manager");
  fx.battle_ui = own<battle_ui_script>(s, "battle_ui");
  fx.friend_4_obj = neighbour(s, "friend_4_obj");
  fx.npc_boss_fire_obj = neighbour(s, "npc_boss_fire_obj");

  fx.bg_white_obj = s.find_checked("bg_white_obj");
  fx.bg_white_SpriteRenderer = component_on<engine::sprite_renderer>(s, fx.bg_white_obj);
  fx.red_SpriteRenderer = own<engine::sprite_renderer>(s, "red_effect_obj");
  // The count has to match the sprites that exist under this prefix, since nothing here checks it;
  // the same holds for the lists below.
  fx.red_sprite_script = frames("red_effect", 4);
  fx.level_up_spine_obj = s.find_checked("level_up_spine_obj");
  fx.level_up_spine = component_on<engine::skeleton_animation>(s, fx.level_up_spine_obj);
  fx.boss_spine_obj = s.find_checked("boss_spine_obj");
  fx.boss_spine = component_on<engine::skeleton_animation>(s, fx.boss_spine_obj);

  fx.level_up_effect_obj = s.find_checked("level_up_effect_obj");
  fx.level_up_SpriteRenderer = component_on<engine::sprite_renderer>(s, fx.level_up_effect_obj);
  fx.level_up_sprite_script = frames("level_up_effect", 8);
  fx.fever_effect_obj = s.find_checked("fever_effect_obj");
  fx.fever_effect_SpriteRenderer = component_on<engine::sprite_renderer>(s, fx.fever_effect_obj);
  fx.fever_effect_sprite_script = frames("fever_effect", 8);
  fx.lightning_effect_obj = s.find_checked("lightning_effect_obj");
  fx.lightning_effect_SpriteRenderer = component_on<engine::sprite_renderer>(s, fx.lightning_effect_obj);
  fx.lightning_effect_sprite_script = frames("lightning_effect", 8);
  fx.pet_3_effect_obj = s.find_checked("pet_3_effect_obj");
  fx.pet_3_effect_SpriteRenderer = component_on<engine::sprite_renderer>(s, fx.pet_3_effect_obj);
  fx.pet_3_effect_sprite_script = frames("pet_3_effect", 8);
  fx.bomb_effect_obj = s.find_checked("bomb_effect_obj");
  fx.bomb_effect_SpriteRenderer = component_on<engine::sprite_renderer>(s, fx.bomb_effect_obj);
  fx.bomb_effect_sprite_script = frames("bomb_effect", 6);

  fx.fever_text_obj = s.find_checked("fever_text_obj");
  fx.fever_text = s.find_checked("fever_text");

  // The emitters and sword flashes were linked as they were made.
  for (int style = 1; style <= effect_script::sword_styles; ++style) {
    // Style 4 has 8 frames, sword_effect_4_0 to sword_effect_4_7; the other styles have 5, ending
    // in _4.
    fx.sword_effect_sprite_script[static_cast<std::size_t>(style - 1)] =
        frames(numbered("sword_effect_", style, ""), style == 4 ? 8 : 5);
  }
}

// Only pointers are stored here, so it does not matter whether the effect manager it links to has
// been bound yet.
void bind_damage_manager(const engine::scene& s, damage_num_script& dm) {
  dm.manager = own<game_manager>(s, "game_manager");
  dm.battle_ui = own<battle_ui_script>(s, "battle_ui");
  dm.player_obj = s.find_checked("player_spine");
  dm.player = component_on<player_act>(s, dm.player_obj);
  dm.monster = own<monster_script>(s, "monster");
  dm.summon = own<summon_script>(s, "summon_manager");
  dm.effect = own<effect_script>(s, "effect_manager");
  dm.camera_obj = neighbour(s, "camera_obj");

  // The numbers and flashes were linked as they were made.
  dm.hit_effect_sprite_script = frames("hit_effect", damage_num_script::hit_effects);
  // The constant that sets how many flash objects are made also sets the number of frames, here
  // and for the hit flashes, so changing it changes both.
  dm.command_effect_sprite_script = frames("command_effect", damage_num_script::command_effects);
}

}  // namespace

// A manager added after this call would still get its named links from bind_effects_links, but its
// numbers, emitters and sword flashes would stay unset, as that pass does not store them.
void build_effects_objects(engine::scene& s) {
  // Null in a scene without the managers; their binders log what is missing.
  build_numbers(s, s.find_component<damage_num_script>("damage_manager"));
  build_effects(s, s.find_component<effect_script>("effect_manager"));
  // The audio source goes on the manager's own object, where bind_effects_links looks for it under
  // the same name.
  if (engine::game_object* sound = s.find_checked("sound_manager")) {
    sound->add_component<engine::audio_source>();
  }
}

// Each manager is bound on its own, so when one is missing the others still get their links.
void bind_effects_links(const engine::scene& s) {
  if (auto* fx = own<effect_script>(s, "effect_manager")) {
    bind_effect_manager(s, *fx);
  }
  if (auto* dm = own<damage_num_script>(s, "damage_manager")) {
    bind_damage_manager(s, *dm);
  }
  if (auto* sound = own<sound_script>(s, "sound_manager")) {
    sound->sound_manager_AudioSource = own<engine::audio_source>(s, "sound_manager");
  }
}

}  // namespace app
