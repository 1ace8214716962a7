/*
 * Turns game events into one-shot clips on a shared audio source, reached through a singleton that
 * is set on waking and cleared on destruction. Most calls go straight to play; kills and level-ups
 * pass a time gate held in a flag that a routine clears, and some kill and smithing sounds are
 * spread out by waits.
 */
#include "effects/sound_script.h"

#include "engine/audio_source.h"
#include "engine/runtime.h"

void sound_script::awake() {
  sound_singleton = this;
}

void sound_script::on_destroy() {
  // If another manager has woken in the meantime, the pointer is already its own and must not be
  // cleared by this one.
  if (sound_singleton == this) {
    sound_singleton = nullptr;
  }
  engine::behaviour::on_destroy();
}

void sound_script::play(std::string_view clip) const {
  if (sound_manager_AudioSource != nullptr) {
    sound_manager_AudioSource->play_one_shot(clip);
  }
}

void sound_script::score_up_play() {
  play(score_up);
}

void sound_script::item_get_play() {
  play(item_get);
}

void sound_script::coin_drop_play() {
  // 0 and 1 select the first two clips and any other result the third.
  coin_drop_ran = runtime().random().range(0, 3);
  if (coin_drop_ran == 0) {
    play(coin_drop_1);
  } else if (coin_drop_ran == 1) {
    play(coin_drop_2);
  } else {
    play(coin_drop_3);
  }
}

void sound_script::iron_drop_play() {
  play(iron_drop);
}

void sound_script::gem_drop_play() {
  play(gem_drop);
}

void sound_script::pop_open_play() {
  play(pop_open);
}

void sound_script::talk_1_play() {
  play(talk_1);
}

void sound_script::talk_2_play() {
  play(talk_2);
}

void sound_script::talk_3_play() {
  play(talk_3);
}

void sound_script::get_achive_play() {
  play(get_achive);
}

void sound_script::get_friend_play() {
  play(get_friend);
}

void sound_script::heal_play() {
  play(heal);
}

void sound_script::boss_kill_play() {
  play(boss_kill);
}

void sound_script::player_hit_play() {
  play(hit_2);
  play(player_hit);
}

void sound_script::sword_play() {
  play(hit_3);
  play(sword_1);
}

void sound_script::sword_upgrade_play() {
  sword_play();
  play(sword_upgrade);
}

void sound_script::sword_use_play() {
  sword_play();
  play(sword_use);
  play(blacksmith);
}

void sound_script::armor_use_play() {
  play(armor_use);
  play(sword_upgrade);
}

void sound_script::kill_combination() {
  ran_kill = runtime().random().range(1, 4);
  if (ran_kill == 1) {
    play(kill_1);
    play(hit_2);
  } else if (ran_kill == 2) {
    play(kill_2);
    play(hit_1);
  } else {
    play(kill_3);
  }
}

void sound_script::kill_play() {
  play(hit_1);
  // The hit sounds on every call, the kill combination at most once per 0.2 s. Kills at 0, 0.1 and
  // 0.25 s give three hits and two combinations.
  if (kill_sound_play_bool) {
    return;
  }
  start_routine(kill_sound_delay());
  kill_combination();
}

engine::routine sound_script::kill_sound_delay() {
  kill_sound_play_bool = true;
  co_await kill_sound_delay_time;
  kill_sound_play_bool = false;
}

// Ignores the gate of kill_play and does not set it, so every call sounds a combination.
void sound_script::kill_play_2() {
  play(hit_1);
  kill_combination();
}

void sound_script::kill_play_3() {
  play(kill_3);
}

void sound_script::kill_play_boss_many_play() {
  play(hit_1);
  start_routine(kill_boss_many_corou());
}

// Two combinations follow the hit, at 0.17 s and 0.27 s, each with its own random choice.
engine::routine sound_script::kill_boss_many_corou() {
  co_await engine::wait_seconds{0.17};
  kill_combination();
  co_await engine::wait_seconds{0.1};
  kill_combination();
}

void sound_script::thunder_play() {
  play(thunder);
}

void sound_script::fever_start_play() {
  play(fever_start);
}

void sound_script::level_up_play() {
  // A second level-up 0.5 s after the first stays silent, as the gate opens after one second.
  if (!level_up_sound) {
    level_up_sound = true;
    play(level_up);
  }
  // Every call reopens the gate a second later, blocked or not.
  start_routine(level_up_sound_reset());
}

engine::routine sound_script::level_up_sound_reset() {
  co_await engine::wait_seconds{1.0};
  level_up_sound = false;
}

void sound_script::blacksmith_play() {
  start_routine(blacksmith_corou());
}

engine::routine sound_script::blacksmith_corou() {
  play(blacksmith);
  co_await engine::wait_seconds{0.3};
  play(blacksmith);
}

void sound_script::equip_1_play() {
  play(equip_1);
}

void sound_script::equip_2_play() {
  play(equip_2);
}

void sound_script::sound_on_off() {
  if (sound_manager_AudioSource == nullptr) {
    return;
  }
  const bool was_on = sound_manager_AudioSource->enabled();
  // Holds the state before the flip: switching off stores 1 and switching on stores 0. Without a
  // source nothing is stored.
  sound_chk = was_on ? 1 : 0;
  sound_manager_AudioSource->set_enabled(!was_on);
  runtime().store().set_int("SOUND_CHK", sound_chk);
}
