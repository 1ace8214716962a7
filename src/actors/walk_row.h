#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Every figure the actor manager stages.
enum class actor : std::uint8_t {
  story_blacksmith,
  town_blacksmith,
  cloth,
  soldier_1,
  soldier_2,
  soldier_3,
  shop,
  friend_1,
  friend_2,
  friend_3,
  friend_4,
  friend_5,
  boss_king,
  people_1,
  people_2,
  people_3,
  people_treasure,
  orc,
  lilith,
  mammon,
  ares,
  boss_king_2,
  wolf,
  ent,
  people_ares,
  pet_heal,
  pet_magic,
  dark_shop,
  boss_fire,
};
inline constexpr std::size_t actor_count = static_cast<std::size_t>(actor::boss_fire) + 1;

// Companion 2 looks as she does at the stage when the animation is set.
inline constexpr std::string_view elisha_run = "<elisha run>";
inline constexpr std::string_view elisha_idle = "<elisha idle>";

// The depth an actor takes at its start and on every move step.
enum class depth_rule : std::uint8_t {
  own,              // never changed
  battle,           // the battle depth
  in_front,         // the hero's depth less 0.01
  behind,           // the hero's depth plus 0.01
  behind_friend_4,  // companion 4's depth plus 0.001
  after_friend_4,   // companion 4's depth plus 0.01
  fixed,            // the row's fixed depth
};

enum class walk_start : std::uint8_t {
  none,               // from where the actor stands
  hero_offset,        // world x = the hero's x plus the offset
  local_hero_offset,  // local x = the hero's world x plus the offset; local y and depth kept
};

enum class end_kind : std::uint8_t {
  animation,               // set, looping
  queue_animation,         // queued after the current one, looping, no delay
  animation_unless_stage,  // set, looping, unless the current stage is the value
  scale_x,                 // face: scale (value, |value|, 1)
  hidden_depth,            // park at the hidden depth, x and y kept
  hide,
  clear_party_flag,  // the companion's party flag set to 0 in memory only
  local_position,    // (value, 0, 0)
  log_line,
  alpha,
};

struct end_action {
  end_kind kind = end_kind::animation;
  std::string_view text{};
  float value = 0;
};

// One staging walk: what the move routine sets up, how it moves, where it stops and what it does then.
struct walk_row {
  std::string name;
  actor who = actor::story_blacksmith;
  bool show = false;
  std::string_view skin{};  // set with the skeleton back in its set-up pose, before anything else
  float alpha = -1;         // set at the start when not negative
  walk_start start = walk_start::none;
  float start_offset = 0;
  depth_rule start_depth = depth_rule::own;
  float scale_x = 0;  // the facing set up: scale (scale_x, |scale_x|, 1); 0 keeps the scale
  std::string_view animation{};
  int direction = -1;     // -1 left, +1 right
  float step_factor = 1;  // the move step as a share of move_speed
  depth_rule depth = depth_rule::own;
  float fixed_depth = 0;
  float stop_offset = 0;
  float alpha_fall = 0;   // the alpha lost on every move step
  float alpha_below = 0;  // when above 0, the walk also needs the alpha below it to end
  std::array<end_action, 4> end{};
  std::size_t end_count = 0;
};
