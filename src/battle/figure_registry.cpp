/*
 * Turns the several names of a character into one scene object and finds the skeletal animation
 * drawn for it. Both lookups go through object_name, which searches a fixed table and passes
 * unknown names on unchanged. Nothing is cached, so each call searches the scene it is given.
 */
#include "battle/figure_registry.h"

#include <array>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"

namespace {

// One row of the table. The array's size is written out, so a new row also needs a higher count:
// too many rows do not compile, and too few leave blank rows that an empty name would match.
struct alias {
  // Compared whole and with case; of two rows with the same name, the first wins.
  std::string_view name;
  // This must be a real object name and not another alias, because the result is not looked up
  // again.
  std::string_view object;
};

// The hero and the companions. A skeleton name ("..._skeleton_ani", "..._spine_ani") denotes the object
// its animation belongs to.
constexpr std::array<alias, 49> aliases{{
    {"player_obj", "player_spine"},
    {"player_spine_obj", "player_spine"},
    {"player_spine_ani", "player_spine"},
    {"player_skeleton_ani", "player_spine"},
    {"friend_1_skeleton_ani", "friend_1_obj"},
    {"friend_2_skeleton_ani", "friend_2_obj"},
    {"friend_3_skeleton_ani", "friend_3_obj"},
    {"friend_4_skeleton_ani", "friend_4_obj"},
    {"friend_5_skeleton_ani", "friend_5_obj"},
    {"npc_friend_1_obj", "friend_1_obj"},
    {"npc_friend_2_obj", "friend_2_obj"},
    {"npc_friend_3_obj", "friend_3_obj"},
    {"npc_friend_4_obj", "friend_4_obj"},
    {"npc_friend_5_obj", "friend_5_obj"},
    {"npc_friend_1_skeleton_ani", "friend_1_obj"},
    {"npc_friend_2_skeleton_ani", "friend_2_obj"},
    {"npc_friend_3_skeleton_ani", "friend_3_obj"},
    {"npc_friend_4_skeleton_ani", "friend_4_obj"},
    {"npc_friend_5_skeleton_ani", "friend_5_obj"},
    // The story's and the actor manager's bosses and villains, and the pets.
    {"king_boss_obj", "npc_boss_king_obj"},
    {"ares_boss_obj", "npc_ares_obj"},
    {"king_boss_skeleton_ani", "npc_boss_king_obj"},
    {"ares_skeleton_ani", "npc_ares_obj"},
    {"boss_king_2_obj", "boss_devil_obj"},
    {"boss_king_2_skeleton_ani", "boss_devil_obj"},
    {"npc_ares_people_obj", "npc_people_ares_obj"},
    {"wolf_skeleton_ani", "npc_wolf_obj"},
    {"pet_heal_spine", "pet_heal_spine_obj"},
    {"pet_magic_spine", "pet_skill_spine_obj"},
    // The actor manager's own figures.
    {"npc_blacksmith_skeleton_ani", "npc_blacksmith_obj"},
    {"npc_blacksmith_event_skeleton_ani", "npc_blacksmith_event_obj"},
    {"npc_cloth_skeleton_ani", "npc_cloth_obj"},
    {"soldier_1_skeleton_ani", "soldier_1_obj"},
    {"soldier_3_skeleton_ani", "soldier_3_obj"},
    {"npc_shop_skeleton_ani", "npc_shop_obj"},
    {"npc_boss_king_skeleton_ani", "npc_boss_king_obj"},
    {"npc_people_1_skeleton_ani", "npc_people_1_obj"},
    {"npc_people_2_skeleton_ani", "npc_people_2_obj"},
    {"npc_people_3_skeleton_ani", "npc_people_3_obj"},
    {"npc_people_treasure_skeleton_ani", "npc_people_treasure_obj"},
    {"npc_orc_skeleton_ani", "npc_orc_obj"},
    {"npc_lilith_skeleton_ani", "npc_lilith_obj"},
    {"npc_mammon_skeleton_ani", "npc_mammon_obj"},
    {"npc_ares_skeleton_ani", "npc_ares_obj"},
    {"npc_wolf_skeleton_ani", "npc_wolf_obj"},
    {"npc_ent_skeleton_ani", "npc_ent_obj"},
    {"npc_people_ares_skeleton_ani", "npc_people_ares_obj"},
    {"dark_shop_skeleton_ani", "dark_shop_obj"},
    {"npc_boss_fire_skeleton_ani", "npc_boss_fire_obj"},
}};

}  // namespace

// A single pass through the table: "wolf_skeleton_ani" gives "npc_wolf_obj", while "npc_wolf_obj"
// is in no row's name and comes back as it is. The result is a string of its own, so it may
// outlive the argument.
std::string figure_registry::object_name(std::string_view name) {
  for (const alias& a : aliases) {
    if (a.name == name) {
      return std::string(a.object);
    }
  }
  return std::string(name);
}

engine::game_object* figure_registry::find(const engine::scene& s, std::string_view name) {
  return s.find_checked(object_name(name));
}

// Null means either that the figure is not in the scene or that it has no animation; callers can't
// tell the two apart from the result.
engine::skeleton_animation* figure_registry::skeleton(const engine::scene& s, std::string_view name) {
  engine::game_object* object = find(s, name);
  if (object == nullptr) {
    return nullptr;
  }
  if (auto* own = object->get_component<engine::skeleton_animation>()) {
    return own;
  }
  // Only direct children are searched, in their order, and the first animation found is taken. One
  // nested deeper is not seen.
  for (engine::game_object* child : object->children()) {
    if (auto* drawn = child->get_component<engine::skeleton_animation>()) {
      return drawn;
    }
  }
  return nullptr;
}
