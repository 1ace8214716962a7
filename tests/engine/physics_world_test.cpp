#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/box_collider_2d.h"
#include "engine/circle_collider_2d.h"
#include "engine/game_object.h"
#include "engine/physics_world.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/target_joint_2d.h"

namespace {

using engine::rigid_body_2d;
using body_type = engine::rigid_body_2d::body_type;
using calls = std::vector<std::string>;

// Writes each contact call as "kind:other", e.g. "trigger_enter:ground".
struct contact_log : engine::behaviour {
  void on_trigger_enter(engine::game_object& other) override {
    seen.push_back("trigger_enter:" + std::string(other.name()));
  }
  void on_trigger_exit(engine::game_object& other) override {
    seen.push_back("trigger_exit:" + std::string(other.name()));
  }
  void on_collision_enter(engine::game_object& other) override {
    seen.push_back("collision_enter:" + std::string(other.name()));
  }
  void on_collision_exit(engine::game_object& other) override {
    seen.push_back("collision_exit:" + std::string(other.name()));
  }
  calls seen;
};

// A runtime with an empty scene and a world on its fixed steps; one frame is one fixed step.
class physics : public ::testing::Test {
 protected:
  physics() {
    rt.scenes().register_scene("physics", [](engine::scene&) {});
    rt.scenes().load_now("physics");
    world.set_gravity({0.0f, -9.81f});
  }

  // Unloads every object made so far.
  void fresh_scene() { rt.scenes().load_now("physics"); }
  engine::game_object& make(const std::string& name, float x, float y) {
    engine::game_object& o = rt.scenes().active()->create_object(name);
    o.transform().set_local_position({x, y, -5.0f});
    return o;
  }
  rigid_body_2d& body(engine::game_object& o, body_type type = body_type::dynamic_body) {
    return o.add_component<rigid_body_2d>(world, type);
  }
  engine::box_collider_2d& box(engine::game_object& o, float w, float h, bool trigger = false) {
    auto& b = o.add_component<engine::box_collider_2d>(world, engine::vec2{w, h});
    b.set_trigger(trigger);
    return b;
  }
  contact_log& log(engine::game_object& o) { return o.add_component<contact_log>(); }
  void steps(int count) {
    for (int i = 0; i < count; ++i) {
      rt.step_frame(engine::game_time::fixed_step);
    }
  }
  static float y_of(const engine::game_object& o) { return o.transform().position().y; }

  engine::runtime rt;
  engine::physics_world& world = rt.physics();
};

TEST_F(physics, a_body_falls_with_its_gravity_scale_and_keeps_still_at_zero) {
  struct row {
    float scale;
    float low;
    float high;
  };
  // One second of 0.02 s steps under 9.81 × scale units/s²: about scale × 5 units down.
  for (const row r : {row{0.0f, 0.0f, 0.0f}, row{100.0f, -510.0f, -480.0f}, row{200.0f, -1020.0f, -960.0f}}) {
    fresh_scene();
    engine::game_object& o = make("number", 300.0f, 0.0f);
    rigid_body_2d& rb = body(o);
    rb.set_gravity_scale(r.scale);
    steps(50);
    EXPECT_EQ(rb.gravity_scale(), r.scale);
    EXPECT_GE(y_of(o), r.low) << r.scale;
    EXPECT_LE(y_of(o), r.high) << r.scale;
    EXPECT_EQ(o.transform().position().x, 300.0f);
    EXPECT_EQ(o.transform().position().z, -5.0f) << "depth is kept";
    EXPECT_NEAR(rb.velocity().y, -9.81f * r.scale, 0.01f * r.scale + 1e-6f);
  }
}

TEST_F(physics, a_launch_rises_and_falls_in_game_units) {
  engine::game_object& o = make("gold_1_obj", 0.0f, 0.0f);
  rigid_body_2d& rb = body(o);
  rb.set_gravity_scale(300.0f);
  rb.set_velocity({0.0f, 1200.0f});
  EXPECT_EQ(rb.velocity().y, 1200.0f);
  // Peak at v² / 2g = 1200² / (2 × 2943) ≈ 245 units after about 0.41 s; 0.02 s steps reach 233.
  float peak = 0.0f;
  for (int i = 0; i < 40; ++i) {
    steps(1);
    peak = std::max(peak, y_of(o));
  }
  EXPECT_NEAR(peak, 233.0f, 2.0f);
  EXPECT_LT(y_of(o), 0.0f);

  // At time scale 0 no fixed step runs, and the world stands still.
  EXPECT_EQ(engine::physics_world::of(rt), &world);
  rt.time().set_time_scale(0.0f);
  const float paused = y_of(o);
  steps(10);
  EXPECT_EQ(y_of(o), paused);
}

TEST_F(physics, a_body_comes_to_rest_on_a_static_box_and_collides_once) {
  engine::game_object& ground = make("ground_set_1", 0.0f, -100.0f);
  box(ground, 2000.0f, 100.0f);
  engine::game_object& chest = make("treasure_chest_obj", 0.0f, 300.0f);
  rigid_body_2d& rb = body(chest);
  rb.set_gravity_scale(300.0f);
  // A unit box scaled like a picture: 80 × 60 units.
  chest.transform().set_local_scale({80.0f, 60.0f, 1.0f});
  box(chest, 1.0f, 1.0f);
  contact_log& chest_log = log(chest);
  contact_log& ground_log = log(ground);
  steps(150);
  EXPECT_NEAR(y_of(chest), -50.0f + 30.0f, 1.0f);
  EXPECT_NEAR(rb.velocity().y, 0.0f, 1.0f);
  EXPECT_EQ(chest_log.seen, (calls{"collision_enter:ground_set_1"}));
  EXPECT_EQ(ground_log.seen, (calls{"collision_enter:treasure_chest_obj"}));
}

TEST_F(physics, a_body_falling_through_a_trigger_enters_and_leaves_it) {
  engine::game_object& trap = make("trap", 0.0f, 0.0f);
  box(trap, 200.0f, 50.0f, true);
  engine::game_object& hero = make("hero", 0.0f, 200.0f);
  body(hero).set_gravity_scale(100.0f);
  hero.add_component<engine::circle_collider_2d>(world, 20.0f);
  contact_log& hero_log = log(hero);
  contact_log& trap_log = log(trap);
  steps(30);
  EXPECT_EQ(hero_log.seen, (calls{"trigger_enter:trap"}));
  steps(30);
  EXPECT_EQ(hero_log.seen, (calls{"trigger_enter:trap", "trigger_exit:trap"}));
  EXPECT_EQ(trap_log.seen, (calls{"trigger_enter:hero", "trigger_exit:hero"}));
}

// The leap-frog sensor moves with the hero; command icons move by local x. Neither body is dynamic.
TEST_F(physics, a_trigger_moved_by_transform_writes_enters_and_leaves_static_ones) {
  for (const bool kinematic : {true, false}) {
    fresh_scene();
    engine::game_object& tile = make("ground_set_2", 500.0f, 0.0f);
    box(tile, 100.0f, 100.0f, true);
    engine::game_object& wall = make("wall", 300.0f, 0.0f);
    box(wall, 20.0f, 100.0f);
    engine::game_object& sensor = make("bg_sensor", 5.0f, 0.0f);
    if (kinematic) {
      body(sensor, body_type::kinematic_body);
    }
    box(sensor, 20.0f, 20.0f, true);
    contact_log& sensor_log = log(sensor);
    contact_log& tile_log = log(tile);
    calls trace;
    for (int i = 0; i < 100; ++i) {
      sensor.transform().set_local_x(sensor.transform().local_position().x + 10.0f);
      steps(1);
      if (sensor_log.seen.size() > trace.size()) {
        trace.push_back(sensor_log.seen.back() + "@" +
                        std::to_string(static_cast<int>(sensor.transform().position().x)));
      }
    }
    // The wall spans 290..310 and the tile 450..550; the sensor is 20 wide. A solid static collider gives
    // a trigger call too.
    EXPECT_EQ(trace, (calls{"trigger_enter:wall@285", "trigger_exit:wall@325",
                            "trigger_enter:ground_set_2@445", "trigger_exit:ground_set_2@565"}))
        << kinematic;
    EXPECT_EQ(tile_log.seen, (calls{"trigger_enter:bg_sensor", "trigger_exit:bg_sensor"})) << kinematic;
  }
}

}  // namespace

TEST_F(physics, a_kinematic_body_moves_by_its_velocity_alone_and_a_hidden_body_comes_back_where_it_was_put) {
  // No dynamic body anywhere: the world still steps for the kinematic one.
  engine::game_object& gate = make("gate", 100.0f, 0.0f);
  box(gate, 20.0f, 20.0f, true);
  engine::game_object& cart = make("cart", 0.0f, 0.0f);
  body(cart, body_type::kinematic_body).set_velocity({500.0f, 0.0f});
  box(cart, 20.0f, 20.0f, true);
  contact_log& cart_log = log(cart);
  steps(10);
  EXPECT_NEAR(cart.transform().position().x, 100.0f, 0.01f);
  EXPECT_EQ(cart_log.seen, (calls{"trigger_enter:gate"}));

  // Moved while hidden, a body starts from its new place when shown again.
  engine::game_object& coin = make("coin", 0.0f, 0.0f);
  rigid_body_2d& coin_body = body(coin);
  coin_body.set_gravity_scale(0);
  steps(1);
  coin.set_active(false);
  steps(1);
  coin.transform().set_local_position({-300.0f, 40.0f, -5.0f});
  steps(1);
  coin.set_active(true);
  coin_body.set_velocity({100.0f, 0.0f});
  steps(5);
  EXPECT_NEAR(coin.transform().position().x, -290.0f, 0.01f);
  EXPECT_NEAR(coin.transform().position().y, 40.0f, 0.01f);
}

TEST_F(physics, still_bodies_left_alone_for_a_second_still_answer_triggers_and_velocities) {
  world.set_gravity({0.0f, 0.0f});
  engine::game_object& crate = make("crate", 0.0f, 0.0f);
  body(crate);
  box(crate, 20.0f, 20.0f, true);
  contact_log& crate_log = log(crate);
  engine::game_object& coin = make("coin", 200.0f, 0.0f);
  rigid_body_2d& coin_body = body(coin);
  engine::game_object& gate = make("gate", 500.0f, 0.0f);
  box(gate, 20.0f, 20.0f, true);
  steps(60);
  EXPECT_TRUE(crate_log.seen.empty());

  gate.transform().set_local_x(0.0f);
  coin_body.set_velocity({100.0f, 0.0f});
  steps(1);
  EXPECT_EQ(crate_log.seen, (calls{"trigger_enter:gate"}));
  steps(4);
  EXPECT_NEAR(coin.transform().position().x, 210.0f, 0.01f);
}

TEST_F(physics, switching_the_trigger_flag_and_the_body_type_at_run_time) {
  engine::game_object& ground = make("ground_set_1", 0.0f, -100.0f);
  engine::box_collider_2d& floor = box(ground, 2000.0f, 100.0f);
  engine::game_object& hero = make("hero", 0.0f, 0.0f);
  rigid_body_2d& rb = body(hero);
  rb.set_gravity_scale(100.0f);
  engine::box_collider_2d& hero_box = box(hero, 40.0f, 100.0f);
  contact_log& hero_log = log(hero);
  steps(60);
  const float standing = y_of(hero);
  EXPECT_NEAR(standing, 0.0f, 1.0f);
  EXPECT_EQ(hero_log.seen, (calls{"collision_enter:ground_set_1"}));

  // The hero's own box turns into a trigger: the solid contact ends and he falls into the ground.
  hero_box.set_trigger(true);
  steps(2);
  EXPECT_EQ(hero_log.seen, (calls{"collision_enter:ground_set_1", "collision_exit:ground_set_1",
                                  "trigger_enter:ground_set_1"}));
  EXPECT_LT(y_of(hero), standing);

  // Made static he stops where he is. The switch ends his contact; a static trigger still overlapping
  // static ground enters it again.
  rb.set_type(body_type::static_body);
  EXPECT_EQ(rb.velocity().y, 0.0f);
  const float stopped = y_of(hero);
  steps(20);
  EXPECT_EQ(y_of(hero), stopped);
  EXPECT_EQ(hero_log.seen,
            (calls{"collision_enter:ground_set_1", "collision_exit:ground_set_1",
                   "trigger_enter:ground_set_1", "trigger_exit:ground_set_1", "trigger_enter:ground_set_1"}));

  // Dynamic and solid again, with the ground made a trigger: he falls through it.
  hero_log.seen.clear();
  hero_box.set_trigger(false);
  floor.set_trigger(true);
  rb.set_type(body_type::dynamic_body);
  steps(60);
  EXPECT_LT(y_of(hero), -300.0f);
  EXPECT_EQ(hero_log.seen,
            (calls{"trigger_exit:ground_set_1", "trigger_enter:ground_set_1", "trigger_exit:ground_set_1"}));
}

TEST_F(physics, a_disabled_collider_or_hidden_object_gives_no_calls) {
  engine::game_object& command = make("command_now", 0.0f, 0.0f);
  engine::box_collider_2d& zone = box(command, 100.0f, 100.0f, true);
  engine::game_object& icon = make("icon", 0.0f, 0.0f);
  body(icon, body_type::kinematic_body);
  engine::circle_collider_2d& ring = icon.add_component<engine::circle_collider_2d>(world, 10.0f);
  ring.set_trigger(true);
  contact_log& icon_log = log(icon);
  // A collider not on any object waits harmlessly.
  const engine::box_collider_2d loose(world);

  ring.set_enabled(false);
  steps(3);
  EXPECT_TRUE(icon_log.seen.empty());
  ring.set_enabled(true);
  steps(1);
  EXPECT_EQ(icon_log.seen, (calls{"trigger_enter:command_now"}));

  // Disabling or hiding while inside ends the overlap quietly; enabling or showing enters again.
  zone.set_enabled(false);
  steps(2);
  zone.set_enabled(true);
  steps(1);
  icon.set_active(false);
  steps(2);
  icon.set_active(true);
  steps(1);
  EXPECT_EQ(icon_log.seen,
            (calls{"trigger_enter:command_now", "trigger_enter:command_now", "trigger_enter:command_now"}));

  // Moved out while disabled: nothing when it leaves, nothing when enabled outside.
  ring.set_enabled(false);
  icon.transform().set_local_x(500.0f);
  steps(1);
  ring.set_enabled(true);
  steps(1);
  EXPECT_EQ(icon_log.seen.size(), 3u);
}

TEST_F(physics, a_target_joint_lifts_a_pickup_above_its_counter) {
  for (const float gravity_scale : {100.0f, 0.0f}) {
    fresh_scene();
    engine::game_object& gold = make("gold_5_obj", 230.0f, 0.0f);
    rigid_body_2d& rb = body(gold);
    gold.add_component<engine::circle_collider_2d>(world, 15.0f);
    auto& joint = gold.add_component<engine::target_joint_2d>(world);
    joint.set_enabled(false);
    rb.set_gravity_scale(300.0f);
    rb.set_velocity({0.0f, 900.0f});
    steps(50);  // the hover
    EXPECT_LT(y_of(gold), 0.0f) << "a disabled joint does not pull";

    rb.set_gravity_scale(gravity_scale);
    joint.set_enabled(true);
    int steps_taken = 0;
    while (y_of(gold) <= 800.0f && steps_taken < 150) {
      joint.set_target({-200.0f, 900.0f});
      steps(1);
      ++steps_taken;
    }
    EXPECT_GT(y_of(gold), 800.0f) << gravity_scale;
    EXPECT_LT(steps_taken, 150) << "within three seconds";
    EXPECT_EQ(rb.gravity_scale(), gravity_scale);

    // Released, only gravity acts on it again.
    joint.set_enabled(false);
    rb.set_gravity_scale(100.0f);
    const float released = rb.velocity().y;
    steps(50);
    EXPECT_NEAR(rb.velocity().y - released, -981.0f, 1.0f);
  }
}

// The adventure run: a dynamic hero on a course of ground tiles, run by transform writes and jumping.
TEST_F(physics, the_hero_runs_along_tiles_by_transform_and_jumps) {
  for (int i = 0; i < 20; ++i) {
    box(make("ground_set_" + std::to_string(i % 2 + 1), 500.0f * static_cast<float>(i), -60.0f), 500.0f,
        100.0f);
  }
  engine::game_object& hero = make("hero", 0.0f, 40.0f);
  hero.transform().set_local_scale({135.0f, 135.0f, 1.0f});
  rigid_body_2d& rb = body(hero);
  rb.set_gravity_scale(200.0f);
  rb.set_freeze_rotation(true);
  box(hero, 0.5f, 0.6f);
  steps(20);
  const float ground_y = y_of(hero);
  EXPECT_NEAR(ground_y, -10.0f + 40.5f, 1.0f);

  float lowest = ground_y;
  float highest = ground_y;
  for (int i = 0; i < 400; ++i) {
    hero.transform().set_x(hero.transform().position().x + 360.0f * 0.02f);
    if (i == 200) {
      rb.set_velocity({70.0f, 2300.0f});
    }
    steps(1);
    lowest = std::min(lowest, y_of(hero));
    highest = std::max(highest, y_of(hero));
  }
  EXPECT_NEAR(hero.transform().position().x, 400 * 360.0f * 0.02f + 70.0f * 2.3f, 30.0f)
      << "no snag on the tiles' seams";
  EXPECT_GT(lowest, ground_y - 2.0f);
  // v² / 2g = 2300² / (2 × 1962) ≈ 1348.
  EXPECT_NEAR(highest - ground_y, 1348.0f, 40.0f);
  EXPECT_NEAR(y_of(hero), ground_y, 1.0f) << "landed again";
}

// Each way of changing where a static trigger stands, or its size, brings it onto a wall 200 units away
// at the next step, and the way back takes it off again: transform writes on the object and on any
// parent, a parent's scale, a new parent, a move while hidden, and new sizes and offsets.
TEST_F(physics, a_trigger_follows_every_change_to_its_place_and_size) {
  struct change_case {
    const char* name;
    std::function<void(engine::game_object& probe, engine::game_object& parent, engine::game_object& root,
                       engine::game_object& other_parent, bool onto)>
        apply;
  };
  const float wall_x = 200.0f;
  const std::vector<change_case> cases{
      {"own local x", [&](auto& probe, auto&, auto&, auto&,
                          bool onto) { probe.transform().set_local_x(onto ? wall_x : 0.0f); }},
      {"own world position",
       [&](auto& probe, auto&, auto&, auto&, bool onto) {
         probe.transform().set_position({onto ? wall_x : 0.0f, 0.0f, -5.0f});
       }},
      {"parent", [&](auto&, auto& parent, auto&, auto&,
                     bool onto) { parent.transform().set_local_x(onto ? wall_x : 0.0f); }},
      {"grandparent",
       [&](auto&, auto&, auto& root, auto&, bool onto) {
         root.transform().set_local_position({onto ? wall_x : 0.0f, 0.0f, 0.0f});
       }},
      {"parent scale",
       [&](auto&, auto& parent, auto&, auto&, bool onto) {
         // The 20-unit box grows to 400 across, reaching the wall.
         parent.transform().set_local_scale({onto ? 20.0f : 1.0f, 1.0f, 1.0f});
       }},
      {"new parent", [&](auto& probe, auto& parent, auto&, auto& other_parent,
                         bool onto) { probe.set_parent(onto ? &other_parent : &parent); }},
      // Hiding ends the contact without an exit call: only the way onto the wall is made hidden.
      {"parent moved while hidden",
       [&](auto&, auto& parent, auto&, auto&, bool onto) {
         parent.set_active(!onto);
         parent.transform().set_local_x(onto ? wall_x : 0.0f);
         steps(2);
         parent.set_active(true);
       }},
      {"size",
       [&](auto& probe, auto&, auto&, auto&, bool onto) {
         probe.template get_component<engine::box_collider_2d>()->set_size(
             {onto ? 2 * wall_x : 20.0f, 20.0f});
       }},
      {"offset",
       [&](auto& probe, auto&, auto&, auto&, bool onto) {
         probe.template get_component<engine::box_collider_2d>()->set_offset({onto ? wall_x : 0.0f, 0.0f});
       }},
      // Moved short of the wall and grown onto it in one step.
      {"place and size at once",
       [&](auto& probe, auto&, auto&, auto&, bool onto) {
         probe.transform().set_local_x(onto ? wall_x - 50.0f : 0.0f);
         probe.template get_component<engine::box_collider_2d>()->set_size({onto ? 120.0f : 20.0f, 20.0f});
       }},
  };
  for (const change_case& c : cases) {
    fresh_scene();
    engine::game_object& wall = make("wall", wall_x, 0.0f);
    box(wall, 20.0f, 20.0f);
    engine::game_object& root = make("root", 0.0f, 0.0f);
    root.transform().set_local_z(0.0f);
    engine::game_object& parent = rt.scenes().active()->create_object("parent", &root);
    engine::game_object& other_parent = make("other_parent", wall_x, 0.0f);
    other_parent.transform().set_local_z(0.0f);
    engine::game_object& probe = rt.scenes().active()->create_object("probe", &parent);
    box(probe, 20.0f, 20.0f, true);
    // A second trigger under the same parent: a write stops at children already marked.
    engine::game_object& twin = rt.scenes().active()->create_object("twin", &parent);
    twin.transform().set_local_y(500.0f);
    box(twin, 20.0f, 20.0f, true);
    contact_log& probe_log = log(probe);
    steps(3);
    for (int round = 0; round < 2; ++round) {
      c.apply(probe, parent, root, other_parent, true);
      steps(1);
      c.apply(probe, parent, root, other_parent, false);
      steps(1);
    }
    EXPECT_EQ(probe_log.seen,
              (calls{"trigger_enter:wall", "trigger_exit:wall", "trigger_enter:wall", "trigger_exit:wall"}))
        << c.name;
  }
}

TEST_F(physics, a_circle_trigger_follows_its_radius) {
  engine::game_object& wall = make("wall", 200.0f, 0.0f);
  box(wall, 20.0f, 20.0f);
  engine::game_object& probe = make("probe", 0.0f, 0.0f);
  auto& circle = probe.add_component<engine::circle_collider_2d>(world, 10.0f);
  circle.set_trigger(true);
  contact_log& probe_log = log(probe);
  steps(2);
  circle.set_radius(250.0f);
  steps(1);
  circle.set_radius(10.0f);
  steps(1);
  EXPECT_EQ(probe_log.seen, (calls{"trigger_enter:wall", "trigger_exit:wall"}));
}

// Moved onto two walls at once, a trigger enters both in one step and leaves both in one step.
TEST_F(physics, a_trigger_moved_onto_two_colliders_at_once_enters_both) {
  engine::game_object& left = make("left_wall", 195.0f, 0.0f);
  box(left, 20.0f, 20.0f);
  engine::game_object& right = make("right_wall", 205.0f, 0.0f);
  box(right, 20.0f, 20.0f, true);
  engine::game_object& probe = make("probe", 0.0f, 0.0f);
  box(probe, 20.0f, 20.0f, true);
  contact_log& probe_log = log(probe);
  steps(2);
  probe.transform().set_local_x(200.0f);
  steps(1);
  calls entered = probe_log.seen;
  std::sort(entered.begin(), entered.end());
  EXPECT_EQ(entered, (calls{"trigger_enter:left_wall", "trigger_enter:right_wall"}));
  probe.transform().set_local_x(0.0f);
  steps(1);
  ASSERT_EQ(probe_log.seen.size(), 4u);
  calls left_walls(probe_log.seen.begin() + 2, probe_log.seen.end());
  std::sort(left_walls.begin(), left_walls.end());
  EXPECT_EQ(left_walls, (calls{"trigger_exit:left_wall", "trigger_exit:right_wall"}));
}

// A collider that moved (by each way a collider moves) stands at its new place for a trigger moved onto it
// later, and no longer at its old one.
TEST_F(physics, a_trigger_meets_a_collider_where_it_moved_to) {
  struct move_case {
    const char* name;
    bool with_body;
    std::function<void(engine::game_object& wall)> move;
  };
  const float from_x = 200.0f;
  const float to_x = 600.0f;
  const std::vector<move_case> cases{
      {"transform write", false, [&](auto& wall) { wall.transform().set_local_x(to_x); }},
      {"moved while hidden", false,
       [&](auto& wall) {
         wall.set_active(false);
         steps(1);
         wall.transform().set_local_x(to_x);
         steps(1);
         wall.set_active(true);
       }},
      {"static body moved by its transform", true,
       [&](auto& wall) {
         wall.template get_component<rigid_body_2d>()->set_type(body_type::static_body);
         wall.transform().set_local_x(to_x);
       }},
      {"kinematic velocity", true,
       [&](auto& wall) {
         auto& rb = *wall.template get_component<rigid_body_2d>();
         rb.set_type(body_type::kinematic_body);
         rb.set_velocity({(to_x - from_x) * 5.0f, 0.0f});
         steps(10);
         rb.set_velocity({0.0f, 0.0f});
       }},
      {"moved as a dynamic body, then made static", true,
       [&](auto& wall) {
         auto& rb = *wall.template get_component<rigid_body_2d>();
         rb.set_gravity_scale(0.0f);
         rb.set_type(body_type::dynamic_body);
         rb.set_velocity({(to_x - from_x) * 5.0f, 0.0f});
         steps(10);
         rb.set_type(body_type::static_body);
       }},
  };
  for (const move_case& c : cases) {
    fresh_scene();
    engine::game_object& wall = make("wall", from_x, 0.0f);
    if (c.with_body) {
      body(wall, body_type::static_body);
    }
    box(wall, 20.0f, 20.0f);
    engine::game_object& probe = make("probe", 0.0f, 0.0f);
    box(probe, 20.0f, 20.0f, true);
    contact_log& probe_log = log(probe);
    steps(2);
    c.move(wall);
    steps(2);
    EXPECT_NEAR(wall.transform().position().x, to_x, 1.0f) << c.name;
    probe.transform().set_local_x(from_x);
    steps(1);
    probe.transform().set_local_x(to_x);
    steps(1);
    probe.transform().set_local_x(0.0f);
    steps(1);
    EXPECT_EQ(probe_log.seen, (calls{"trigger_enter:wall", "trigger_exit:wall"})) << c.name;
  }
}

// A static collider nudged by less than Box2D's tree margin, then by more, stands at its new place for bodies
// falling onto it and for triggers moved onto it.
TEST_F(physics, a_collider_nudged_a_little_stands_where_it_was_put) {
  for (const float nudge : {8.0f, 30.0f}) {
    fresh_scene();
    // 100 wide: from -50 to 50, then to 50 + nudge.
    engine::game_object& ledge = make("ledge", 0.0f, 0.0f);
    box(ledge, 100.0f, 20.0f);
    steps(2);
    ledge.transform().set_local_x(nudge);
    steps(1);
    const float edge = 50.0f + nudge;
    // Beyond the old edge: it falls through where the ledge stood.
    engine::game_object& crate = make("crate", edge - 4.0f, 100.0f);
    rigid_body_2d& rb = body(crate);
    rb.set_gravity_scale(100.0f);
    box(crate, 2.0f, 2.0f);
    contact_log& crate_log = log(crate);
    engine::game_object& probe = make("probe", edge + 20.0f, 0.0f);
    box(probe, 20.0f, 20.0f, true);
    contact_log& probe_log = log(probe);
    steps(60);
    EXPECT_NEAR(y_of(crate), 11.0f, 1.0f) << nudge;
    EXPECT_EQ(crate_log.seen, (calls{"collision_enter:ledge"})) << nudge;
    // The probe's box reaches 2 units over the ledge's new edge.
    probe.transform().set_local_x(edge + 8.0f);
    steps(1);
    probe.transform().set_local_x(edge + 12.0f);
    steps(1);
    EXPECT_EQ(probe_log.seen, (calls{"trigger_enter:ledge", "trigger_exit:ledge"})) << nudge;
  }
}

// Hidden, a body keeps its place, its velocity and its settings, read back and set while hidden; shown, it
// goes on from there (with and without gravity, asleep or moving, with its joint).
TEST_F(physics, a_hidden_body_comes_back_as_it_was) {
  struct hide_case {
    const char* name;
    float gravity_scale;
    engine::vec2 velocity;
    bool joint;
  };
  const std::vector<hide_case> cases{
      {"flying", 0.0f, {300.0f, 50.0f}, false},
      {"asleep", 0.0f, {0.0f, 0.0f}, false},
      {"falling", 100.0f, {100.0f, 0.0f}, false},
      {"pulled by its joint", 0.0f, {0.0f, 0.0f}, true},
  };
  for (const hide_case& c : cases) {
    fresh_scene();
    engine::game_object& coin = make("coin", 0.0f, 0.0f);
    rigid_body_2d& rb = body(coin);
    rb.set_gravity_scale(c.gravity_scale);
    rb.set_velocity(c.velocity);
    rb.set_linear_drag(0.5f);
    engine::target_joint_2d* joint = nullptr;
    if (c.joint) {
      joint = &coin.add_component<engine::target_joint_2d>(world);
      joint->set_target({0.0f, 500.0f});
    }
    // Long enough for a still body to fall asleep.
    steps(40);
    const engine::vec2 velocity = rb.velocity();
    const engine::vec3 place = coin.transform().position();
    coin.set_active(false);
    steps(10);
    EXPECT_EQ(rb.velocity().x, velocity.x) << c.name;
    EXPECT_EQ(rb.velocity().y, velocity.y) << c.name;
    rb.set_linear_drag(0.0f);
    if (joint != nullptr) {
      joint->set_target({0.0f, -500.0f});
    }
    steps(2);
    EXPECT_EQ(rb.velocity().y, velocity.y) << c.name;
    coin.set_active(true);
    steps(10);
    const float seconds = 10 * static_cast<float>(engine::game_time::fixed_step);
    if (c.joint) {
      EXPECT_LT(y_of(coin), place.y - 100.0f) << c.name;
    } else {
      EXPECT_NEAR(coin.transform().position().x, place.x + velocity.x * seconds, 0.5f) << c.name;
      const float fall = 0.5f * c.gravity_scale * 9.81f * seconds * seconds;
      EXPECT_NEAR(y_of(coin), place.y + velocity.y * seconds - fall, 0.5f + 0.1f * fall) << c.name;
    }
  }
}

TEST_F(physics, a_shown_body_left_asleep_wakes_for_whatever_moves_it) {
  struct wake_case {
    const char* name;
    std::function<void(engine::game_object&, rigid_body_2d&)> wake;
    // Where it stands (x, y) five steps after it was woken.
    float x;
    float y;
  };
  const float seconds = 5 * static_cast<float>(engine::game_time::fixed_step);
  const std::vector<wake_case> cases{
      {"moved by its transform, then sent off",
       [](engine::game_object& coin, rigid_body_2d& rb) {
         coin.transform().set_local_x(100.0f);
         rb.set_velocity({100.0f, 0.0f});
       },
       100.0f + 100.0f * seconds, 0.0f},
      {"its parent moved",
       [](engine::game_object& coin, rigid_body_2d&) { coin.parent()->transform().set_local_y(50.0f); }, 0.0f,
       50.0f},
      {"given a velocity",
       [](engine::game_object&, rigid_body_2d& rb) {
         rb.set_velocity({0.0f, 200.0f});
       },
       0.0f, 200.0f * seconds},
      {"hidden and shown, then sent off",
       [](engine::game_object& coin, rigid_body_2d& rb) {
         coin.set_active(false);
         coin.set_active(true);
         rb.set_velocity({-100.0f, 0.0f});
       },
       -100.0f * seconds, 0.0f},
      {"given a target joint",
       [this](engine::game_object& coin, rigid_body_2d&) {
         coin.add_component<engine::target_joint_2d>(world).set_target({0.0f, 500.0f});
       },
       0.0f, 20.0f},
  };
  for (const wake_case& c : cases) {
    fresh_scene();
    world.set_gravity({0.0f, -9.81f});
    engine::game_object& holder = make("holder", 0.0f, 0.0f);
    engine::game_object& coin = make("coin", 0.0f, 0.0f);
    coin.set_parent(&holder);
    rigid_body_2d& rb = body(coin);
    rb.set_gravity_scale(0.0f);
    // Long enough to fall asleep, and then some.
    steps(80);
    c.wake(coin, rb);
    steps(5);
    EXPECT_NEAR(coin.transform().position().x, c.x, 0.5f) << c.name;
    if (std::string(c.name) == "given a target joint") {
      EXPECT_GT(y_of(coin), c.y) << c.name;
    } else {
      EXPECT_NEAR(y_of(coin), c.y, 0.5f) << c.name;
    }
  }

  // Woken by gravity, and by a collider that another trigger then meets.
  fresh_scene();
  world.set_gravity({0.0f, 0.0f});
  engine::game_object& coin = make("coin", 0.0f, 0.0f);
  rigid_body_2d& rb = body(coin);
  engine::game_object& gate = make("gate", 500.0f, 0.0f);
  box(gate, 20.0f, 20.0f, true);
  steps(80);
  box(coin, 20.0f, 20.0f, true);
  contact_log& coin_log = log(coin);
  steps(2);
  EXPECT_EQ(coin.get_component<engine::box_collider_2d>()->attached_body(), &rb);
  gate.transform().set_local_x(0.0f);
  steps(1);
  EXPECT_EQ(coin_log.seen, (calls{"trigger_enter:gate"}));

  fresh_scene();
  world.set_gravity({0.0f, 0.0f});
  engine::game_object& stone = make("stone", 0.0f, 0.0f);
  body(stone).set_gravity_scale(100.0f);
  steps(80);
  world.set_gravity({0.0f, -9.81f});
  steps(5);
  EXPECT_LT(y_of(stone), -1.0f);
}

TEST_F(physics, a_trigger_grows_with_its_parents_height_alone) {
  engine::game_object& ceiling = make("ceiling", 0.0f, 200.0f);
  box(ceiling, 20.0f, 20.0f);
  engine::game_object& parent = make("parent", 0.0f, 0.0f);
  engine::game_object& probe = rt.scenes().active()->create_object("probe", &parent);
  box(probe, 20.0f, 20.0f, true);
  contact_log& probe_log = log(probe);
  steps(3);
  for (int round = 0; round < 2; ++round) {
    // The 20-unit box grows to 400 high, reaching the ceiling; its width stays.
    parent.transform().set_local_scale({1.0f, 20.0f, 1.0f});
    steps(1);
    parent.transform().set_local_scale({1.0f, 1.0f, 1.0f});
    steps(1);
  }
  EXPECT_EQ(probe_log.seen, (calls{"trigger_enter:ceiling", "trigger_exit:ceiling", "trigger_enter:ceiling",
                                   "trigger_exit:ceiling"}));
}
