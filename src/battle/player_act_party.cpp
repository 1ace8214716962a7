/*
 * Runs what fights beside the hero: the attack loops of the companions and the dragon pet, the
 * heal and magic pets' skills, the summoned creature and the combo words. Nearly all of it is
 * coroutines that wait, so they look at the fight again after a wait, when the monster may be dead
 * or the phase over. A loop starts each attack as a routine of its own, which sets a pending flag
 * and later lands its blow through strike_lands, ending in the kill check. The pet skills use
 * their countdown labels as cooldown state. state_friend_pos_up has to come before
 * state_friend_pos_down, and summon_first_set before summon_show.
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

// ---- The party: stats-page line-up, first idles and all idle

namespace {

// By letter, the rig, skin and lives of each summon; rig and skin are the summon menu's.
struct summon_kind {
  char letter;
  std::string_view skin;
  // Counted from 1, so the rig arrays are read at rig - 1.
  int rig;
  // Copied to summon_hp at each entry of the creature.
  int lives;
};
// Matched by position with summon_table::rows, so reordering those rows means reordering these. If
// the table grows and this list does not, it still compiles and the new summons get 0 lives.
constexpr std::array<int, summon_table::count> summon_lives{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 5};
// Filled at compile time, so the menu's table and the battle cannot disagree on a rig or skin.
constexpr std::array<summon_kind, summon_table::count> summon_kinds = [] {
  std::array<summon_kind, summon_table::count> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const summon_table::row& row = summon_table::rows[i];
    kinds[i] = {row.letter, row.skin, row.rig, summon_lives[i]};
  }
  return kinds;
}();

// Returns null for an empty, unknown or longer string. Otherwise the pointer leads into the
// constant table and stays valid.
const summon_kind* equipped_summon(const std::string& letter) {
  for (const summon_kind& kind : summon_kinds) {
    if (letter.size() == 1 && letter[0] == kind.letter) {
      return &kind;
    }
  }
  return nullptr;
}

// The attackers' cycles: up to three waits, the step by which each artifact level shortens a wait (0: the
// waits are fixed), the idle queued after an attack and the delay of its hit.
struct attacker_row {
  std::array<float, 3> waits;
  // How many of the waits are used; companion 1 has two, and its third entry is just padding.
  int wait_count;
  float k;
  std::string_view attack;
  std::string_view idle;
  // Seconds from the start of the swing to the blow.
  double hit_after;
};
// The row number is the attacker's number: 0 to 4 are companions 1 to 5, and 5 is dragon_attacker.
// The waits of a row add up to the time between attacks, 2.5 s for companion 1 without artifacts.
constexpr std::array<attacker_row, player_act::attacker_count> attackers{{
    {{1.25f, 1.25f, 0}, 2, 0.005f, "m_attack", "m_idle", 0.5},
    {{1.1f, 1.1f, 1.1f}, 3, 0.0033f, "g_attack", "g_idle", 0.5},
    {{1.1f, 1.0f, 1.0f}, 3, 0.0033f, "duncan_attack", "duncan_idle", 0.5},
    // Aron swings wide from far back and short from close up; see attack_effect_show.
    {{1.2f, 1.1f, 1.1f}, 3, 0.0033f, "aron_attack", "aron_idle", 0.5},
    {{1.2f, 1.2f, 1.2f}, 3, 0.0033f, "orc_attack_2", "orc_idle", 0.5},
    {{1, 1, 1}, 3, 0, "attack", "idle", 0.6},
}};

// The praise word of a combo milestone, or empty.
std::string_view milestone_word(int combo) {
  // Matches the exact count, so a combo of 51 has no word, and a combo that skipped 50 would never
  // show it.
  switch (combo) {
    case 50:
      return "GOOD";
    case 100:
      return "NICE";
    case 200:
      return "GREAT!";
    case 300:
      return "COOL!";
    case 400:
      return "AWESOME!";
    case 500:
      return "FANTASTIC!";
    default:
      return {};
  }
}

void set_text_alpha(engine::ui_text* label, float alpha) {
  if (label != nullptr) {
    engine::color c = label->color();
    c.a = alpha;
    label->set_color(c);
  }
}

void scale_to(engine::game_object* object, float s) {
  if (object != nullptr) {
    object->transform().set_local_scale({s, s, 1});
  }
}

// A percentage label whose pulse is not running rests at its usual size.
constexpr int label_rest_size = 25;
// The font size doubles as the sign of a running pulse, which spares a separate flag.
bool label_at_rest(const engine::ui_text* label) {
  return label == nullptr || label->best_fit_max_size() == label_rest_size;
}

}  // namespace

// Saves where everyone stands, then lines them up around the hero. Calling it twice without
// state_friend_pos_down in between would save the line-up itself and lose the real positions.
void player_act::state_friend_pos_up() {
  for (std::size_t n = 0; n < friend_count; ++n) {
    friend_x_pos_chk[n] = friend_obj[n] != nullptr ? friend_obj[n]->transform().position().x : 0.0f;
  }
  for (std::size_t n = 0; n < pet_count; ++n) {
    const engine::vec3 p = pet_obj[n] != nullptr ? pet_obj[n]->transform().position() : engine::vec3{};
    pet_x_pos_chk[n] = p.x;
    pet_y_pos_chk[n] = p.y;
  }
  const engine::vec3 h = object().transform().position();
  const auto place = [](engine::game_object* o, engine::vec3 at) {
    if (o != nullptr) {
      o->transform().set_position(at);
    }
  };
  // Companions and pets get depths on opposite sides of the hero's, 0.01 either way.
  const engine::vec3 behind{h.x - 200, h.y, h.z + 0.01f};
  const engine::vec3 ahead{h.x + 200, h.y, h.z + 0.01f};
  for (std::size_t n = 0; n < 4; ++n) {
    place(friend_obj[n], behind);
  }
  place(friend_obj[4], ahead);
  // friend_get_bool counts companions from 1 while friend_obj counts from 0, hence slot - 1 below.
  const auto owned = [this](std::size_t slot) { return state_.friend_get_bool[slot] == 1; };
  // Companion 1 keeps the place behind the hero, so the owned ones among 2 to 4 move ahead. With
  // the hero at x 0, companions 1 and 2 stand at -200 and 200.
  if (owned(1)) {
    for (std::size_t slot = 2; slot <= 4; ++slot) {
      if (owned(slot)) {
        place(friend_obj[slot - 1], ahead);
      }
    }
  }
  // Without companion 1, companions 3 and 4 would both be left behind the hero; this parts them.
  if (owned(3) && owned(4)) {
    place(friend_obj[3], ahead);
  }
  const float z = h.z - 0.01f;
  place(pet_obj[0], {h.x - 100, h.y + 150, z});
  place(pet_obj[1], {h.x + 100, h.y + 150, z});
  place(pet_obj[2], {h.x - 250, h.y + 200, z});
  place(pet_obj[3], {h.x + 250, h.y + 200, z});
}

// Puts back the saved world x, so it fits a hero who has not moved since. Companions take the
// hero's present height, whereas pets get their own saved y, since they fly at different heights.
void player_act::state_friend_pos_down() {
  const engine::vec3 h = object().transform().position();
  for (std::size_t n = 0; n < friend_count; ++n) {
    if (friend_obj[n] != nullptr) {
      friend_obj[n]->transform().set_position({friend_x_pos_chk[n], h.y, h.z + 0.01f});
    }
  }
  for (std::size_t n = 0; n < pet_count; ++n) {
    if (pet_obj[n] != nullptr) {
      pet_obj[n]->transform().set_position({pet_x_pos_chk[n], pet_y_pos_chk[n], h.z + 0.01f});
    }
  }
}

void player_act::all_idle() {
  play(skeleton_ani, "idle", true);
  for (std::size_t n = 0; n < friend_count; ++n) {
    // Companions not owned are left alone; summon_idle makes its own check for the creature.
    if (state_.friend_get_bool[n + 1] == 1) {
      play(friend_ani[n], friend_animations[n][idle], true);
    }
  }
  summon_idle();
}

engine::routine player_act::pet_skill_spine_ani_delay() {
  co_await wait_01;
  const float z = object().transform().position().z + 0.01f;
  for (engine::game_object* pet : pet_obj) {
    if (pet != nullptr) {
      engine::transform& t = pet->transform();
      // An x of the world, not relative to the hero; each pet keeps its height.
      t.set_position({-600, t.position().y, z});
    }
  }
  co_await wait_01;
  play(pet_ani[1], "idle", true);
}

// ---- Companion and dragon pet attacks

float player_act::attack_wait(float base, float k, int artifact_22, int artifact_24) {
  // Each level of either artifact takes off 2 * k. With base 1.25, k 0.005 and both artifacts at
  // level 10, the wait is 1.25 - 0.1 - 0.1 = 1.05 s.
  return base - static_cast<float>(2 * artifact_24) * k - static_cast<float>(2 * artifact_22) * k;
}

// True while both sides have health, time runs at exactly normal speed, the phase is 1 and
// commands have started. A pause or slow motion therefore holds back new blows and cancels those
// about to land.
bool player_act::fighting() const {
  return monster != nullptr && monster->monster_hp > engine::decimal() && battle_ui != nullptr &&
         battle_ui->hp_player_now > engine::decimal() && runtime().time().time_scale() == 1.0f &&
         state_.player.battle_ready == 1 && state_.command_start;
}

bool player_act::attacker_present(int attacker) const {
  // The dragon counts as present from level 1; companions go by their owned flag, one slot further
  // on.
  return attacker == dragon_attacker ? state_.pet_3_level != 0
                                     : state_.friend_get_bool[static_cast<std::size_t>(attacker + 1)] != 0;
}

// One loop per attacker and battle (friend_1_attack_corou .. friend_5_attack_corou, pet_dragon_attack_corou).
engine::routine player_act::attack_corou(int attacker) {
  const auto a = static_cast<std::size_t>(attacker);
  // A reference, so the member itself is set. It stays set when the loop ends, and has to be
  // cleared elsewhere before this attacker can loop again.
  bool& running = attacker == dragon_attacker ? pet_dragon_activate_bool : friend_activate_bool[a];
  if (running) {
    co_return;
  }
  running = true;
  const attacker_row& row = attackers[a];
  while (attacker_present(attacker)) {
    for (int w = 0; w < row.wait_count; ++w) {
      const float base = row.waits[static_cast<std::size_t>(w)];
      // Levels are read before every wait, so an artifact raised in mid-battle counts from the
      // next one.
      const float seconds =
          row.k == 0 ? base : attack_wait(base, row.k, state_.artifact_level[22], state_.artifact_level[24]);
      co_await engine::wait_seconds{seconds};
      // Checked after every single wait, so a loop outlives the fight by one wait at most. It ends
      // here for good instead of pausing.
      if (state_.player.battle_ready != 1) {
        co_return;
      }
    }
    // While the hero walks on or an event plays, the turn is skipped but the loop lives on.
    if (!state_.player.player_go_right_bool && !event_chk_bool) {
      // Not awaited, so the delay of the hit does not lengthen the cycle: companion 1 still
      // strikes every 2.5 s, not every 3.
      start_routine(attack_effect_show(attacker));
    }
  }
}

// One attack and its hit (friend_1_effect_show .. friend_5_effect_show, pet_dragon_effect_show).
engine::routine player_act::attack_effect_show(int attacker) {
  const auto a = static_cast<std::size_t>(attacker);
  const attacker_row& row = attackers[a];
  const bool dragon = attacker == dragon_attacker;
  engine::skeleton_animation* ani = dragon ? pet_ani[2] : friend_ani[a];
  bool& pending = dragon ? pet_dragon_bool : f_act_bool[a];
  // The dragon leaves early because its effect below is shown without another check. A companion
  // outside a fight passes through and stops after the wait.
  if (dragon && !fighting()) {
    co_return;
  }
  if (fighting()) {
    std::string_view attack = row.attack;
    // Attacker 3 is companion 4. A distance of 199 gives the short swing, 200 the wide one.
    if (attacker == 3 && friend_x_pos[3] <= 199) {
      attack = "aron_s_attack";
    }
    play(ani, attack, false);
    queue(ani, row.idle, true);
    // Clearing this flag during the wait cancels the blow, though the swing plays on.
    pending = true;
  }
  co_await engine::wait_seconds{row.hit_after};
  if (dragon && effect != nullptr) {
    effect->pet_3_effect_show();
  }
  // Asked again because another strike may have killed the monster during the delay.
  if (!fighting() || !pending) {
    co_return;
  }
  pending = false;
  // The companions' numbers in attacker order, the dragon's last.
  constexpr std::array<void (damage_num_script::*)(), dragon_attacker + 1> numbers = {
      &damage_num_script::damage_num_friend_1, &damage_num_script::damage_num_friend_2,
      &damage_num_script::damage_num_friend_3, &damage_num_script::damage_num_friend_4,
      &damage_num_script::damage_num_friend_5, &damage_num_script::damage_num_pet_3};
  strike_lands(numbers[a]);
}

// A strike of the party lands: the hit, its sound, its damage number and the kill check.
void player_act::strike_lands(void (damage_num_script::*show_number)()) {
  if (effect != nullptr) {
    effect->FX_hit();
  }
  if (monster != nullptr) {
    monster->monster_damage();
  }
  if (sound != nullptr) {
    sound->player_hit_play();
  }
  if (damage_num != nullptr) {
    (damage_num->*show_number)();
  }
  // Last, so that it judges the monster after the hit and number calls have run.
  monster_kill_chk();
}

// ---- Pet skills

void player_act::set_pet_sprites(bool heal, bool ready) {
  // The main picture has four sprites: 0 cooling, 1 ready, and 2 and 3 the same for an upgraded
  // pet. The top picture has two, without regard to the upgrade.
  const int up = (heal ? state_.pet_1_up : state_.pet_2_up) == 1 ? 1 : 0;
  const int ready_step = ready ? 1 : 0;
  command_script::show_sprite(heal ? pet_heal_Image : pet_magic_Image,
                              heal ? pet_heal_sprite_script : pet_magic_sprite_script, 2 * up + ready_step);
  command_script::show_sprite(heal ? pet_heal_Image_top : pet_magic_Image_top,
                              heal ? pet_heal_sprite_script_top : pet_magic_sprite_script_top, ready_step);
}

void player_act::pet_combo_set() {
  // During a pulse the text belongs to per_size_corou, which writes it at the end.
  if (label_at_rest(heal_per)) {
    // The tenths are cut off: bonus 5 and combo 37 give 5 + 3 + 10 = 18%.
    const int v = state_.pet_heal_bonus + static_cast<int>(static_cast<float>(heal_combo_count) * 0.1f) + 10;
    if (v >= 101) {
      set_text(heal_per, "100%");
      // At the cap the combo steps back by one per call, so it does not keep growing past 100%.
      heal_combo_count -= 1;
    } else {
      set_text(heal_per, std::to_string(v) + "%");
    }
  }
  if (label_at_rest(magic_per)) {
    if (state_.pet_skill_bonus + magic_combo_count + 200 >= 10000) {
      set_text(magic_per, "9999%");
      magic_combo_count -= 1;
    }
    // The label moves in tens: with no bonus, a combo of 30 writes 230%, and 31 to 39 leave it
    // there.
    if (magic_combo_count % 10 == 0) {
      set_text(magic_per, std::to_string(magic_combo_count + state_.pet_skill_bonus + 200) + "%");
    }
  }
}

void player_act::skill_heal() {
  // A text in the countdown label means the skill is cooling down; a missing label counts as
  // ready.
  const bool cooling = pet_1_count_text != nullptr && !pet_1_count_text->text().empty();
  const bool hp_left = battle_ui != nullptr && battle_ui->hp_player_now > engine::decimal();
  // hp_left is false without a battle_ui, which is why the lines below may use battle_ui
  // unchecked.
  if (state_.command_attack_step != 0 || cooling || !hp_left || !shown(pet_heal_obj)) {
    return;
  }
  if (sound != nullptr) {
    sound->heal_play();
  }
  command_script::show_sprite(pet_heal_Image_top, pet_heal_sprite_script_top, 0);
  pet_heal_count_start();
  pet_heal_effect_start();
  state_.archive.heal_count = engine::saturating_add(state_.archive.heal_count, 1);
  // heal_plus first holds a percentage, then the health itself. Unlike the label it keeps the
  // tenths: bonus 5 and combo 37 give 18.7%, about 187 of 1000 health. The combo has to be read
  // now, because the sparkle started above empties it when it ends.
  heal_plus =
      engine::decimal(state_.pet_heal_bonus + 10) + amount(static_cast<float>(heal_combo_count) * 0.1f);
  heal_plus = state_.player_max_hp * (heal_plus * exact("0.01"));
  battle_ui->hp_player_now += heal_plus;
  start_routine(per_size_corou(true));
  battle_ui->hp_player_set();
  if (damage_num != nullptr) {
    damage_num->heal_start();
  }
  if (state_.pet_1_up == 1) {
    start_routine(heal_re_start());
    play(pet_ani[0], "attack", false);
    queue(pet_ani[0], "idle", true);
  }
  set_pet_sprites(true, false);
}

// The upgraded pet's after-heal: 3.3% of full health three times, a second apart, so 99 of 1000 in
// all. heal_plus is overwritten, so it then tells the size of one such heal.
engine::routine player_act::heal_re_start() {
  for (int n = 0; n < 3; ++n) {
    co_await engine::wait_seconds{1.0};
    heal_plus = state_.player_max_hp * exact("0.033");
    if (battle_ui != nullptr) {
      battle_ui->hp_player_now += heal_plus;
      battle_ui->hp_player_set();
    }
    pet_heal_effect_start();
  }
}

void player_act::skill_attack() {
  const bool cooling = pet_2_count_text != nullptr && !pet_2_count_text->text().empty();
  // command_start is required here, unlike for the heal.
  if (!state_.command_start || state_.command_attack_step != 0 || cooling) {
    return;
  }
  command_script::show_sprite(pet_magic_Image_top, pet_magic_sprite_script_top, 0);
  pet_magic_count_start();
  if (sound != nullptr) {
    sound->thunder_play();
  }
  queue(skeleton_ani, "swing", true);
  queue(skeleton_ani, "idle", true);
  state_.archive.magic_count = engine::saturating_add(state_.archive.magic_count, 1);
  // Has to be set before damage_num_show, which rolls this strike by the skill rule.
  skill_attack_bool = true;
  if (battle_ui != nullptr) {
    battle_ui->monstart_attack_x_pos = 68;
  }
  if (effect != nullptr) {
    effect->lightning_effect_show();
  }
  if (damage_num != nullptr) {
    damage_num->damage_num_show();
  }
  monster_kill_chk();
  start_routine(skill_zoom());
  start_routine(per_size_corou(false));
  if (state_.pet_2_up == 1) {
    play(pet_ani[1], "attack", false);
    queue(pet_ani[1], "idle", true);
    // An upgraded pet strikes a second time, without a new cooldown.
    start_routine(pet_2_attack_re());
  }
  set_pet_sprites(false, false);
}

engine::routine player_act::pet_2_attack_re() {
  co_await engine::wait_seconds{0.8};
  if (sound != nullptr) {
    sound->thunder_play();
  }
  if (battle_ui != nullptr) {
    battle_ui->monstart_attack_x_pos = 68;
  }
  if (effect != nullptr) {
    effect->lightning_effect_show();
  }
  // Thunder and lightning play in any case, but a monster that died in the meantime takes no
  // second strike.
  if (battle_ui == nullptr || battle_ui->hp_monster_now <= engine::decimal()) {
    co_return;
  }
  skill_attack_bool = true;
  if (damage_num != nullptr) {
    damage_num->damage_num_show();
  }
  monster_kill_chk();
  start_routine(skill_zoom());
}

engine::routine player_act::skill_zoom() {
  if (effect != nullptr) {
    effect->bg_white_on_void();
  }
  // Raised for one wait_01 whether or not the monster died, so this flag alone does not prove a
  // kill.
  monster_kill_bool = true;
  co_await wait_01;
  monster_kill_bool = false;
}

// The label grows, holds at its largest and shrinks back to rest (heal_per_size_corou,
// magic_per_size_corou).
engine::routine player_act::per_size_corou(bool heal) {
  // Neither list may contain 25, the resting size: label_at_rest would take that step for the end
  // of the pulse and let pet_combo_set write over the label.
  engine::ui_text* label = heal ? heal_per : magic_per;
  static constexpr std::array<int, 12> heal_sizes{40, 43, 46, 48, 50, 49, 48, 47, 46, 43, 35, 30};
  static constexpr std::array<int, 10> magic_sizes{40, 43, 46, 48, 50, 48, 46, 43, 35, 30};
  const std::span<const int> sizes =
      heal ? std::span<const int>(heal_sizes) : std::span<const int>(magic_sizes);
  for (const int size : sizes) {
    if (label != nullptr) {
      label->set_best_fit_max_size(size);
    }
    if (size == 50) {
      co_await engine::wait_seconds{0.5};
    } else {
      co_await wait_003;
    }
  }
  if (label != nullptr) {
    label->set_best_fit_max_size(label_rest_size);
  }
  if (heal) {
    // Rounded to the nearest, halves to even: a combo of 36 gives 3.6 and so 4, one of 25 gives
    // 2.5 and so 2. If the sparkle has already emptied the combo, this adds 0.
    const auto gained =
        static_cast<int>(float_math::round_half_even(static_cast<float>(heal_combo_count) * 0.1f));
    set_text(label, std::to_string(state_.pet_heal_bonus + 10 + gained) + "%");
  } else {
    // The strike has spent the combo, so the label falls back to 200% plus the bonus.
    magic_combo_count = 0;
    set_text(label, std::to_string(state_.pet_skill_bonus + 200) + "%");
  }
}

void player_act::pet_heal_count_start() {
  start_routine(pet_count_corou(true));
}

void player_act::pet_magic_count_start() {
  start_routine(pet_count_corou(false));
}

// The cooldown: the countdown label reads 10 down to 1, and an empty label means ready.
engine::routine player_act::pet_count_corou(bool heal) {
  int& count = heal ? pet_1_count : pet_2_count;
  engine::ui_text* label = heal ? pet_1_count_text : pet_2_count_text;
  set_pet_sprites(heal, false);
  count = 10;
  set_text(label, std::to_string(count));
  while (true) {
    // Phase 5 ends the cooldown early; otherwise ten waits of a second bring the count from 10 to
    // 0.
    if (state_.player.battle_ready == 5 || count < 1) {
      set_pet_sprites(heal, true);
      set_text(label, "");
      co_return;
    }
    // Under autoplay the label is emptied at once, so skill_heal and skill_attack no longer see a
    // cooldown. The pictures stay as they are.
    if (state_.auto_play) {
      set_text(label, "");
      co_return;
    }
    co_await engine::wait_seconds{1.0};
    count -= 1;
    // A 0 written here is replaced by the empty text at the top of the loop, with no wait in
    // between.
    set_text(label, std::to_string(count));
  }
}

void player_act::pet_heal_effect_start() {
  start_routine(pet_heal_effect_corou());
}

// Every sparkle, whoever begins it, empties the heal pet's combo at its end.
engine::routine player_act::pet_heal_effect_corou() {
  if (heal_effect_SpriteRenderer != nullptr) {
    heal_effect_SpriteRenderer->set_color({1, 1, 1, 1});
  }
  // The frame counter is a member, so sparkles that overlap advance it together instead of each
  // playing its own.
  while (heal_ani_count < static_cast<int>(heal_effect_sprite_script.size())) {
    if (heal_effect_SpriteRenderer != nullptr) {
      heal_effect_SpriteRenderer->set_sprite(
          heal_effect_sprite_script[static_cast<std::size_t>(heal_ani_count)]);
    }
    heal_ani_count += 1;
    co_await wait_003;
  }
  heal_ani_count = 0;
  if (heal_effect_SpriteRenderer != nullptr) {
    heal_effect_SpriteRenderer->set_color({1, 1, 1, 0});
  }
  heal_combo_count = 0;
}

// ---- The summon in battle

void player_act::summon_rigs_play(std::string_view name, bool loop) {
  // Hidden rigs are played too, so callers need not know which one is shown.
  for (engine::skeleton_animation* ani : summon_rig_ani) {
    play(ani, name, loop);
  }
}

void player_act::summon_setactive(int rig) {
  if (rig < 1 || rig > summon_rig_count) {
    return;
  }
  for (int n = 1; n <= summon_rig_count; ++n) {
    show(summon_rig_obj[static_cast<std::size_t>(n - 1)], n == rig);
  }
  // Remembered for summon_walk_idle, which has no letter to look the rig up by.
  summon_type = rig;
}

// Prepares the creature ahead of its entry: rig chosen, skin put on, but fully transparent.
// summon_show merely raises the alpha, so without this call it would have the wrong rig or skin.
void player_act::summon_first_set() {
  const summon_kind* kind = equipped_summon(state_.summon_now_string);
  if (kind == nullptr) {
    return;
  }
  show(summon_obj, true);
  summon_setactive(kind->rig);
  engine::skeleton_animation* ani = summon_rig_ani[static_cast<std::size_t>(kind->rig - 1)];
  if (ani == nullptr) {
    return;
  }
  if (!kind->skin.empty()) {
    ani->set_skin(std::string(kind->skin));
  }
  ani->set_to_setup_pose();
  ani->set_alpha(0);
  ani->set_animation("walk", true);
  ani->add_animation("idle", true, 0);
}

void player_act::summon_chk() {
  // An exact match, so the creature is called at that one count and not at every later one.
  if (!state_.summon_now_string.empty() && summon_combo_count == summon_script::summon_show_combo) {
    summon_show();
  }
}

void player_act::summon_show() {
  const summon_kind* kind = equipped_summon(state_.summon_now_string);
  if (kind == nullptr) {
    return;
  }
  summon_hp = kind->lives;
  if (engine::skeleton_animation* ani = summon_rig_ani[static_cast<std::size_t>(kind->rig - 1)]) {
    ani->set_alpha(1);
    ani->set_animation("walk", true);
    ani->add_animation("idle", true, 0);
  }
  if (summon_obj != nullptr) {
    summon_obj->transform().set_local_scale({1, 1, 1});
  }
  state_.summon_active_bool = true;
  // The pets fly above the creature, higher above the two ogres.
  const bool ogre = kind->rig == 3;
  // The usual pet heights in the header are raised by 110, and by 75 more for the ogre rig: 220
  // becomes 330 or 405. The gaps between the pets stay the same.
  pet_pudy_y_pos = ogre ? 405.0f : 330.0f;
  pet_nero_y_pos = ogre ? 355.0f : 280.0f;
  pet_3_y_pos = ogre ? 455.0f : 380.0f;
  pet_4_y_pos = ogre ? 385.0f : 310.0f;
  start_routine(summon_act());
  if (battle_ui != nullptr) {
    battle_ui->summon_start_effect();
  }
  // Starts 700 to the left of the hero: with him at x 100 it appears at -600.
  set_x(summon_obj, hero_x() - 700);
}

engine::routine player_act::summon_act() {
  while (true) {
    // Each round first calls the creature back from the dash of the last attack.
    summon_pos_x = 140;
    co_await engine::wait_seconds{static_cast<double>(summon_script::summon_speed)};
    if (!state_.summon_active_bool) {
      co_return;
    }
    if (state_.player.player_go_right_bool || event_chk_bool) {
      // Goes back to a full wait, so after a walk or an event the attack is not made up at once.
      continue;
    }
    start_routine(summon_effect_show());
    // Outlasts the 0.3 s until the blow, so the creature is still in front when it lands.
    co_await engine::wait_seconds{0.5};
  }
}

engine::routine player_act::summon_effect_show() {
  if (fighting()) {
    for (engine::skeleton_animation* ani : summon_rig_ani) {
      play(ani, "attack_2", false);
      queue(ani, "idle", true);
    }
    // The creature dashes in front of the hero to strike.
    summon_pos_x = -50;
    summon_act_bool = true;
  }
  co_await engine::wait_seconds{0.3};
  if (!fighting() || !summon_act_bool) {
    co_return;
  }
  summon_act_bool = false;
  strike_lands(&damage_num_script::damage_num_summon);
}

void player_act::summon_walk() {
  if (state_.summon_active_bool) {
    summon_rigs_play("walk", true);
  }
}

void player_act::summon_idle() {
  if (state_.summon_active_bool) {
    summon_rigs_play("idle", true);
  }
}

void player_act::summon_walk_idle() {
  // summon_type is 0 until a rig has been chosen, and would index before the array.
  if (!state_.summon_active_bool || summon_type < 1 || summon_type > summon_rig_count) {
    return;
  }
  engine::skeleton_animation* ani = summon_rig_ani[static_cast<std::size_t>(summon_type - 1)];
  // Acts from idle alone, so it neither cuts off an attack nor restarts a walk already playing.
  if (ani != nullptr && ani->current_name() == "idle") {
    ani->set_animation("walk", true);
    ani->add_animation("idle", true, 0.5);
  }
}

// The creature stays on the field, invisible, until its next entry.
engine::routine player_act::summon_hide_corou() {
  while (true) {
    bool faded = true;
    // Waits for all four rigs, hidden ones included; a missing rig counts as faded.
    for (const engine::skeleton_animation* ani : summon_rig_ani) {
      faded = faded && (ani == nullptr || ani->alpha() <= 0.04f);
    }
    if (faded) {
      for (engine::skeleton_animation* ani : summon_rig_ani) {
        if (ani != nullptr) {
          // An exact 0 for everyone. Rigs that were clear before the others can have been stepped
          // below zero on the way.
          ani->set_alpha(0);
        }
      }
      co_return;
    }
    if (summon_obj != nullptr) {
      summon_obj->transform().set_local_z(object().transform().position().z + 0.2f);
    }
    for (engine::skeleton_animation* ani : summon_rig_ani) {
      if (ani != nullptr) {
        // From full alpha it takes about 48 steps to come down to 0.04.
        ani->set_alpha(ani->alpha() - 0.02f);
      }
    }
    co_await wait_003;
  }
}

// ---- Combo texts

void player_act::combo_text_ani() {
  start_routine(combo_text_ani_corou());
}

engine::routine player_act::combo_text_ani_corou() {
  // The creature can be called from a combo of 20 on, and not while one is already in the field.
  if (!state_.summon_active_bool && state_.combo_count > 19) {
    summon_chk();
  }
  const std::string_view word = milestone_word(state_.combo_count);
  if (!word.empty()) {
    set_text(combo_text_2_text, word);
    start_routine(combo_text_2_ani());
  }
  for (const float s : {1.3f, 1.2f, 1.1f, 1.05f}) {
    scale_to(combo_text_obj, s);
    co_await wait_003;
  }
  scale_to(combo_text_obj, 1.0f);
  for (int n = 0; n < 3; ++n) {
    co_await wait_01;
  }
}

engine::routine player_act::combo_text_2_ani() {
  co_await word_pulse(combo_text_2_obj);
}

// The milestone and result words: pop in, hold half a second, shrink away (0.8 s).
engine::routine player_act::word_pulse(engine::game_object* word) {
  for (const float s : {1.3f, 1.2f, 1.1f, 1.05f}) {
    scale_to(word, s);
    co_await wait_003;
  }
  scale_to(word, 1.0f);
  for (int n = 0; n < 5; ++n) {
    co_await wait_01;
  }
  for (const float s : {0.9f, 0.8f, 0.7f, 0.5f, 0.3f, 0.1f}) {
    scale_to(word, s);
    co_await wait_003;
  }
  // Scale 0 hides the word while its object stays active for the next pulse.
  scale_to(word, 0);
}

engine::routine player_act::combo_text_effect() {
  const std::array<engine::ui_text*, 3> words{combo_text_text, combo_text_2_text, combo_text_3_text};
  // Has no end of its own and runs until stopped from outside. It rewrites the alpha of all three
  // words at each step, so an alpha set elsewhere does not last.
  while (true) {
    for (engine::ui_text* w : words) {
      set_text_alpha(w, 1);
    }
    co_await wait_003;
    for (engine::ui_text* w : words) {
      set_text_alpha(w, 0.8f);
    }
    co_await wait_003;
  }
}

void player_act::combo_text_chk_ani() {
  start_routine(combo_text_chk_ani_corou());
}

engine::routine player_act::combo_text_chk_ani_corou() {
  if (state_.stage_sub_num != 5 && combo_text_text != nullptr) {
    // A copy, so it stays readable when the live combo text changes. It has to be set before the
    // blinking starts, which ends as soon as the label is empty.
    set_text(combo_text_chk_text, combo_text_text->text());
    start_routine(combo_text_chk_ani_ani());
  }
  co_await engine::wait_seconds{2.0};
  // Emptying the label is also what stops combo_text_chk_ani_ani.
  set_text(combo_text_chk_text, "");
}

engine::routine player_act::combo_text_chk_ani_ani() {
  const engine::wait_seconds blink{0.033};
  // Tested once per full blink, so the alpha is back at 1 whenever the loop ends.
  while (combo_text_chk_text != nullptr && !combo_text_chk_text->text().empty()) {
    set_text_alpha(combo_text_chk_text, 0.85f);
    co_await blink;
    set_text_alpha(combo_text_chk_text, 1);
    co_await blink;
  }
}
