#pragma once

// Small helpers shared by the hero's files (player_act*.cpp): null-safe scene calls and the party's
// animation names.

#include <array>
#include <string>
#include <string_view>

#include "battle/player_act.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/decimal.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_text.h"

namespace player_act_parts {

using engine::float_math;

constexpr float hero_scale = 175;
constexpr float hero_scale_z = 15;

// Animation names of companions 1 to 5, by kind.
enum friend_anim { idle = 0, run = 1, step = 2 };
constexpr std::array<std::array<std::string_view, 3>, player_act::friend_count> friend_animations{{
    {"m_idle", "m_run", "m_b_walk"},
    {"g_idle", "g_run", "g_b_walk"},
    {"duncan_idle", "duncan_run", "duncan_b_walk"},
    {"aron_idle", "aron_run", "aron_b_walk"},
    {"orc_idle", "orc_run", "orc_b_walk"},
}};

// Stages whose boss is a king boss while the stage's scene has not played.
inline bool king_stage(int stage) {
  return stage == 250 || stage == 350 || stage == 400 || stage == 500;
}

using engine::linked::play;
using engine::linked::queue;
using engine::linked::set_english_text;
using engine::linked::set_text;
using engine::linked::set_x;
using engine::linked::show;
using engine::linked::shown;

inline void set_volume(engine::audio_source* source, float volume) {
  if (source != nullptr) {
    source->set_volume(volume);
  }
}

inline void enable_source(engine::audio_source* source, bool enabled) {
  if (source != nullptr) {
    source->set_enabled(enabled);
  }
}

inline void set_interactable(engine::button* b, bool on) {
  if (b != nullptr) {
    b->set_interactable(on);
  }
}

inline engine::decimal exact(std::string_view text) {
  return engine::decimal::parse(text).value_or(engine::decimal());
}

inline engine::decimal amount(float value) {
  return engine::decimal::from_float(value).value_or(engine::decimal());
}

inline std::string amount_text(const engine::decimal& value) {
  return value.to_string();
}

// 13 divided by the phase in whole numbers: how fast the hero eases toward his target.
inline float easing_factor(int battle_ready) {
  return battle_ready > 0 ? static_cast<float>(13 / battle_ready) : 0.0f;
}

}  // namespace player_act_parts
