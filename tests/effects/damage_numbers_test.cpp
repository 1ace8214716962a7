/*
 * Launches damage and heal numbers in a headless play scene and checks their flight, their parking
 * and the flash images that go with a hit. A test builds its own effects_game, queues the random
 * draws with feed, calls a show method and then steps time, because flights and flashes end only
 * as frames pass. The draws must be queued before the call and in the order the hit takes them.
 * The helpers read the scene without changing it: gravity scale tells whether a number flies,
 * alpha whether an image shows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects_game.h"
#include "engine/game_object.h"
#include "engine/particle_system.h"
#include "engine/rigid_body_2d.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"

namespace {

using number = damage_num_script::damage_number;

// The gravity scale doubles as the in-flight mark, so a slot can also be made busy by setting that
// value on its body, without a launch.
bool busy(const number& n) {
  return n.Rigidbody2D->gravity_scale() == damage_num_script::busy_gravity;
}

// Which of the hero's seven numbers are in flight.
std::vector<bool> hero_pool(effects_game& game) {
  std::vector<bool> flying;
  for (const number& n : game.damage().damage_num) {
    flying.push_back(busy(n));
  }
  return flying;
}

std::vector<bool> visible(const auto& images) {
  std::vector<bool> shown;
  for (const engine::ui_image* image : images) {
    // Hidden means an alpha of exactly 0. An image that is still fading counts as shown.
    shown.push_back(image->color().a != 0);
  }
  return shown;
}

// A normal hero hit with fixed launch values and a fixed hit flash.
void normal_hit(effects_game& game, int flash = 0) {
  // The draws are x offset from the hero, height, sideways speed, upward speed, critical roll,
  // damage factor and hit flash. A roll of 50 against the rate of 5 is a normal hit, and the
  // factor 1.0 leaves the attack of 1000 as it is. The flash value is the index of the hit image
  // to light.
  game.feed({150, 150, 200, 1200, 50, 1.0, static_cast<double>(flash)});
  game.damage().damage_num_show();
}

TEST(damage_numbers, eight_hits_in_flight_time_show_seven_and_the_eighth_still_hurts) {
  effects_game game;
  // Seven hits two frames apart take 14 frames, about 0.23 s. With the 0.2 s stepped below, the
  // first number is about 0.43 s old, still short of a flight, which ends between 0.5 and 0.6 s
  // after launch.
  for (int i = 0; i < 7; ++i) {
    normal_hit(game);
    EXPECT_TRUE(busy(game.damage().damage_num[static_cast<std::size_t>(i)])) << i;
    game.step_frames(2);
  }
  EXPECT_EQ(hero_pool(game), std::vector<bool>(7, true));
  game.step_seconds(0.2);  // every flash is over, every number still flies
  const std::vector<bool> none_shown(5, false);
  EXPECT_EQ(visible(game.damage().command_effect_Image), none_shown);

  const engine::decimal before = game.bars().hp_monster_now;
  const std::string shown_text = game.damage().damage_num[0].Text->text();
  // A new attack value makes the eighth hit tell itself apart: the monster loses 1234 while slot 1
  // keeps its old text, so no flying number was overwritten.
  game.state.damage_total = engine::decimal(1234);
  normal_hit(game);
  EXPECT_EQ(before - game.bars().hp_monster_now, engine::decimal(1234));
  EXPECT_EQ(game.damage().damage_num[0].Text->text(), shown_text);
  EXPECT_EQ(visible(game.damage().hit_effect_Image), std::vector<bool>(4, false));
  EXPECT_EQ(visible(game.damage().command_effect_Image), none_shown);
}

TEST(damage_numbers, each_slot_plays_its_command_flash_and_slots_six_and_seven_reuse_the_first) {
  const std::vector<int> flash_of_slot = {1, 2, 3, 4, 5, 1, 2};
  for (int slot = 1; slot <= 7; ++slot) {
    effects_game game;
    // The slots before it are in flight.
    for (int k = 1; k < slot; ++k) {
      // Raising the gravity marks the slot as taken without a hit, so its own flashes stay dark
      // and the images checked below belong to the tested slot alone.
      game.damage().damage_num[static_cast<std::size_t>(k - 1)].Rigidbody2D->set_gravity_scale(200);
    }
    normal_hit(game, 3);
    EXPECT_TRUE(busy(game.damage().damage_num[static_cast<std::size_t>(slot - 1)])) << slot;
    std::vector<bool> command(5, false);
    // Slots and flashes are counted from 1 and the vectors from 0, hence the two subtractions.
    // Slot 6 reads entry 5, which is 1, and so expects command image 0.
    command[static_cast<std::size_t>(flash_of_slot[static_cast<std::size_t>(slot - 1)] - 1)] = true;
    EXPECT_EQ(visible(game.damage().command_effect_Image), command) << "slot " << slot;
    // The fed flash value 3 lights the fourth hit image, whichever slot the number took.
    EXPECT_EQ(visible(game.damage().hit_effect_Image), std::vector<bool>({false, false, false, true}))
        << slot;
    game.step_seconds(0.2);
    EXPECT_EQ(visible(game.damage().command_effect_Image), std::vector<bool>(5, false)) << slot;
    EXPECT_EQ(visible(game.damage().hit_effect_Image), std::vector<bool>(4, false)) << slot;
  }
}

TEST(damage_numbers, autoplay_and_skill_hits_show_no_command_flash) {
  // Just one of the two conditions holds in each pass, so either must be enough to suppress the
  // command flash. The hit flash with index 2 still shows in both.
  for (const bool autoplay : {true, false}) {
    effects_game game;
    game.state.auto_play = autoplay;
    game.state.player.skill_attack_bool = !autoplay;
    normal_hit(game, 2);
    EXPECT_EQ(visible(game.damage().command_effect_Image), std::vector<bool>(5, false)) << autoplay;
    EXPECT_EQ(visible(game.damage().hit_effect_Image), std::vector<bool>({false, false, true, false}))
        << autoplay;
  }
}

TEST(damage_numbers, the_lowest_free_slot_is_taken) {
  effects_game game;
  normal_hit(game);
  // With launches at 0 and 0.3 s, the first number has landed at 0.6 s while the second is
  // halfway. The third hit then goes to slot 1 again and not on to slot 3.
  game.step_seconds(0.3);
  normal_hit(game);
  EXPECT_EQ(hero_pool(game), std::vector<bool>({true, true, false, false, false, false, false}));
  game.step_seconds(0.3);  // slot 1 is parked again, slot 2 still flies
  EXPECT_EQ(hero_pool(game), std::vector<bool>({false, true, false, false, false, false, false}));
  normal_hit(game);
  EXPECT_EQ(hero_pool(game), std::vector<bool>({true, true, false, false, false, false, false}));
}

TEST(damage_numbers, normal_and_critical_numbers_differ_in_size_and_green) {
  effects_game game;
  normal_hit(game);
  const number& normal = game.damage().damage_num[0];
  EXPECT_EQ(normal.obj->transform().local_scale(), (engine::vec3{0.8f, 0.8f, 0}));
  EXPECT_EQ(normal.Text->color().g, 0.89f);
  EXPECT_EQ(normal.Text->color().a, 1.0f);
  // Roll 0 is critical at a rate of 5. The factor of 0 would wipe out a normal hit, yet the text
  // reads 2000, so a critical does not use it. Slot 1 is still flying, which puts this number in
  // slot 2.
  game.feed({150, 150, 200, 1200, 0, 0});
  game.damage().damage_num_show();
  const number& critical = game.damage().damage_num[1];
  EXPECT_EQ(critical.obj->transform().local_scale(), (engine::vec3{1, 1, 0}));
  EXPECT_EQ(critical.Text->color().g, 0.59f);
  EXPECT_EQ(critical.Text->text(), "2000");
}

TEST(damage_numbers, a_number_jumps_falls_and_parks_after_its_flight) {
  effects_game game;
  // The drawn x is added to the hero's, -100 + 200 = 100, while the drawn height is taken as it
  // stands.
  game.object("player_spine").transform().set_x(-100);
  game.feed({200, 180, 300, 1400, 50, 1.0, 0});
  game.damage().damage_num_show();
  const number& n = game.damage().damage_num[0];
  EXPECT_EQ(n.obj->transform().local_position().x, 100.0f);
  EXPECT_EQ(n.obj->transform().local_position().y, 180.0f);
  EXPECT_EQ(n.Rigidbody2D->velocity(), (engine::vec2{300, 1400}));
  game.step_seconds(0.2);
  const engine::vec3 mid = n.obj->transform().local_position();
  EXPECT_GT(mid.x, 100.0f);
  EXPECT_GT(mid.y, 180.0f);
  EXPECT_LT(n.Rigidbody2D->velocity().y, 1400.0f);  // slowed by 200 times the world's gravity
  game.step_seconds(0.4);
  EXPECT_FALSE(busy(n));
  // The extra frames let the number reach its parking spot, which is checked apart from the
  // gravity reset.
  game.step_frames(3);
  EXPECT_EQ(n.obj->transform().local_position(), (engine::vec3{1000, 1000, 0}));
}

TEST(damage_numbers, a_number_stops_at_the_screens_edge_and_stays_readable) {
  effects_game game;
  game.object("player_spine").transform().set_x(300);
  // A hero at 300 and an offset of 200 ask for x 500, well past the limit of 264, so the edge
  // already matters on the first frame.
  game.feed({200, 180, 300, 1400, 50, 1.0, 0});
  game.damage().damage_num_show();
  const number& n = game.damage().damage_num[0];
  // The box is 240 x 60 at a scale of 0.8 (a normal hit): its centre stays 96 and 24 inside the edges.
  for (int frame = 0; frame < 30 && busy(n); ++frame) {
    game.step_frames(1);
    const engine::vec3 p = n.obj->transform().local_position();
    EXPECT_LE(p.x, 360.0f - 96.0f) << frame;
    EXPECT_LE(p.y, 640.0f - 24.0f) << frame;
  }
}

TEST(damage_numbers, a_relaunched_single_number_is_parked_by_the_first_flight) {
  effects_game game;
  // After the four launch values a companion draws the hit flash, here 0, and then its factor, the
  // reverse of the hero's order.
  game.feed({150, 150, 100, 1200, 0, 1.8});
  game.damage().damage_num_friend_1();
  const number& n = game.damage().damage_num_friend[0];
  EXPECT_TRUE(busy(n));
  game.step_seconds(0.3);
  // The second launch comes 0.3 s into the first and does not extend it: the number is parked when
  // the first flight's time is up, with the second only half flown.
  game.feed({160, 150, 100, 1200, 0, 1.8});
  game.damage().damage_num_friend_1();
  EXPECT_TRUE(busy(n));
  game.step_seconds(0.2);
  EXPECT_TRUE(busy(n));
  game.step_seconds(0.1);  // 0.55 s after the first launch
  EXPECT_FALSE(busy(n));
}

TEST(damage_numbers, the_warm_up_keeps_the_hero_numbers_busy_for_a_flight) {
  effects_game game;
  game.damage().first_load_resource();
  EXPECT_EQ(hero_pool(game), std::vector<bool>(7, true));
  EXPECT_EQ(game.damage().damage_num[0].obj->transform().local_scale(), (engine::vec3{1, 1, 0}));
  EXPECT_EQ(visible(game.damage().hit_effect_Image), std::vector<bool>(4, false));
  // The warm-up holds all seven slots, so this hit finds none free and lights no flash. Half a
  // second later it would still be too early; after 0.6 s the pool is empty again.
  normal_hit(game);
  EXPECT_EQ(visible(game.damage().hit_effect_Image), std::vector<bool>(4, false));
  game.step_seconds(0.6);
  EXPECT_EQ(hero_pool(game), std::vector<bool>(7, false));
}

TEST(damage_numbers, the_heal_number_rises_straight_up_with_the_last_heal) {
  effects_game game;
  game.object("player_spine").transform().set_x(-100);
  game.damage().heal_start();
  const number& n = game.damage().heal_num;
  EXPECT_EQ(n.Text->text(), "0");
  EXPECT_EQ(n.obj->transform().local_position().x, -80.0f);
  EXPECT_EQ(n.obj->transform().local_position().y, 100.0f);
  EXPECT_EQ(n.Rigidbody2D->velocity(), (engine::vec2{0, 1200}));
  game.state.player.heal_plus = engine::decimal(12345);
  // No frame passes between the two calls, yet the text changes, so a heal does not wait for the
  // single number to land. The amount is shortened and cut to one decimal, 12345 to 12.3K.
  game.damage().heal_start();
  EXPECT_EQ(n.Text->text(), "12.3K");
}

TEST(damage_numbers, a_hit_during_a_boss_command_attack_shows_its_number_later) {
  effects_game game;
  game.state.monster_power = engine::decimal(100);
  // A new hero's maximum is 30.7; the bars keep the health under it.
  game.state.player_max_hp = engine::decimal(1000);
  game.bars().hp_player_now = engine::decimal(1000);
  game.find<monster_script>().boss_big_attack = true;
  // A hit on the hero draws the four launch values and a factor, with no critical roll in between.
  game.feed({-20, 150, -150, 1200, 1.0});
  game.damage().damage_num_show_player();
  // The health drops at once, 1000 - 100 = 900. The number, the sound and the blood follow
  // together, between 0.35 and 0.45 s later.
  EXPECT_EQ(game.bars().hp_player_now, engine::decimal(900));
  const number& n = game.damage().damage_num_player;
  EXPECT_FALSE(busy(n));
  EXPECT_TRUE(engine::audio_log::plays().empty());
  game.step_seconds(0.35);
  EXPECT_FALSE(busy(n));
  game.step_seconds(0.1);
  EXPECT_TRUE(busy(n));
  EXPECT_EQ(n.Text->text(), "100");
  EXPECT_GE(effects_game::plays_of("hit_1"), 1);
  EXPECT_TRUE(game.effects().FX_blood_player_1->is_playing());
}

}  // namespace
