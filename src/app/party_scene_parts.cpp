/*
 * Adds the companion-related objects to the play scene and then hands them to the hero, in two
 * passes. The build pass hangs new nodes on objects that must already exist: the battle canvas,
 * the hero's figure and the summon's holder. The bind pass looks the nodes up again by name and
 * stores the pointers in player_act, so a name changed in one pass has to change in the other.
 * Building must come first, since the bind pass creates nothing.
 */
#include "app/party_scene_parts.h"

#include <array>
#include <string>
#include <string_view>

#include "app/scene_nodes.h"
#include "battle/figure_registry.h"
#include "battle/player_act.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace app {

namespace {

constexpr std::array<std::string_view, player_act::summon_rig_count> rig_names{
    "summon_wolf_obj", "summon_golem_obj", "summon_orger_obj", "summon_ares_obj"};
// Parallel to rig_names: entry n is the skeleton put on the object named by entry n, and the same
// n becomes the hero's rig index. Reorder both arrays together.
constexpr std::array<std::string_view, player_act::summon_rig_count> rig_skeletons{
    "summon_wolf", "summon_golem", "summon_orger", "summon_ares"};
constexpr int heal_sparkle_frames = 10;
// Has to match the scale of the hero's figure, because the sparkle is shrunk by it to cancel what
// it inherits: 160 units x 1/175 x 175 = 160.
constexpr float hero_scale = 175;

engine::ui_text& ui_label(engine::scene& s, std::string_view name, engine::game_object* parent,
                          engine::vec3 at, engine::vec2 size) {
  return node(s, name, parent, at, size).add_component<engine::ui_text>();
}

// A pet's skill button: the button picture, the cover over it, the countdown on it and, across its foot,
// the percentage label. Shown by the hero once the pet is owned. The two stand in the lower corners of the
// field, above the Village and Auto buttons.
constexpr float pet_button_y = -150;
constexpr float pet_button_size = 100;

// The cover and the countdown are children of the button and vanish with it. The percentage label
// hangs on the canvas instead, so it starts hidden separately and has to be shown separately.
// Smaller z lies in front: picture 0, cover -0.1, countdown -0.2, label -0.3.
void pet_skill_button(engine::scene& s, engine::game_object& ui, std::string_view pet, std::string_view label,
                      std::string_view count, float x, player_act* hero, std::string_view operation,
                      void (player_act::*skill)()) {
  constexpr engine::vec2 size{pet_button_size, pet_button_size};
  engine::game_object& button = node(s, std::string(pet), &ui, {x, pet_button_y, 0}, size, false);
  button.add_component<engine::ui_image>().set_sprite(std::string(pet) + "_cool");
  engine::button& b = button.add_component<engine::button>();
  // Without a hero the button is still built, but pressing it does nothing. The listener keeps the
  // bare pointer, so the hero must live as long as the button.
  if (hero != nullptr) {
    b.add_listener(std::string(operation), [hero, skill] { (hero->*skill)(); });
  }
  engine::game_object& cover = node(s, std::string(pet) + "_Image_top", &button, {0, 0, -0.1f}, size);
  cover.add_component<engine::ui_image>().set_sprite("pet_cover_cool");
  // The countdown fills the button above the percentage.
  engine::ui_text& countdown =
      ui_label(s, std::string(count), &button, {0, 16, -0.2f}, {pet_button_size, 64});
  countdown.set_font_size(40);
  countdown.set_alignment(engine::text_alignment::middle_center);

  // The label spans y -198 to -168 on the canvas; the countdown, centred at -134 and 64 high, ends
  // at -166, so the two stay 2 units apart.
  engine::game_object& per =
      node(s, std::string(label), &ui, {x, pet_button_y - 33, -0.3f}, {pet_button_size - 4, 30}, false);
  engine::ui_text& text = per.add_component<engine::ui_text>();
  text.set_alignment(engine::text_alignment::middle_center);
  text.set_best_fit(true);
  text.set_best_fit_max_size(25);
}

}  // namespace

// Each of the three blocks depends on its own parent: if one is missing, that block is skipped and
// the others are still built.
void build_party_objects(engine::scene& s) {
  engine::game_object* ui = s.find_checked("battle_canvas");
  if (ui != nullptr) {
    auto* hero = s.find_behaviour<player_act>();
    pet_skill_button(s, *ui, "pet_heal_obj", "heal_per_obj", "pet_1_count_text", -290, hero, "skill_heal",
                     &player_act::skill_heal);
    pet_skill_button(s, *ui, "pet_magic_obj", "magic_per_obj", "pet_2_count_text", 290, hero, "skill_attack",
                     &player_act::skill_attack);
    ui_label(s, "combo_text_chk_text", ui, {0, 250, 0}, {400, 60}).set_font_size(36);
  }

  // The sparkle sits on the hero, drawn at its own size over his figure.
  if (engine::game_object* hero = s.find_checked("player_spine")) {
    engine::game_object& sparkle = s.create_object("heal_effect", hero);
    // The offset is in the hero's scaled units: 0.6 x 175 puts the sparkle 105 units above his
    // origin.
    sparkle.transform().set_local_position({0, 0.6f, -0.1f});
    sparkle.transform().set_local_scale({1 / hero_scale, 1 / hero_scale, 1});
    auto& renderer = sparkle.add_component<engine::sprite_renderer>();
    renderer.set_sprite("heal_effect_0");
    renderer.set_size({160, 160});
    // Alpha 0 keeps the sparkle unseen at first, whereas the rigs below are hidden by being
    // deactivated.
    renderer.set_color({1, 1, 1, 0});
  }

  if (engine::game_object* summon = s.find_checked("summon_obj")) {
    // The rigs get no position of their own, so they all stand where this holder is put.
    summon->transform().set_local_position({-1000, -6, -8.75f});
    for (std::size_t n = 0; n < rig_names.size(); ++n) {
      engine::game_object& rig = s.create_object(rig_names[n], summon);
      rig.add_component<engine::skeleton_animation>(std::string(rig_skeletons[n]));
      rig.set_active(false);
    }
  }
}

// Without the hero nothing can be bound, so it logs and leaves before touching any link. Any other
// failed lookup leaves just its own link null, and binding goes on.
void bind_party_links(const engine::scene& s) {
  engine::game_object* hero_object = figure_registry::find(s, "player_obj");
  player_act* hero = hero_object != nullptr ? hero_object->get_component<player_act>() : nullptr;
  if (hero == nullptr) {
    engine::logger::error("scene " + s.name() + ": the party has no hero to follow");
    return;
  }
  const auto text_of = [&s](std::string_view name) {
    return s.find_component_checked<engine::ui_text>(name);
  };
  const auto image_of = [&s](std::string_view name) {
    return s.find_component_checked<engine::ui_image>(name);
  };

  // The battle drives the one figure of each companion that the story and the actor manager drive too.
  for (std::size_t n = 0; n < player_act::friend_count; ++n) {
    // Scene names count from 1 and the arrays from 0: n = 0 binds npc_friend_1_obj and
    // friend_1_skeleton_ani.
    hero->friend_obj[n] = figure_registry::find(s, built_name("npc_friend_", n + 1, "_obj"));
    hero->friend_ani[n] = figure_registry::skeleton(s, built_name("friend_", n + 1, "_skeleton_ani"));
  }

  hero->pet_heal_obj = s.find_checked("pet_heal_obj");
  hero->pet_magic_obj = s.find_checked("pet_magic_obj");
  hero->heal_per_obj = s.find_checked("heal_per_obj");
  hero->magic_per_obj = s.find_checked("magic_per_obj");
  // Same node as pet_heal_obj above: one link reaches the object, the other its picture. The
  // percentage labels are bound twice in the same way.
  hero->pet_heal_Image = image_of("pet_heal_obj");
  hero->pet_magic_Image = image_of("pet_magic_obj");
  // Order matters: cool before ready, the plain pair before the up pair. Entry 0 is the picture
  // pet_skill_button already set.
  hero->pet_heal_sprite_script = {"pet_heal_obj_cool", "pet_heal_obj_ready", "pet_heal_obj_up_cool",
                                  "pet_heal_obj_up_ready"};
  hero->pet_magic_sprite_script = {"pet_magic_obj_cool", "pet_magic_obj_ready", "pet_magic_obj_up_cool",
                                   "pet_magic_obj_up_ready"};
  hero->pet_heal_Image_top = image_of("pet_heal_obj_Image_top");
  hero->pet_magic_Image_top = image_of("pet_magic_obj_Image_top");
  hero->pet_heal_sprite_script_top = {"pet_cover_cool", "pet_cover_ready"};
  hero->pet_magic_sprite_script_top = {"pet_cover_cool", "pet_cover_ready"};
  hero->pet_1_count_text = text_of("pet_1_count_text");
  hero->pet_2_count_text = text_of("pet_2_count_text");
  hero->heal_per = text_of("heal_per_obj");
  hero->magic_per = text_of("magic_per_obj");
  hero->heal_effect_SpriteRenderer = s.find_component_checked<engine::sprite_renderer>("heal_effect");
  // Emptied first so that binding again leaves 10 frames, heal_effect_0 to heal_effect_9, and not
  // 20.
  hero->heal_effect_sprite_script.clear();
  for (int n = 0; n < heal_sparkle_frames; ++n) {
    hero->heal_effect_sprite_script.push_back(built_name("heal_effect_", n).str());
  }
  for (std::size_t n = 0; n < rig_names.size(); ++n) {
    hero->summon_rig_obj[n] = s.find_checked(rig_names[n]);
    hero->summon_rig_ani[n] = s.find_component_checked<engine::skeleton_animation>(rig_names[n]);
  }
  // Only the last of these three texts is made by build_party_objects; the other two must have
  // been created elsewhere before this runs.
  hero->combo_text_2_text = text_of("combo_text_2_obj");
  hero->combo_text_3_text = text_of("combo_text_3_obj");
  hero->combo_text_chk_text = text_of("combo_text_chk_text");
}

}  // namespace app
