#include "battle/figure_registry.h"

#include <array>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"

namespace {

struct alias {
  std::string_view name;
  std::string_view object;
};

// The hero and the companions. A skeleton name ("..._skeleton_ani", "..._spine_ani") denotes the object
// its animation belongs to.
constexpr std::array<alias, 18> aliases{{
    {"player_obj", "player_spine"},
    {"player_spine_obj", "player_spine"},
    {"player_spine_ani", "player_spine"},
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
}};

}  // namespace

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

engine::skeleton_animation* figure_registry::skeleton(const engine::scene& s, std::string_view name) {
  engine::game_object* object = find(s, name);
  if (object == nullptr) {
    return nullptr;
  }
  if (auto* own = object->get_component<engine::skeleton_animation>()) {
    return own;
  }
  for (engine::game_object* child : object->children()) {
    if (auto* drawn = child->get_component<engine::skeleton_animation>()) {
      return drawn;
    }
  }
  return nullptr;
}
