/*
 * Sets out the townsfolk by story progress and drives each one through an endless loop of idling,
 * walking and pausing. The set-up routine waits briefly, reads the game state, places and shows
 * figures, then begins a cycle for those that wander. Each cycle is a coroutine that works on its
 * person's shared record, while the timer in that record advances on the fixed step from outside.
 * The first positions must be set before the set-up runs, since placing and the walk bounds both
 * read them.
 */
#include "actors/town_life.h"

#include <string>
#include <vector>

#include "core/game_state.h"
#include "engine/behaviour.h"
#include "engine/game_object.h"
#include "engine/random_generator.h"
#include "engine/skeleton_animation.h"

namespace {

constexpr engine::wait_seconds town_set_delay{0.05};
constexpr engine::wait_seconds move_wait{0.033};
constexpr std::array<std::string_view, 5> villager_skins{"extra_1", "extra_2", "extra_3", "extra_4",
                                                         "extra_5"};

}  // namespace

void town_life::set_first_positions() {
  // Listed in the order of the person enum, so reordering either one alone moves people to the
  // wrong homes.
  constexpr std::array<int, person_count> first_x{-350, -800, 1100, 600, 600, -900, -550, 700};
  for (std::size_t n = 0; n < person_count; ++n) {
    people_[n].x_pos_first = first_x[n];
  }
}

float town_life::depth_of(person p) const {
  if (is_villager(p)) {
    return villager_depth;
  }
  // Soldier 3 stands at -8.66, the others here at -8.7.
  return p == soldier_3 ? home_depth + 0.04f : home_depth;
}

float town_life::left_bound(person p) const {
  switch (p) {
    case people_1:
      return -1100;
    case people_2:
      return -600;
    case people_3:
      return -200;
    default:
      // Read anew on every step, so changing the home x shifts the range of a running walk. The
      // blacksmith, at home at -350, ranges from -550 to -150.
      return static_cast<float>(people_[p].x_pos_first - 200);
  }
}

float town_life::right_bound(person p) const {
  switch (p) {
    case people_1:
      return 300;
    case people_2:
      return 500;
    case people_3:
      return 900;
    default:
      return static_cast<float>(people_[p].x_pos_first + 200);
  }
}

float town_life::walk_time_draw(person p) {
  // The upper end is excluded: villagers draw 5 to 9 seconds, the rest 1 or 2.
  return static_cast<float>(is_villager(p) ? random->range(5, 10) : random->range(1, 3));
}

void town_life::face(person p, int direction) {
  people_[p].obj->transform().set_local_scale({direction < 0 ? -size : size, size, 1});
}

void town_life::place(engine::game_object* obj, float x, float depth) {
  if (obj == nullptr) {
    return;
  }
  engine::vec3 at = obj->transform().position();
  at.x = x;
  at.z = depth;
  obj->transform().set_position(at);
}

void town_life::advance_timers(float step) {
  for (townsperson& t : people_) {
    t.time_chk += step;
  }
}

void town_life::begin_life(person p) {
  townsperson& t = people_[p];
  if (t.obj == nullptr || t.ani == nullptr) {
    return;
  }
  // Raised before the new routine starts, so that the new one carries the current number and an
  // older one ends at its next check after a wait.
  ++t.generation;
  runner_.start_routine(home_life(p, t.generation));
}

engine::routine town_life::home_life(person p, int generation) {
  townsperson& t = people_[p];
  const auto retired = [&t, generation] { return t.generation != generation; };
  engine::transform& at = t.obj->transform();

  // The first idle.
  if (is_villager(p)) {
    engine::vec3 here = at.position();
    here.x += 1;
    here.z = villager_depth;
    at.set_position(here);
  }
  t.ran_dir = random->range(-10, 10);
  int direction = t.ran_dir < 1 ? -1 : 1;
  face(p, p == people_2 ? 1 : direction);
  t.ani->set_animation(0, "idle", true);
  t.wait_time = static_cast<float>(random->range(1, 3));
  co_await engine::wait_seconds{t.wait_time};
  if (retired()) {
    co_return;
  }
  // The outer two villagers take their first walk inwards, whatever was drawn; later walks follow
  // the draw.
  if (p == people_1) {
    direction = 1;
  } else if (p == people_3) {
    direction = -1;
  }

  for (;;) {
    // The walk.
    t.wait_time = walk_time_draw(p);
    t.ani->set_animation(0, "walk", true);
    face(p, direction);
    // The timer is shared with the fixed step, so it must restart here or the last walk's seconds
    // would end this one early.
    t.time_chk = 0;
    for (;;) {
      if (state_.battle_start) {
        // A battle sends the person home in x but out to the hidden depth, and ends the cycle;
        // walking again takes a new begin_life.
        place(t.obj, static_cast<float>(t.x_pos_first), hidden_depth);
        if (is_villager(p)) {
          t.ani->set_animation(0, "idle", false);
        }
        co_return;
      }
      engine::vec3 here = at.position();
      here.x += static_cast<float>(direction);
      here.z = depth_of(p);
      at.set_position(here);
      // Tested after the step, so a walk ends one unit outside. If the next draw points outwards
      // again, it takes a single step and pauses.
      const bool past = direction < 0 ? here.x < left_bound(p) : here.x > right_bound(p);
      if (t.time_chk > t.wait_time || past) {
        break;
      }
      co_await move_wait;
      if (retired()) {
        co_return;
      }
    }

    // The pause.
    if (state_.battle_start) {
      co_return;
    }
    t.ani->set_animation(0, "idle", true);
    // Reuses the time drawn for the walk: a villager who drew 7 rests 3.5 seconds.
    co_await engine::wait_seconds{is_villager(p) ? t.wait_time / 2 : t.wait_time};
    if (retired()) {
      co_return;
    }
    t.ran_dir = random->range(-10, 10);
    // Zero counts as left, so 11 of the 20 possible draws go left and 9 go right.
    direction = t.ran_dir < 1 ? -1 : 1;
  }
}

void town_life::people_set() {
  std::vector<std::string_view> free(villager_skins.begin(), villager_skins.end());
  for (const person p : {people_1, people_2, people_3}) {
    townsperson& t = people_[p];
    const int pick = random->range(0, static_cast<int>(free.size()));
    const std::string_view skin = free[static_cast<std::size_t>(pick)];
    // Taking the skin out keeps the three looks different; the picks are made from five, four and
    // then three.
    free.erase(free.begin() + pick);
    if (t.ani != nullptr) {
      t.ani->set_skin(std::string(skin));
      t.ani->set_to_setup_pose();
      t.ani->set_animation(0, "idle", true);
    }
    begin_life(p);
  }
}

engine::routine town_life::npc_set() {
  co_await town_set_delay;
  const auto show = [](engine::game_object* obj) {
    if (obj != nullptr) {
      obj->set_active(true);
    }
  };
  // Read after the delay, so state changed during it still counts.
  const int progress = state_.event_ok_count;
  const int prologue = state_.intro_chk;
  townsperson& smith = people_[blacksmith];
  townsperson& soldier = people_[soldier_1];

  if (progress > 0) {
    if (smith.ani != nullptr) {
      // Progress 497 still gives the first look, 498 the second.
      smith.ani->set_skin(progress < 498 ? "blacksmith_1" : "blacksmith_2");
      smith.ani->set_to_setup_pose();
    }
    show(smith.obj);
    place(smith.obj, static_cast<float>(smith.x_pos_first), home_depth);
    begin_life(blacksmith);
    if (progress > 2) {
      townsperson& keeper = people_[shop];
      show(keeper.obj);
      place(keeper.obj, static_cast<float>(keeper.x_pos_first), home_depth);
      begin_life(shop);
    }
    if (progress > 7) {
      show(soldier.obj);
      soldier.x_pos_first = 1100;
      place(soldier.obj, 1100, villager_depth);
      begin_life(soldier_1);
    }
  }
  townsperson& seller = people_[cloth];
  place(seller.obj, static_cast<float>(seller.x_pos_first), home_depth);
  begin_life(cloth);
  if (prologue < 2) {
    soldier.x_pos_first -= 880;
    place(soldier.obj, 80, home_depth);
    place(soldier_2_obj, 280, home_depth);
  } else {
    place(soldier_2_obj, 1530, villager_depth);
  }
  show(seller.obj);
  if (state_.player_level > 1) {
    show(people_[people_1].obj);
    show(people_[people_2].obj);
    show(people_[people_3].obj);
  }
  if (prologue > 2) {
    people_set();
    show(people_[soldier_3].obj);
    begin_life(soldier_3);
  }
  show(soldier_2_obj);
  place(dark_shop_obj, 1870, villager_depth);
}
