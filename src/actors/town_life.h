#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/routine.h"

struct game_state;
namespace engine {
class behaviour;
class game_object;
class random_generator;
class skeleton_animation;
}  // namespace engine

// The home town when no battle runs: who appears by story progress and prologue state, and each
// townsperson's endless cycle of idling, walking left or right and pausing.
class town_life {
 public:
  enum person : std::uint8_t { blacksmith, cloth, soldier_1, soldier_3, shop, people_1, people_2, people_3 };
  static constexpr std::size_t person_count = 8;

  static constexpr float home_depth = -8.7f;
  static constexpr float villager_depth = -8.68f;
  static constexpr float hidden_depth = -100;
  static constexpr float size = 175;

  // The wander state of one townsperson.
  struct townsperson {
    engine::game_object* obj = nullptr;
    engine::skeleton_animation* ani = nullptr;
    int ran_dir = 0;      // the last direction draw, -10..9: below 1 is left
    float time_chk = 0;   // seconds walked, counted on the fixed step
    int x_pos_first = 0;  // the home x
    float wait_time = 0;  // the drawn walk or idle time
    // Raised whenever a cycle begins: an older cycle sees it and ends, so no one walks twice.
    int generation = 0;
  };

  town_life(game_state& state, engine::behaviour& runner) : state_(state), runner_(runner) {}

  townsperson& at(person p) { return people_[p]; }
  const townsperson& at(person p) const { return people_[p]; }
  engine::game_object* soldier_2_obj = nullptr;
  engine::game_object* dark_shop_obj = nullptr;
  engine::random_generator* random = nullptr;

  // The first x of each townsperson, as the actor manager's start sets them.
  void set_first_positions();
  // The town set-up, begun when the actor manager starts and on every return home.
  engine::routine npc_set();
  // Three different looks of five for the villagers, each then beginning its cycle.
  void people_set();
  // Begins that townsperson's cycle, retiring the one it had.
  void begin_life(person p);
  // The walk timers run on the fixed step.
  void advance_timers(float step);

 private:
  engine::routine home_life(person p, int generation);
  bool is_villager(person p) const { return p >= people_1; }
  float depth_of(person p) const;
  // The bounds of the person's walk: tradespeople and guards around their home x, villagers fixed.
  float left_bound(person p) const;
  float right_bound(person p) const;
  float walk_time_draw(person p);
  void face(person p, int direction);
  void place(engine::game_object* obj, float x, float depth);

  game_state& state_;
  engine::behaviour& runner_;
  std::array<townsperson, person_count> people_{};
};
