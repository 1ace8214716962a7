/*
 * Creates the actor figures of the play scene from a constant table, then hands the actor manager
 * its links to them. Building comes first, because binding looks figures up by name and stores
 * what it finds. Some of the links, such as the hero, the companions and the pets, are to figures
 * that the table does not hold, so those must exist before binding too. Binding ends with a check
 * that logs each actor left without a figure but does not stop the scene.
 */
#include "app/actors_scene_parts.h"

#include <cmath>
#include <string>
#include <string_view>

#include "actors/npc_script.h"
#include "battle/figure_registry.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"

namespace app {

namespace {

// The ground the hero stands on.
constexpr float ground_y = -6;

// One table row per figure. name becomes the object's name in the scene, so a change to it has to
// be matched wherever the figure is looked up. An empty skin leaves the skeleton's skin unset.
struct figure {
  std::string_view name;
  std::string_view skeleton;
  // Must not be 0, since the child's scale is worked out as 1 divided by its magnitude.
  float scale_x;  // the size with the art's facing at the start
  float x;
  float z;
  bool shown;
  std::string_view skin;
};

// Townspeople stand in the town at their homes; the story's actors wait off stage, hidden.
constexpr figure figures[] = {
    {"npc_blacksmith_obj", "blacksmith", -175, -350, -8.7f, false, "blacksmith_1"},
    {"npc_blacksmith_event_obj", "blacksmith", -175, -350, -5.7f, false, "blacksmith_1"},
    {"npc_cloth_obj", "cloth", -175, -800, -8.7f, false, {}},
    {"soldier_1_obj", "soldier", -175, 1100, -8.7f, false, {}},
    {"soldier_2_obj", "soldier", -175, 1530, -8.68f, false, {}},
    {"soldier_3_obj", "soldier", -175, 600, -8.66f, false, {}},
    {"npc_shop_obj", "shop", -175, 600, -8.7f, false, {}},
    {"npc_boss_king_obj", "boss_king", 410, 1500, -8.79f, false, {}},
    {"npc_people_1_obj", "people", -175, -900, -8.68f, false, "extra_1"},
    {"npc_people_2_obj", "people", -175, -550, -8.68f, false, "extra_2"},
    {"npc_people_3_obj", "people", -175, 700, -8.68f, false, "extra_3"},
    {"npc_people_treasure_obj", "people_treasure", -175, 1500, -5.7f, false, {}},
    {"npc_orc_obj", "orc", -135, 1500, -8.81f, false, {}},
    {"npc_lilith_obj", "lilith", 470, 1500, -8.79f, false, {}},
    {"npc_mammon_obj", "mammon", 470, 1500, -8.79f, false, {}},
    {"npc_ares_obj", "ares", 470, 1500, -8.79f, false, {}},
    {"npc_wolf_obj", "wolf", 500, 1500, -8.79f, false, {}},
    {"npc_ent_obj", "ent", 500, 1500, -8.79f, false, {}},
    {"npc_people_ares_obj", "people_ares", -210, 1500, -7, false, {}},
    {"dark_shop_obj", "dark_shop", -175, 1870, -8.68f, false, {}},
    {"npc_boss_fire_obj", "boss_fire", 400, 1500, -8.79f, false, {}},
};

}  // namespace

void build_actors_objects(engine::scene& s) {
  for (const figure& f : figures) {
    // This reference is used again after the child has been created, so create_object must not
    // move objects it made earlier.
    engine::game_object& object = s.create_object(f.name);
    const float size = std::fabs(f.scale_x);
    object.transform().set_local_position({f.x, ground_y, f.z});
    // The sign goes on x alone: -175 gives a scale of (-175, 175, 1), which mirrors the art
    // sideways and keeps it upright.
    object.transform().set_local_scale({f.scale_x, size, 1});
    // The skeleton sits on a child drawn at unit size under the scaled owner, as the party's figures do.
    engine::game_object& drawn = s.create_object(std::string(f.name) + "_figure", &object);
    // Cancels the owner's size but not its sign. For -175 the combined x is -175 / 175 = -1 and y
    // is 1, so a later flip of the owner's x scale still turns the drawing.
    drawn.transform().set_local_scale({1 / size, 1 / size, 1});
    auto& ani = drawn.add_component<engine::skeleton_animation>(std::string(f.skeleton));
    ani.set_alpha(1);
    ani.set_color({1, 1, 1, 1});
    if (!f.skin.empty()) {
      ani.set_skin(std::string(f.skin));
    }
    ani.set_animation(0, "idle", true);
    // Comes last, when the child, its skin and its looping idle are set. The table has shown as
    // false throughout, so these figures start inactive until something shows them.
    object.set_active(f.shown);
  }
}

void bind_actors_links(const engine::scene& s) {
  auto* npc = s.find_component_checked<npc_script>("npc_manager");
  // Without a manager there is nothing to bind, and the check at the end is skipped as well.
  if (npc == nullptr) {
    return;
  }
  // Both lookups go through the figure registry with its own names. The ..._skeleton_ani names are
  // not objects built above, where the child of npc_orc_obj is called npc_orc_obj_figure.
  const auto obj = [&s](std::string_view name) { return figure_registry::find(s, name); };
  const auto ani = [&s](std::string_view name) { return figure_registry::skeleton(s, name); };

  npc->player_obj = obj("player_obj");
  npc->npc_blacksmith_obj = obj("npc_blacksmith_obj");
  npc->npc_blacksmith_skeleton_ani = ani("npc_blacksmith_skeleton_ani");
  npc->npc_blacksmith_event_obj = obj("npc_blacksmith_event_obj");
  npc->npc_blacksmith_event_skeleton_ani = ani("npc_blacksmith_event_skeleton_ani");
  npc->npc_cloth_obj = obj("npc_cloth_obj");
  npc->npc_cloth_skeleton_ani = ani("npc_cloth_skeleton_ani");
  npc->soldier_1_obj = obj("soldier_1_obj");
  npc->soldier_1_skeleton_ani = ani("soldier_1_skeleton_ani");
  npc->soldier_2_obj = obj("soldier_2_obj");
  npc->soldier_3_skeleton_ani = ani("soldier_3_skeleton_ani");
  npc->soldier_3_obj = obj("soldier_3_obj");
  npc->npc_shop_obj = obj("npc_shop_obj");
  npc->npc_shop_skeleton_ani = ani("npc_shop_skeleton_ani");
  // Slots count from 0 and names from 1, so slot 0 takes npc_friend_1_obj. The array's size sets
  // how many are looked up.
  for (std::size_t n = 0; n < npc->npc_friend_obj.size(); ++n) {
    const std::string slot = "npc_friend_" + std::to_string(n + 1);
    npc->npc_friend_obj[n] = obj(slot + "_obj");
    npc->npc_friend_skeleton_ani[n] = ani(slot + "_skeleton_ani");
  }
  npc->npc_boss_king_obj = obj("npc_boss_king_obj");
  npc->npc_boss_king_skeleton_ani = ani("npc_boss_king_skeleton_ani");
  // The table above supplies npc_people_1_obj to npc_people_3_obj, which go to slots 0 to 2.
  for (std::size_t n = 0; n < npc->npc_people_obj.size(); ++n) {
    const std::string slot = "npc_people_" + std::to_string(n + 1);
    npc->npc_people_obj[n] = obj(slot + "_obj");
    npc->npc_people_skeleton_ani[n] = ani(slot + "_skeleton_ani");
  }
  npc->npc_people_treasure_obj = obj("npc_people_treasure_obj");
  npc->npc_people_treasure_skeleton_ani = ani("npc_people_treasure_skeleton_ani");
  npc->npc_orc_obj = obj("npc_orc_obj");
  npc->npc_orc_skeleton_ani = ani("npc_orc_skeleton_ani");
  npc->npc_lilith_obj = obj("npc_lilith_obj");
  npc->npc_lilith_skeleton_ani = ani("npc_lilith_skeleton_ani");
  npc->npc_mammon_obj = obj("npc_mammon_obj");
  npc->npc_mammon_skeleton_ani = ani("npc_mammon_skeleton_ani");
  npc->npc_ares_obj = obj("npc_ares_obj");
  npc->npc_ares_skeleton_ani = ani("npc_ares_skeleton_ani");
  npc->boss_king_2_obj = obj("boss_king_2_obj");
  npc->boss_king_2_skeleton_ani = ani("boss_king_2_skeleton_ani");
  npc->npc_wolf_obj = obj("npc_wolf_obj");
  npc->npc_wolf_skeleton_ani = ani("npc_wolf_skeleton_ani");
  npc->npc_ent_obj = obj("npc_ent_obj");
  npc->npc_ent_skeleton_ani = ani("npc_ent_skeleton_ani");
  npc->npc_people_ares_obj = obj("npc_people_ares_obj");
  npc->npc_people_ares_skeleton_ani = ani("npc_people_ares_skeleton_ani");
  // The pets get an object link and no skeleton link, which is why the check below exempts them.
  npc->pet_heal_spine = obj("pet_heal_spine");
  npc->pet_magic_spine = obj("pet_magic_spine");
  npc->dark_shop_obj = obj("dark_shop_obj");
  npc->dark_shop_skeleton_ani = ani("dark_shop_skeleton_ani");
  npc->npc_boss_fire_obj = obj("npc_boss_fire_obj");
  npc->npc_boss_fire_skeleton_ani = ani("npc_boss_fire_skeleton_ani");

  // Every figure but the pets' and soldier 2's has a skeleton the walks animate.
  for (std::size_t n = 0; n < actor_count; ++n) {
    // The cast relies on the actor values running from 0 to actor_count - 1 without gaps.
    const auto who = static_cast<actor>(n);
    const bool needs_skeleton = who != actor::soldier_2 && who != actor::pet_heal && who != actor::pet_magic;
    // Has to follow the assignments above, since it reads the links back through the manager. The
    // log gives the actor's number in the enum, not its name.
    if (npc->object_of(who) == nullptr || (needs_skeleton && npc->skeleton_of(who) == nullptr)) {
      engine::logger::error("scene " + s.name() + ": actor " + std::to_string(n) + " has no figure");
    }
  }
}

}  // namespace app
