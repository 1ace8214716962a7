/*
 * Measures when companions and the dragon pet attack by running real battles frame by frame and
 * watching the name of each figure's current animation. The fixture keeps the battle from ending,
 * and record_attacks turns animation changes into lists of start times that the tests compare with
 * expected cycles. Ownership is set before enter_battle, because that is where the attack loops of
 * the party start.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"

namespace {

constexpr double frame = headless_game::frame;

// A battle in which nobody dies: the monster's timer never runs full and its health is out of reach.
class party_battle : public battle_game {
 public:
  // Has to run before every frame. It pins the monster's timer and refills health only below a
  // million, so single hits still show as a drop between frames.
  void hold_the_fight() {
    bars().monstart_attack_x_pos = 68;
    if (bars().hp_monster_now < engine::decimal(1000000)) {
      monster().monster_hp = engine::decimal(1000000000);
      bars().hp_monster_now = engine::decimal(1000000000);
    }
  }

  // The attack animation each attacker plays: the five companions, then the dragon pet.
  engine::skeleton_animation* figure(int attacker) {
    // Companions use indexes 0 to 4 here, while friend_get_bool counts them from 1.
    return attacker < 5 ? hero().friend_ani[static_cast<std::size_t>(attacker)] : hero().pet_ani[2];
  }

  // The times, in seconds from now, at which each attacker began an attack.
  std::array<std::vector<double>, 6> record_attacks(double seconds) {
    static const std::array<std::string, 6> attacks{"m_attack",      "g_attack",     "duncan_attack",
                                                    "aron_s_attack", "orc_attack_2", "attack"};
    std::array<std::vector<double>, 6> starts;
    std::array<std::string, 6> last;
    // Unscaled time keeps the recording at its full length even when a test slows the game down.
    const double begin = runtime.time().unscaled_time();
    while (runtime.time().unscaled_time() - begin < seconds) {
      hold_the_fight();
      step_frames(1);
      for (int a = 0; a < 6; ++a) {
        const std::string& now = figure(a)->current_name();
        const bool attacking = now == attacks[static_cast<std::size_t>(a)] || now == "aron_attack";
        // Only the change into an attack counts, so a swing lasting many frames is recorded once.
        // Two swings are told apart by another animation playing between them.
        if (attacking && now != last[static_cast<std::size_t>(a)]) {
          starts[static_cast<std::size_t>(a)].push_back(runtime.time().unscaled_time() - begin);
        }
        last[static_cast<std::size_t>(a)] = now;
      }
    }
    return starts;
  }

  void own_everyone() {
    for (int n = 1; n <= 5; ++n) {
      state.friend_get_bool[static_cast<std::size_t>(n)] = 1;
    }
    state.pet_3_level = 1;
  }
};

TEST(companion_attacks, each_attacker_keeps_its_cycle_and_the_speed_artifacts_shorten_the_companions) {
  struct row {
    int artifact_level;
    std::array<double, 6> cycles;
  };
  // Robin, elisha, duncan, aron, kundu, dragon pet. Aron stands far back behind duncan here.
  const std::array<row, 2> rows{{
      {0, {2.5, 3.3, 3.1, 3.4, 3.6, 3.0}},
      {10, {2.1, 3.3 - 0.396, 3.1 - 0.396, 3.4 - 0.396, 3.6 - 0.396, 3.0}},
  }};
  // The allowed error in frames for each attacker, since a wait can only end on a frame and the
  // delays add up over a cycle.
  const std::array<int, 6> waits{2, 3, 3, 3, 3, 3};
  for (const row& r : rows) {
    party_battle game;
    game.own_everyone();
    game.state.artifact_level[22] = r.artifact_level;
    game.state.artifact_level[24] = r.artifact_level;
    game.enter_battle();
    // Twelve seconds leave room for three starts even at the slowest cycle: two cycles of 3.6
    // seconds take 7.2.
    const auto starts = game.record_attacks(12);
    for (std::size_t a = 0; a < 6; ++a) {
      // Without this check an attacker who never swings would pass, because the loop below would
      // have nothing to compare.
      ASSERT_GE(starts[a].size(), 3u) << a;
      for (std::size_t i = 1; i < starts[a].size(); ++i) {
        EXPECT_NEAR(starts[a][i] - starts[a][i - 1], r.cycles[a], waits[a] * frame + 1e-6)
            << "attacker " << a << " artifacts " << r.artifact_level;
      }
    }
  }
}

TEST(companion_attacks, a_hit_lands_half_a_second_after_the_swing_and_the_dragon_later) {
  // Only one attacker is owned in each pass, so another companion's hit cannot be mistaken for
  // theirs.
  for (const int attacker : {0, 5}) {
    party_battle game;
    if (attacker == 0) {
      game.state.friend_get_bool[1] = 1;
    } else {
      game.state.pet_3_level = 1;
    }
    game.enter_battle();
    double swing = -1;
    double hit = -1;
    const double begin = game.runtime.time().unscaled_time();
    while (hit < 0 && game.runtime.time().unscaled_time() - begin < 5) {
      game.hold_the_fight();
      // Read after hold_the_fight, so a refill cannot hide the drop caused by the coming frame.
      const engine::decimal before = game.bars().hp_monster_now;
      game.step_frames(1);
      const double now = game.runtime.time().unscaled_time() - begin;
      const std::string& name = game.figure(attacker)->current_name();
      if (swing < 0 && (name == "m_attack" || name == "attack")) {
        swing = now;
      }
      if (swing >= 0 && game.bars().hp_monster_now < before) {
        hit = now;
      }
    }
    ASSERT_GE(swing, 0) << attacker;
    // If no hit was seen, hit is still -1 and the difference is negative, so this fails as well.
    EXPECT_NEAR(hit - swing, attacker == 0 ? 0.5 : 0.6, frame + 1e-6) << attacker;
  }
}

TEST(companion_attacks, aron_swings_wide_only_from_far_back) {
  for (const bool with_duncan : {false, true}) {
    party_battle game;
    game.state.friend_get_bool[4] = 1;
    game.state.friend_get_bool[3] = with_duncan ? 1 : 0;
    game.enter_battle();
    std::string seen;
    const double begin = game.runtime.time().unscaled_time();
    while (seen.empty() && game.runtime.time().unscaled_time() - begin < 5) {
      game.hold_the_fight();
      game.step_frames(1);
      const std::string& name = game.hero().friend_ani[3]->current_name();
      if (name == "aron_attack" || name == "aron_s_attack") {
        seen = name;
      }
    }
    // With duncan along, aron stands at distance 250 instead of 180, and that is what changes his
    // swing.
    EXPECT_EQ(seen, with_duncan ? "aron_attack" : "aron_s_attack");
  }
}

TEST(companion_attacks, no_attack_begins_while_the_hero_walks_on_or_time_runs_slow) {
  for (const bool slow : {false, true}) {
    party_battle game;
    game.own_everyone();
    game.enter_battle();
    if (slow) {
      game.runtime.time().set_time_scale(0.5f);
    } else {
      game.state.player.player_go_right_bool = true;
    }
    const auto starts = game.record_attacks(8);
    for (std::size_t a = 0; a < 6; ++a) {
      EXPECT_TRUE(starts[a].empty()) << a << (slow ? " slow" : " walking");
    }
    game.runtime.time().set_time_scale(1);
    game.state.player.player_go_right_bool = false;
    // Four seconds are longer than robin's cycle of 2.5, so a loop that only paused must swing
    // again, while one that had ended would stay silent.
    const auto resumed = game.record_attacks(4);
    EXPECT_FALSE(resumed[0].empty()) << "the loops kept waiting";
  }
}

TEST(companion_attacks, a_companion_who_leaves_stays_idle_until_the_next_battle) {
  party_battle game;
  game.state.friend_get_bool[1] = 1;
  game.enter_battle();
  game.state.friend_get_bool[1] = 0;
  // Three seconds cover more than one cycle of 2.5, so robin's loop meets his absence and ends.
  // Owning him again does not restart it, and friend_activate_bool stays set until battle_out
  // clears it.
  game.record_attacks(3);
  game.state.friend_get_bool[1] = 1;
  EXPECT_TRUE(game.record_attacks(6)[0].empty());
  EXPECT_TRUE(game.hero().friend_activate_bool[0]);

  game.hero().battle_out();
  game.step_seconds(2);
  EXPECT_FALSE(game.hero().friend_activate_bool[0]);
  game.enter_battle();
  EXPECT_FALSE(game.record_attacks(4)[0].empty());
}

}  // namespace
