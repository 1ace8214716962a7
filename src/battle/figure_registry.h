#pragma once

#include <string>
#include <string_view>

namespace engine {
class scene;
class game_object;
class skeleton_animation;
}  // namespace engine

// One figure per character: the battle, the story scenes and the actor manager each have their own name
// for the hero and the companions, and every one of those names denotes the same scene object. Story
// tables and managers look figures up here rather than by raw object name.
class figure_registry {
 public:
  // The scene object that a figure name denotes; a name that is no alias is its own object name.
  static std::string object_name(std::string_view name);
  static engine::game_object* find(const engine::scene& s, std::string_view name);
  // The figure's skeletal animation: on the object itself or on its drawn child.
  static engine::skeleton_animation* skeleton(const engine::scene& s, std::string_view name);
};
