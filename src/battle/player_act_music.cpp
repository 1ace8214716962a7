/*
 * Switches the hero's music between house, battle, boss, king boss and sad tracks. Turning on the
 * battle or sad track acts at once, while the other changes start a routine that lowers a volume
 * step by step, one wait_01 apart, and disables the source at zero. The routines share nothing but
 * the audio sources, and each writes volumes outright instead of scaling the present one. A fade
 * that is still running therefore overrides a volume set meanwhile and ends by disabling its
 * source, so a track should be turned back on after its fade has finished.
 */
#include "battle/player_act.h"

#include "battle/player_act_parts.h"

#include "battle/hero_autoplay.h"
#include "battle/hero_battle_health.h"
#include "battle/hero_death.h"
#include "battle/hero_dungeon.h"

#include <span>
#include <string_view>
#include <utility>

#include "actors/npc_script.h"
#include "battle/PlayerHP.h"
#include "battle/battle_ui_script.h"
#include "battle/bg_repeat_script.h"
#include "battle/command_script.h"
#include "battle/monster_script.h"
#include "battle/party_formation.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "effects/damage_num_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/audio_source.h"
#include "engine/box_collider_2d.h"
#include "engine/button.h"
#include "engine/camera.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/physics_world.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/sword_script.h"
#include "home/adven_script.h"
#include "home/home_ui_script.h"
#include "home/summon_script.h"
#include "home/summon_table.h"
#include "localization/text_script.h"
#include "loot/gold_get_script.h"
#include "story/event_script.h"

using namespace player_act_parts;

// ---- Music

void player_act::sad_music_on() {
  // No volume is set, because none of the fades here touches this source.
  enable_source(sad_music_AudioSource, true);
}

void player_act::battle_music_on() {
  // The fades leave this volume at 0, so without this line the source would be enabled but silent.
  set_volume(battle_music_AudioSource, 1);
  enable_source(battle_music_AudioSource, true);
  enable_source(sad_music_AudioSource, false);
}

void player_act::boss_music_on() {
  start_routine(boss_music_on_corou());
}

void player_act::boss_king_music_on() {
  start_routine(boss_king_music_on_corou());
}

void player_act::boss_music_off() {
  start_routine(boss_music_off_corou());
}

void player_act::battle_music_off() {
  start_routine(battle_music_off_corou());
}

void player_act::house_music_off() {
  start_routine(house_music_off_corou());
}

// The fades step in tenths written as whole numbers, so that each volume is the exact float of its
// decimal value rather than a sum of rounded steps.
engine::routine player_act::house_music_off_corou() {
  // Begins at 0.9, so the first drop is heard at once: nine waits from 0.9 to 0.1, then silence.
  for (int tenths = 9; tenths >= 1; --tenths) {
    set_volume(house_music_AudioSource, static_cast<float>(tenths) / 10.0f);
    co_await wait_01;
  }
  set_volume(house_music_AudioSource, 0);
  enable_source(house_music_AudioSource, false);
}

engine::routine player_act::battle_music_off_corou() {
  // All four are faded together, so the caller need not know which one is playing.
  const std::array<engine::audio_source*, 4> sources{battle_music_AudioSource, boss_music_AudioSource,
                                                     dungeon_music_AudioSource, boss_king_AudioSource};
  for (int tenths = 9; tenths >= 1; --tenths) {
    for (engine::audio_source* s : sources) {
      set_volume(s, static_cast<float>(tenths) / 10.0f);
    }
    co_await wait_01;
  }
  for (engine::audio_source* s : sources) {
    set_volume(s, 0);
    enable_source(s, false);
  }
}

engine::routine player_act::boss_music_on_corou() {
  // A crossfade: the battle music falls alone from 0.9 to 0.3, then the boss music enters at full
  // volume while the battle music passes through 0.2 and 0.1.
  for (int tenths = 9; tenths >= 3; --tenths) {
    set_volume(battle_music_AudioSource, static_cast<float>(tenths) / 10.0f);
    co_await wait_01;
  }
  set_volume(boss_music_AudioSource, 1);
  enable_source(boss_music_AudioSource, true);
  set_volume(battle_music_AudioSource, 0.2f);
  co_await wait_01;
  set_volume(battle_music_AudioSource, 0.1f);
  co_await wait_01;
  set_volume(battle_music_AudioSource, 0);
  enable_source(battle_music_AudioSource, false);
}

engine::routine player_act::boss_king_music_on_corou() {
  for (int tenths = 9; tenths >= 1; --tenths) {
    set_volume(battle_music_AudioSource, static_cast<float>(tenths) / 10.0f);
    co_await wait_01;
  }
  set_volume(battle_music_AudioSource, 0);
  enable_source(battle_music_AudioSource, false);
  // Unlike the ordinary boss there is no overlap: half a second of silence comes before the king's
  // music.
  co_await engine::wait_seconds{0.5};
  set_volume(boss_king_AudioSource, 1);
  enable_source(boss_king_AudioSource, true);
}

engine::routine player_act::boss_music_off_corou() {
  co_await engine::wait_seconds{3.0};
  // Steps of 0.05, from 18/20 = 0.9 to 1/20 = 0.05, so this fade takes eighteen waits, twice as
  // many as the battle music's. Both boss sources follow it, whichever is playing.
  for (int twentieths = 18; twentieths >= 1; --twentieths) {
    const float volume = static_cast<float>(twentieths) / 20.0f;
    set_volume(boss_music_AudioSource, volume);
    set_volume(boss_king_AudioSource, volume);
    co_await wait_01;
  }
  set_volume(boss_music_AudioSource, 0);
  set_volume(boss_king_AudioSource, 0);
  enable_source(boss_music_AudioSource, false);
  enable_source(boss_king_AudioSource, false);
}
