/*
 * Drives sound_script through an effects_game and judges it by the clips that reach
 * engine::audio_log, by its public flags and by the stored sound setting. Numbers given to feed
 * choose a clip variant, and step_seconds moves time on so that gates reopen and delayed clips
 * come due. The log is shared, so it is cleared wherever the next comparison must start from
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects_game.h"
#include "engine/audio_source.h"

namespace {

std::vector<std::string> clips() {
  std::vector<std::string> names;
  for (const engine::audio_play& play : engine::audio_log::plays()) {
    names.push_back(play.clip);
  }
  return names;
}

TEST(sound, the_kill_gate_lets_one_combination_through_every_fifth_of_a_second) {
  effects_game game;
  // The pointer is null without a play scene, so the game has to be built first.
  sound_script& sound = *sound_script::sound_singleton;
  game.feed({3});
  sound.kill_play();
  sound.kill_play();
  // All three clips come from the first call; the second finds the gate shut and adds none.
  EXPECT_EQ(clips(), (std::vector<std::string>{"hit_1", "kill_3", "hit_1"}));
  EXPECT_EQ(sound.ran_kill, 3);
  game.step_seconds(0.15);
  sound.kill_play();
  EXPECT_EQ(effects_game::plays_of("kill_3") + effects_game::plays_of("kill_1"), 1);
  // Now 0.25 s after the first call but 0.1 s after the refused one: a refused call must not
  // restart the 0.2 s wait.
  game.step_seconds(0.1);
  engine::audio_log::clear();
  game.feed({1});
  sound.kill_play();
  EXPECT_EQ(clips(), (std::vector<std::string>{"hit_1", "kill_1", "hit_2"}));
  // kill_play_2 neither waits for nor closes the gate.
  engine::audio_log::clear();
  game.feed({2});
  sound.kill_play_2();
  EXPECT_EQ(clips(), (std::vector<std::string>{"hit_1", "kill_2", "hit_1"}));
}

TEST(sound, the_level_up_gate_reopens_a_second_after_each_call) {
  effects_game game;
  sound_script& sound = game.sound();
  sound.level_up_play();
  game.step_seconds(0.5);
  sound.level_up_play();
  EXPECT_EQ(effects_game::plays_of("level_up"), 1);
  // The refused call at 0.5 s must not postpone the reopening either.
  game.step_seconds(0.6);  // 1.1 s after the first call
  sound.level_up_play();
  EXPECT_EQ(effects_game::plays_of("level_up"), 2);
}

TEST(sound, combined_and_delayed_plays) {
  struct row {
    void (sound_script::*play)();
    std::vector<std::string> at_once;
  };
  const std::vector<row> rows = {
      {&sound_script::sword_use_play, {"hit_3", "sword_1", "sword_use", "blacksmith"}},
      {&sound_script::sword_upgrade_play, {"hit_3", "sword_1", "sword_upgrade"}},
      {&sound_script::armor_use_play, {"armor_use", "sword_upgrade"}},
      {&sound_script::player_hit_play, {"hit_2", "player_hit"}},
      {&sound_script::talk_2_play, {"talk_2"}},
      {&sound_script::equip_1_play, {"equip_1"}},
  };
  for (const row& r : rows) {
    // A new game for each row, so that no gate, delayed clip or log entry carries over.
    effects_game game;
    (game.sound().*r.play)();
    EXPECT_EQ(clips(), r.at_once) << r.at_once.front();
  }

  effects_game game;
  game.sound().blacksmith_play();
  EXPECT_EQ(clips(), std::vector<std::string>{"blacksmith"});
  game.step_seconds(0.32);
  EXPECT_EQ(clips(), (std::vector<std::string>{"blacksmith", "blacksmith"}));

  engine::audio_log::clear();
  game.feed({3});
  game.sound().kill_play_boss_many_play();
  game.step_seconds(0.15);
  EXPECT_EQ(clips(), std::vector<std::string>{"hit_1"});
  game.step_seconds(0.05);
  EXPECT_EQ(clips(), (std::vector<std::string>{"hit_1", "kill_3"}));
  // The repeat takes a number of its own, fed before the step in which it comes due.
  game.feed({3});
  game.step_seconds(0.12);
  EXPECT_EQ(clips(), (std::vector<std::string>{"hit_1", "kill_3", "kill_3"}));

  engine::audio_log::clear();
  game.feed({2});
  game.sound().coin_drop_play();
  // Here a fed 2 gives clip 3, whereas for the kill clips number and suffix agree.
  EXPECT_EQ(clips(), std::vector<std::string>{"coin_drop_3"});
}

TEST(sound, a_disabled_source_plays_nothing_audible) {
  effects_game game;
  sound_script& sound = game.sound();
  sound.sound_manager_AudioSource->set_enabled(false);
  sound.sword_play();
  sound.level_up_play();
  for (const engine::audio_play& play : engine::audio_log::plays()) {
    // Plays of a disabled source are still logged, marked as not audible.
    EXPECT_FALSE(play.audible) << play.clip;
  }
  EXPECT_TRUE(sound.level_up_sound);

  sound.sound_on_off();
  EXPECT_TRUE(sound.sound_manager_AudioSource->enabled());
  // The stored value is 0 for on and 1 for off; the default of -1 would show a key that was never
  // written.
  EXPECT_EQ(game.store().get_int("SOUND_CHK", -1), 0);
  sound.sound_on_off();
  EXPECT_FALSE(sound.sound_manager_AudioSource->enabled());
  EXPECT_EQ(game.store().get_int("SOUND_CHK", -1), 1);
}

TEST(sound, the_singleton_lives_with_the_play_scene) {
  {
    effects_game game;
    EXPECT_EQ(sound_script::sound_singleton, &game.sound());
    game.runtime.scenes().load_now("haldo_load");
    EXPECT_EQ(sound_script::sound_singleton, nullptr);
  }
  // The inner block has destroyed the game by now, and the pointer must still be null.
  EXPECT_EQ(sound_script::sound_singleton, nullptr);
}

}  // namespace
