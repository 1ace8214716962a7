/*
 * Drives the loot component through simulated frames and seconds, and checks what becomes of a
 * pickup from spawn to arrival. The first two tests run the same steps over the four currencies by
 * way of a table, with helpers that turn a currency into its drop call and its pool. The flight
 * tests then read position, velocity, gravity and joint from single slots at chosen moments, and
 * the totals in game.state show when a value is credited. The last two tests cover the boost
 * button, whose label, fill and toggle count are kept by the same component. In each test the game
 * must be started before a component is looked up or time is stepped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/button.h"
#include "engine/rigid_body_2d.h"
#include "engine/target_joint_2d.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "loot_fixture.h"

namespace {

using currency = gold_get_script::currency;

// size is the exact number of slots expected in the pool. The full-pool test fails both when a
// pool holds fewer and when it holds more.
struct pool_case {
  currency kind;
  const char* name;
  int size;
};
constexpr pool_case pools[] = {{currency::gold, "gold", 20},
                               {currency::iron, "iron", 7},
                               {currency::key, "key", 5},
                               {currency::gem, "gem", 15}};

// A currency without a case here would spawn nothing, so a new one needs a case here, one in
// pool() and a row in pools.
void spawn(gold_get_script& loot, currency c) {
  switch (c) {
    case currency::gold:
      loot.gold_drop();
      break;
    case currency::iron:
      loot.iron_drop();
      break;
    case currency::key:
      loot.key_drop();
      break;
    case currency::gem:
      loot.gem_drop();
      break;
  }
}

// Returns the component's own pool by reference, so a slot that a test switches on is taken for
// the next spawn as well. Gold leaves the switch by break and shares the final return, which gives
// the function a result on every path.
pickup_pool& pool(gold_get_script& loot, currency c) {
  switch (c) {
    case currency::iron:
      return loot.iron_pool;
    case currency::key:
      return loot.key_pool;
    case currency::gem:
      return loot.gem_pool;
    case currency::gold:
      break;
  }
  return loot.gold_pool;
}

TEST_F(loot_test, a_spawn_takes_the_lowest_free_pickup) {
  start();
  for (const pool_case& c : pools) {
    pickup_pool& p = pool(loot(), c.kind);
    // Switching objects on by hand marks slots 0 and 2 as taken. The first spawn must then fill
    // the gap at 1, and the second must skip 2 and land in 3.
    p.slots[0].object->set_active(true);
    p.slots[2].object->set_active(true);
    spawn(loot(), c.kind);
    EXPECT_TRUE(p.slots[1].object->active_self()) << c.name;
    // Slot 3 still being off shows that one request takes one slot.
    EXPECT_FALSE(p.slots[3].object->active_self()) << c.name;
    spawn(loot(), c.kind);
    EXPECT_TRUE(p.slots[3].object->active_self()) << c.name;
  }
}

TEST_F(loot_test, a_full_pool_drops_the_request_and_each_pickup_adds_its_value_once) {
  start(10);
  game.step_frames(2);  // the boost stands full from the first physics step
  for (const pool_case& c : pools) {
    spawn(loot(), c.kind);
  }
  // Gold at stage 10 gives 80, iron round(10 x 0.1) + 1 = 11 doubled and x 1.3 = 28, a key 1, a gem 1.
  for (const pool_case& c : pools) {
    // One pickup of the kind already flies, so this makes size + 1 requests: 21 for the 20 gold
    // slots. The surplus one must neither add a pickup nor restart one in flight as an extra.
    for (int i = 0; i < c.size; ++i) {
      spawn(loot(), c.kind);
    }
    EXPECT_EQ(in_flight(pool(loot(), c.kind)), c.size) << c.name;
  }
  // Spawning credits nothing; the value is added on arrival.
  EXPECT_EQ(game.state.gold_total, engine::decimal(0));
  // Four seconds cover the hover of one second and the flight up to the counter.
  game.step_seconds(4);
  for (const pool_case& c : pools) {
    EXPECT_EQ(in_flight(pool(loot(), c.kind)), 0) << c.name;
  }
  EXPECT_EQ(game.state.gold_total, engine::decimal(20 * 80));
  // 11 doubled is 22, and 22 x 1.3 is 28.6, so the expected 28 has its fraction dropped, not
  // rounded.
  EXPECT_EQ(game.state.iron_total, engine::decimal(7 * 28));
  EXPECT_EQ(game.state.key_total, 5);
  EXPECT_EQ(game.state.gem_total, 15);
  // Holds the worth of a single gold pickup, not the 1600 gained in all.
  EXPECT_EQ(gold_get_script::monstet_drop_gold, 80);
  EXPECT_EQ(loot().gold_num_Text->text(), "1600");
  // More time after the last arrival must not credit a pickup again.
  game.step_seconds(3);
  EXPECT_EQ(game.state.gold_total, engine::decimal(20 * 80));
  // Gains stay in memory until a commit stores them.
  EXPECT_EQ(game.store().get_string("GOLD_TOTAL"), "0");
}

TEST_F(loot_test, a_normal_launch_rises_hovers_a_second_and_flies_up) {
  start();
  engine::game_object& hero = game.object("player_spine");
  // The launch point follows the hero: x 1000 gives 1230 to 1239, an offset of 230 to 239, and y
  // -6 gives 44, an offset of 50.
  hero.transform().set_position({1000.0f, -6.0f, -8.0f});
  loot().gold_drop();
  const pickup_slot& gold = loot().gold_pool.slots[0];
  const engine::vec3 at = gold.object->transform().position();
  EXPECT_GE(at.x, 1230.0f);
  EXPECT_LE(at.x, 1239.0f);
  EXPECT_FLOAT_EQ(at.y, 44.0f);
  EXPECT_EQ(gold.body->velocity().x, 0.0f);
  EXPECT_GE(gold.body->velocity().y, 700.0f);
  EXPECT_LE(gold.body->velocity().y, 999.0f);
  EXPECT_EQ(gold.body->gravity_scale(), 300.0f);
  EXPECT_FALSE(gold.joint->enabled());
  // The checks at 0.95 s and 1.05 s bracket the hover of one second, after which the joint takes
  // over and pulls the pickup.
  game.step_seconds(0.95);
  EXPECT_FALSE(gold.joint->enabled());
  game.step_seconds(0.1);
  EXPECT_TRUE(gold.joint->enabled());
  EXPECT_EQ(gold.body->gravity_scale(), 0.0f) << "gold 1 to 4 fly weightless";
  game.step_seconds(2);
  EXPECT_FALSE(gold.object->active_self());
  // The joint must be off again in a returned slot, because the next launch from it starts with a
  // free rise.
  EXPECT_FALSE(gold.joint->enabled());

  // Slot 0 is free again by now, so five drops fill slots 0 to 4 and the fifth gold is the one in
  // slot 4.
  for (int i = 0; i < 5; ++i) {
    loot().gold_drop();
  }
  game.step_seconds(1.05);
  EXPECT_EQ(loot().gold_pool.slots[4].body->gravity_scale(), 100.0f);
}

TEST_F(loot_test, a_boss_launch_spreads_and_sets_the_hover_that_later_spawns_keep) {
  start();
  // A now_monster_num of 0 selects the boss launch, with sideways spread, a faster rise and a
  // longer hover.
  monster().now_monster_num = 0;
  loot().gem_drop();
  const pickup_slot& gem = loot().gem_pool.slots[0];
  EXPECT_GE(gem.body->velocity().x, -200.0f);
  EXPECT_LE(gem.body->velocity().x, 199.0f);
  EXPECT_GE(gem.body->velocity().y, 1200.0f);
  EXPECT_LE(gem.body->velocity().y, 1499.0f);
  const double hover = loot().gold_delay_time.seconds;
  EXPECT_GE(hover, 1.1);
  EXPECT_LE(hover, 1.7);
  // A key still goes straight up and below the boss speed, and it leaves the hover rolled for the
  // gem as it was.
  loot().key_drop();
  const pickup_slot& key = loot().key_pool.slots[0];
  EXPECT_EQ(key.body->velocity().x, 0.0f);
  EXPECT_LE(key.body->velocity().y, 1199.0f);
  EXPECT_EQ(loot().gold_delay_time.seconds, hover);
  // The next kill's roll sets the hover back to 1 s.
  monster().now_monster_num = 1;
  loot().item_drop();
  EXPECT_EQ(loot().gold_delay_time.seconds, 1.0);
}

TEST_F(loot_test, a_pickup_that_cannot_rise_above_its_counter_arrives_after_a_bound) {
  start();
  engine::game_object& counter = *loot().gem_pool.counter;
  // At this height the counter is out of reach for the whole flight, so the time bound has to end
  // it.
  counter.transform().set_position({0.0f, 5000.0f, 0.0f});
  engine::logger::capture log;
  loot().gem_drop();
  // Stops 0.2 s before hover plus longest_flight; the next step of 0.4 s ends 0.2 s past it. The
  // gem must be paid even so.
  game.step_seconds(1.0 + gold_get_script::longest_flight - 0.2);
  EXPECT_TRUE(loot().gem_pool.slots[0].object->active_self());
  EXPECT_EQ(game.state.gem_total, 0);
  game.step_seconds(0.4);
  EXPECT_FALSE(loot().gem_pool.slots[0].object->active_self());
  EXPECT_EQ(game.state.gem_total, 1);
  EXPECT_TRUE(log.contains(engine::log_level::warning, "did not reach its counter"));
  loot().gem_drop();
  EXPECT_TRUE(loot().gem_pool.slots[0].object->active_self()) << "the slot is free again";
}

TEST_F(loot_test, an_arrival_pulses_its_counter_and_it_comes_to_rest) {
  start();
  loot().key_drop();
  engine::game_object& counter = *loot().key_num_obj;
  engine::ui_text& text = *loot().key_num_Text;
  // Single frames stop the test on the very frame of arrival, so the pulse times below count from
  // its start.
  while (game.state.key_total == 0) {
    game.step_frames(1);
  }
  EXPECT_EQ(text.color(), (engine::color{1, 1, 1, 1}));
  EXPECT_EQ(text.text(), "1");
  game.step_seconds(0.05);
  EXPECT_GT(counter.transform().local_scale().x, 1.0f);
  EXPECT_EQ(counter.transform().local_scale().z, 1.0f);
  // 0.2 s after the arrival the scale is back at 1 and the white text has dimmed to 0.8.
  game.step_seconds(0.15);
  EXPECT_EQ(counter.transform().local_scale(), (engine::vec3{1, 1, 1}));
  EXPECT_EQ(text.color(), (engine::color{0.8f, 0.8f, 0.8f, 1.0f}));
}

TEST_F(loot_test, the_gold_boost_stands_full_from_the_first_physics_step) {
  game.store_prologue_done();
  game.start_play();
  gold_get_script& g = loot();
  g.buttontext->set_text(gold_get_script::full_boost_label);  // a scene whose label already reads full
  game.step_frames(2);
  // A count of 5 shows that the label alone is not taken as a sign that the boost was already set
  // up.
  EXPECT_EQ(g.autoToggleCount, 5);
  EXPECT_FALSE(g.AutplayUpgradeButton->interactable());
  EXPECT_FALSE(g.autoplayImage->active_self());

  // The end of autoplay writes the button back; the next physics step restores it.
  g.autofillButtonImage->set_fill_amount(0.0f);
  g.buttontext->set_text("Gold Boost");
  game.step_frames(2);
  EXPECT_EQ(g.buttontext->text(), "Full Boost");
  EXPECT_EQ(g.buttontext->script(), engine::writing_system::alphabetic);
  EXPECT_EQ(g.autofillButtonImage->fill_amount(), 1.0f);
  EXPECT_FALSE(g.autoButtonText->object().active_self());
  // Restoring the button is no further upgrade, so the count stays.
  EXPECT_EQ(g.autoToggleCount, 5);
}

TEST_F(loot_test, the_boost_button_fills_in_half_a_second) {
  game.store_prologue_done();
  game.start_play();
  gold_get_script& g = loot();
  // The fill must climb from 0 here instead of jumping to 1, while the count already reads 5 right
  // after the call. It is near half at 0.25 s and full by 0.55 s.
  g.autofillButtonImage->set_fill_amount(0.0f);
  g.AutoplayUpgrade();
  EXPECT_EQ(g.autoToggleCount, 5);
  game.step_seconds(0.25);
  EXPECT_GT(g.autofillButtonImage->fill_amount(), 0.3f);
  EXPECT_LT(g.autofillButtonImage->fill_amount(), 0.8f);
  game.step_seconds(0.3);
  EXPECT_EQ(g.autofillButtonImage->fill_amount(), 1.0f);
}

}  // namespace
