#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/random_generator.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

// Counts its destructor runs, and holds a value that shows whether its memory is still its own.
struct tally : engine::component {
  tally(std::map<std::string, int>& d, std::string n) : destroyed(d), name(std::move(n)) {}
  ~tally() override { ++destroyed[name]; }
  std::map<std::string, int>& destroyed;
  std::string name;
};

// The first object of each name in scene order, not being destroyed, found by a walk over the scene.
std::map<std::string, engine::game_object*> first_of_each_name(const engine::scene& s) {
  std::map<std::string, engine::game_object*> first;
  for (const auto& o : s.objects()) {
    if (!s.pending_destroy(*o)) {
      first.emplace(o->name(), o.get());
    }
  }
  return first;
}

// Many names, so the index grows and its slots collide; renames and removals then take names out of the
// middle of probe runs. Every look-up must agree with a walk over the scene.
TEST(scene_storage, look_ups_by_name_agree_with_a_walk_through_renames_and_removals) {
  engine::runtime rt;
  engine::random_generator random(5);
  std::vector<engine::game_object*> made;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    for (int i = 0; i < 3000; ++i) {
      // A few names are shared, most are not.
      made.push_back(&s.create_object("n" + std::to_string(i % 7 == 0 ? i % 50 : i)));
    }
  });
  rt.scenes().load_now("s");
  engine::scene& s = *rt.scenes().active();
  const auto check_all = [&](const char* moment) {
    const std::map<std::string, engine::game_object*> first = first_of_each_name(s);
    for (int i = 0; i < 3200; ++i) {
      const std::string name = "n" + std::to_string(i);
      const auto it = first.find(name);
      ASSERT_EQ(s.find(name), it == first.end() ? nullptr : it->second) << moment << ": " << name;
    }
  };
  check_all("built");
  for (int round = 0; round < 4; ++round) {
    for (int k = 0; k < 400; ++k) {
      engine::game_object* o = made[static_cast<std::size_t>(random.range(0, static_cast<int>(made.size())))];
      if (random.range(0, 3) == 0) {
        s.destroy(*o);
      } else {
        o->set_name("n" + std::to_string(random.range(0, 3200)));
      }
    }
    check_all("renamed, before the removals");
    rt.step_frame(1.0 / 60);
    std::erase_if(made, [&](engine::game_object* o) {
      return std::none_of(s.objects().begin(), s.objects().end(),
                          [o](const auto& p) { return p.get() == o; });
    });
    check_all("after the removals");
  }
}

// Components live in the scene's memory: each destructor runs once, when its object goes mid-scene or
// when the scene is freed, and what is left keeps working.
TEST(scene_storage, destructors_run_once_for_objects_removed_mid_scene_and_the_rest_keep_working) {
  std::map<std::string, int> destroyed;
  engine::runtime rt;
  engine::game_object* parent = nullptr;
  engine::game_object* moved_child = nullptr;
  engine::game_object* other = nullptr;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    parent = &s.create_object("parent");
    parent->add_component<tally>(destroyed, "parent");
    s.create_object("stays_child", parent).add_component<tally>(destroyed, "stays_child");
    moved_child = &s.create_object("moved_child", parent);
    moved_child->add_component<tally>(destroyed, "moved_child");
    other = &s.create_object("other");
    other->add_component<tally>(destroyed, "other");
  });
  rt.scenes().load_now("s");
  engine::scene& s = *rt.scenes().active();
  // Reparented away before its old parent goes: it stays.
  moved_child->set_parent(other);
  ASSERT_EQ(parent->children().size(), 1u);
  ASSERT_EQ(other->children().size(), 1u);
  s.destroy(*parent);
  rt.step_frame(1.0 / 60);
  EXPECT_EQ(destroyed, (std::map<std::string, int>{{"parent", 1}, {"stays_child", 1}}));
  EXPECT_EQ(s.find("moved_child"), moved_child);
  EXPECT_EQ(moved_child->parent(), other);
  EXPECT_EQ(moved_child->get_component<tally>()->name, "moved_child");
  // More made after the removal.
  for (int i = 0; i < 200; ++i) {
    s.create_object("late" + std::to_string(i), other).add_component<tally>(destroyed, "late");
  }
  EXPECT_EQ(other->children().size(), 201u);
  EXPECT_EQ(s.find("late150")->parent(), other);
  rt.scenes().load_now("s");
  EXPECT_EQ(destroyed,
            (std::map<std::string, int>{
                {"parent", 1}, {"stays_child", 1}, {"moved_child", 1}, {"other", 1}, {"late", 200}}))
      << "the second build's objects are still alive; the first build's went with its scene once each";
}

// An object moved to the survivors keeps its memory after the scene it was made in is freed and built
// again, and can still gain components and children there.
TEST(scene_storage, a_survivor_outlives_the_scene_it_was_made_in_across_rebuilds) {
  std::map<std::string, int> destroyed;
  engine::runtime rt;
  int builds = 0;
  engine::game_object* keeper = nullptr;
  rt.scenes().register_scene("s", [&](engine::scene& s) {
    ++builds;
    auto& root = s.create_object("root" + std::to_string(builds));
    root.add_component<tally>(destroyed, "root");
    for (int i = 0; i < 50; ++i) {
      s.create_object("filler" + std::to_string(i), &root).add_component<tally>(destroyed, "filler");
    }
    if (builds == 1) {
      keeper = &s.create_object("keeper");
      keeper->add_component<tally>(destroyed, "keeper");
      s.create_object("keeper_child", keeper).add_component<tally>(destroyed, "keeper_child");
      rt.scenes().dont_destroy_on_load(*keeper);
    }
  });
  rt.scenes().load_now("s");
  for (int i = 0; i < 3; ++i) {
    rt.scenes().request_load("s");
    rt.step_frame(1.0 / 60);
  }
  EXPECT_EQ(destroyed["root"], 3);
  EXPECT_EQ(destroyed["keeper"], 0);
  engine::scene& survivors = rt.scenes().persistent();
  ASSERT_EQ(survivors.find("keeper"), keeper);
  ASSERT_EQ(survivors.find("keeper_child"), keeper->children().front());
  EXPECT_EQ(keeper->get_component<tally>()->name, "keeper");
  EXPECT_EQ(keeper->children().front()->get_component<tally>()->name, "keeper_child");
  EXPECT_EQ(rt.scenes().active()->find("root4")->children().size(), 50u);
  keeper->add_component<tally>(destroyed, "added_later");
  survivors.create_object("keeper_late_child", keeper);
  EXPECT_EQ(keeper->children().size(), 2u);
  keeper->children().front()->set_name("keeper_child_renamed");
  EXPECT_EQ(survivors.find("keeper_child_renamed"), keeper->children().front());
  EXPECT_EQ(survivors.find("keeper_child"), nullptr);
}

}  // namespace

// A scene built again takes the blocks the last one gave back, rather than fresh memory; what is held
// stays within the limit however many scenes go.
TEST(scene_storage, a_rebuilt_scene_reuses_the_blocks_the_last_gave_back) {
  engine::arena_blocks& blocks = engine::arena_blocks::shared();
  std::vector<void*> first_places;
  {
    engine::runtime rt;
    rt.scenes().register_scene("big", [&](engine::scene& s) {
      for (int i = 0; i < 4000; ++i) {
        // Long names, so that the arena needs a few blocks.
        std::string name(60, 'o');
        name += std::to_string(i);
        s.create_object(name);
      }
    });
    rt.scenes().load_now("big");
    const std::size_t before = blocks.held_bytes();
    first_places.push_back(rt.scenes().active()->objects().front().get());
    rt.scenes().load_now("big");
    const std::size_t given_back = blocks.held_bytes();
    // The second build took the first's blocks as it went: what is left held is what it did not need.
    EXPECT_EQ(given_back, before);
    // The first object of the rebuilt scene sits where the old scene's did.
    EXPECT_EQ(rt.scenes().active()->objects().front().get(), first_places.front());
    for (int round = 0; round < 12; ++round) {
      rt.scenes().load_now("big");
      EXPECT_LE(blocks.held_bytes(), engine::arena_blocks::held_limit);
    }
  }
  EXPECT_GT(blocks.held_bytes(), 0u);
  EXPECT_LE(blocks.held_bytes(), engine::arena_blocks::held_limit);
}
