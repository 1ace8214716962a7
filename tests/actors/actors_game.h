#pragma once

#include <cmath>
#include <functional>

#include "actors/npc_script.h"
#include "battle/player_act.h"
#include "core/headless_game.h"
#include "engine/game_object.h"
#include "engine/skeleton_animation.h"

// The play scene at home with the prologue done. A story scene plays while a battle is on, so the
// stage's fixture sets the battle flag: the town's walkers park and leave the actors to the story.
class actors_game : public headless_game {
 public:
  explicit actors_game(bool story_stage = true) {
    npc_script::blacksmith_ghost_bool = false;
    store_prologue_done();
    start_play();
    step_seconds(0.2);
    if (story_stage) {
      state.battle_start = true;
      npc().npc_all_hide();
      // The story's layer is up: the hero leaves the companions to the scene.
      object("event_pop_obj").set_active(true);
      // Every wandering townsperson reaches its next move or pause end and parks.
      step_seconds(5);
    }
  }

  npc_script& npc() { return find<npc_script>(); }
  engine::game_object& hero() { return *npc().player_obj; }
  float hero_x() { return hero().transform().position().x; }
  float hero_z() { return hero().transform().position().z; }

  static float x_of(const engine::game_object& o) { return o.transform().position().x; }
  static float z_of(const engine::game_object& o) { return o.transform().position().z; }
  static float scale_x_of(const engine::game_object& o) { return o.transform().local_scale().x; }

  void put(engine::game_object& o, float offset_from_hero) {
    engine::vec3 at = o.transform().position();
    at.x = hero_x() + offset_from_hero;
    o.transform().set_position(at);
  }

  // Steps frames until the actor's x stands still for three move steps; returns how many times it moved.
  // Each frame, after_frame sees the count so far.
  int moves_until_still(const engine::game_object& o, const std::function<void(int)>& after_frame = {}) {
    int moves = 0;
    int still = 0;
    float last = x_of(o);
    for (int frame_count = 0; frame_count < 2000 && still < 8; ++frame_count) {
      step_frames(1);
      const float x = x_of(o);
      if (x != last) {
        ++moves;
        still = 0;
      } else {
        ++still;
      }
      last = x;
      if (after_frame) {
        after_frame(moves);
      }
    }
    return moves;
  }
};
