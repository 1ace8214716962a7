/*
 * Works out the damage of each hit and shows it as a number that flies for a moment and is then
 * parked out of view. A hit method draws launch values, computes the damage into damage_ran, turns
 * it into damage_total_string and starts a routine that launches the number, waits and parks it.
 * The launch values, the text and color_G are shared by all numbers, so a launch uses whatever
 * they hold when it runs. Hero hits pick a free number from a pool; companions, the pet, the
 * summon, the hero's own wounds and heals each have a fixed one.
 */
#include "effects/damage_num_script.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "battle/battle_ui_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/draw_list.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/transform.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "home/summon_script.h"

namespace {

// A single-precision factor enters Amount arithmetic with 7 significant digits.
engine::decimal amount(float factor) {
  // A factor that cannot be converted counts as 0, so such a hit deals nothing instead of failing.
  return engine::decimal::from_float(factor).value_or(engine::decimal(0));
}

// Limits of the random multiple of damage_total that one companion deals.
struct friend_bounds {
  float from;
  float to;
};

// Indexed by companion number minus 1: the first rolls between 1.8 and 2.2 times the attack before
// any upgrade.
constexpr std::array<friend_bounds, damage_num_script::friends> friend_factor = {
    {{1.8f, 2.2f}, {2.8f, 3.2f}, {3.8f, 4.2f}, {3.3f, 3.6f}, {3.6f, 4.0f}}};

// Both colours are white and differ only in alpha, so switching between them shows or hides a
// flash without tinting its sprite.
const engine::color transparent{1, 1, 1, 0};
const engine::color opaque{1, 1, 1, 1};

}  // namespace

void damage_num_script::start() {
  color_G = 0.89f;
  wait_003 = {0.03};
  wait_04 = {0.4};
  wait_damage_num_hide = {0.55};
  damage_num_hide = {1000, 1000, 0};
  // Parking sets every body's gravity scale to 0, which is what marks the hero's numbers as free
  // for damage_num_show.
  for (damage_number& number : damage_num) {
    park(number);
  }
  park(damage_num_player);
  for (damage_number& number : damage_num_friend) {
    park(number);
  }
  park(damage_num_summon_number);
  park(damage_num_pet_dragon);
  park(heal_num);
  for (engine::ui_image* image : hit_effect_Image) {
    if (image != nullptr) {
      image->set_color(transparent);
    }
  }
  for (engine::ui_image* image : command_effect_Image) {
    if (image != nullptr) {
      image->set_color(transparent);
    }
  }
}

int damage_num_script::draw(int from, int to) {
  // The integer range leaves out its upper end, so 1 is added: draw(150, 219) can return 219.
  return runtime().random().range(from, to + 1);
}

// Fills the shared launch values for the next number. The upward speed has the same range for
// every hit, so callers choose only the start offset and the sideways speed.
void damage_num_script::draw_launch_values(int x_from, int x_to, int y_from, int y_to, int rigid_x_from,
                                           int rigid_x_to) {
  ran_x = draw(x_from, x_to);
  ran_y = draw(y_from, y_to);
  rigid_x = draw(rigid_x_from, rigid_x_to);
  rigid_y = draw(1200, 1499);
}

float damage_num_script::hero_x() const {
  return player_obj != nullptr ? player_obj->transform().position().x : 0.0f;
}

float damage_num_script::camera_x() const {
  return camera_obj != nullptr ? camera_obj->transform().position().x : 0.0f;
}

bool damage_num_script::skill_attack() const {
  return player != nullptr && player->skill_attack_bool;
}

void damage_num_script::take_from_monster(const engine::decimal& damage) {
  // Recorded even without a battle UI, because the number's text is made from it.
  damage_ran = damage;
  if (battle_ui != nullptr) {
    battle_ui->hp_monster_now = battle_ui->hp_monster_now + damage * engine::decimal(-1);
  }
}

void damage_num_script::monster_hp_down() {
  if (battle_ui != nullptr) {
    battle_ui->monster_hp_down();
  }
}

void damage_num_script::damage_view_string_set() {
  if (manager == nullptr) {
    return;
  }
  manager->number_string_convert(damage_ran);
  // Copied at once, since number_string in the state is overwritten by the next conversion, such
  // as the one for a heal. Without a manager the earlier text stays.
  damage_total_string = state_.number_string;
}

// Deals the damage first and then looks for a free number, so a full pool costs only the display
// and both flashes.
void damage_num_script::damage_num_show() {
  draw_launch_values(150, 219, 150, 249, 200, 399);
  monster_damage_total_set();
  for (int k = 1; k <= hero_numbers; ++k) {
    damage_number& number = damage_num[static_cast<std::size_t>(k - 1)];
    // A slot without a body is passed over like a busy one.
    if (number.Rigidbody2D == nullptr || number.Rigidbody2D->gravity_scale() != 0) {
      continue;
    }
    if (!state_.auto_play) {
      // Slots 6 and 7 reuse the first two command flashes.
      start_routine(comand_effect_n_show(k <= command_effects ? k : k - command_effects, false));
    }
    hit_effect_show();
    start_routine(damage_num_n_show(number, number_kind::hero));
    return;
  }
  // Every number is in flight: the hit shows nothing, its damage stands.
}

void damage_num_script::monster_damage_total_set() {
  engine::random_generator& random = runtime().random();
  // Rolls 0 to 99. Rolls up to and including the summed rate are critical, so a sum of 10 makes 0
  // to 10 critical. The sum is widened to 64 bits so that large bonuses cannot overflow it.
  cri_rate = random.range(0, 100);
  float factor = 0;
  if (cri_rate > std::int64_t{state_.cri_rate} + state_.cri_rate_bonus) {
    // The green share also tells launch what kind of hit this was: 0.8 or more means a normal one,
    // so both values must stay on their own side of that limit.
    color_G = 0.89f;
    factor = random.range(0.8f, 1.21f);
    ran_chk = factor;
  } else {
    color_G = 0.59f;
    // 0.0100001, not 0.01: a critical of 200 % deals 2.00002 times the attack.
    factor = static_cast<float>(std::int64_t{state_.cri_damage} + state_.stat_cri + state_.cri_damage_bonus) *
             0.0100001f;
  }
  engine::decimal damage = state_.damage_total * amount(factor);
  if (state_.dark_o_int != 0) {
    // Each combo step adds one percent: 50 steps make the damage 1.5 times as large, and the cap
    // of 10000 limits it to 101 times.
    dark_damage_bonus = std::min(state_.combo_count, 10000);
    damage = damage + damage * amount(static_cast<float>(dark_damage_bonus) * 0.01f);
  }
  // A skill strike replaces the damage worked out above, so neither the critical factor nor the
  // combo bonus counts. With a magic combo of 50 and no pet bonus it deals about 2.5 times the
  // attack, in the colour of a critical hit.
  if (skill_attack()) {
    color_G = 0.59f;
    pet_damage_plus = player->magic_combo_count + state_.pet_skill_bonus + 200;
    const float skill_factor = static_cast<float>(pet_damage_plus) * 0.0100001f;
    damage = state_.damage_total * amount(skill_factor);
    engine::logger::info("SKILL DAMAGE = " + engine::float_math::single_text(skill_factor));
  }
  // Must come before the text is made, which reads the damage_ran set here.
  take_from_monster(damage);
  damage_view_string_set();
  monster_hp_down();
}

void damage_num_script::damage_num_friend_1() {
  friend_hit(1);
}

void damage_num_script::damage_num_friend_2() {
  friend_hit(2);
}

void damage_num_script::damage_num_friend_3() {
  friend_hit(3);
}

void damage_num_script::damage_num_friend_4() {
  friend_hit(4);
}

void damage_num_script::damage_num_friend_5() {
  friend_hit(5);
}

// n runs from 1 to 5 and picks both the factor range and the companion's own number. Companions
// have no critical roll.
void damage_num_script::friend_hit(int n) {
  draw_launch_values(150, 219, 150, 249, 100, 249);
  hit_effect_show();
  const friend_bounds bounds = friend_factor[static_cast<std::size_t>(n - 1)];
  float f = runtime().random().range(bounds.from, bounds.to);
  if (n == 1 && state_.friend_1_up_bool == 1) {
    f += 2;
  } else if (n == 2 && state_.friend_2_up_bool == 1) {
    f += 3;
  }
  ran_chk = f;
  // Artifacts 21 and 23 each add 0.2 per level. An upgraded first companion that rolls 2.0, with
  // artifact 21 at level 5 and 23 at 0, deals 2.0 + 2 + 1.0 = 5 times the attack.
  const float factor = f + static_cast<float>(state_.artifact_level[21]) * 0.2f +
                       static_cast<float>(state_.artifact_level[23]) * 0.2f;
  take_from_monster(state_.damage_total * amount(factor));
  show_plain_hit(damage_num_friend[static_cast<std::size_t>(n - 1)]);
}

void damage_num_script::damage_num_pet_3() {
  draw_launch_values(220, 249, 200, 249, 100, 249);
  hit_effect_show();
  // A fixed multiple: this pet has neither a roll nor a bonus.
  take_from_monster(state_.damage_total * engine::decimal(3));
  show_plain_hit(damage_num_pet_dragon);
}

void damage_num_script::damage_num_summon() {
  draw_launch_values(220, 249, 200, 249, 100, 249);
  hit_effect_show();
  const float f = runtime().random().range(0.8f, 1.2f);
  ran_chk = f;
  const int attack = summon != nullptr ? summon->summon_atk : 0;
  // summon_atk is a percentage: at 150, a roll of 1.0 deals 1.5 times the attack. Without a summon
  // script it is 0 and the hit deals nothing.
  engine::decimal damage = state_.damage_total * amount(f * (static_cast<float>(attack) * 0.01f));
  if (state_.dark_summon_atk_bool) {
    damage = damage * engine::decimal(2);
  }
  take_from_monster(damage);
  show_plain_hit(damage_num_summon_number);
}

void damage_num_script::show_plain_hit(damage_number& number) {
  monster_hp_down();
  damage_view_string_set();
  start_routine(damage_num_n_show(number, number_kind::plain));
}

// The negative ranges throw the number to the left of the hero, while hits on the monster fly to
// the right.
void damage_num_script::damage_num_show_player() {
  draw_launch_values(-69, -20, 150, 249, -249, -150);
  const float f = runtime().random().range(0.8f, 1.2f);
  ran_chk = f;
  engine::decimal damage = state_.monster_power * amount(f);
  const float d = static_cast<float>(state_.defense_bonus) * 0.01f;
  damage = damage - damage * amount(d);
  if (state_.dark_defence_item_bool) {
    // The combo's share is taken from what the plain defence left.
    defence_total_chk = std::min(d + static_cast<float>(state_.combo_count) * 0.001f, 0.9f);
    damage = damage - damage * amount(defence_total_chk);
  }
  // Set directly, because take_from_monster would also lower the monster's health.
  damage_ran = damage;
  damage_view_string_set();
  if (battle_ui != nullptr) {
    battle_ui->fever_minus();
  }
  // The boss flag is read now and passed by value, so a change during the wait does not affect
  // this hit.
  start_routine(damage_num_player_show(monster != nullptr && monster->boss_big_attack));
}

engine::routine damage_num_script::damage_num_player_show(bool after_boss_attack) {
  if (after_boss_attack) {
    // Holds back the sound, the effect and the number together; the damage itself was computed
    // before the wait.
    co_await wait_04;
    if (sound_script::sound_singleton != nullptr) {
      sound_script::sound_singleton->kill_play_2();
    }
    if (effect != nullptr) {
      effect->player_damage_FX_show();
    }
  }
  // A delayed number takes the text and launch values of the moment it flies.
  co_await damage_num_n_show(damage_num_player, number_kind::plain);
}

// Sets only the vertical values, because launch uses its own sideways offset and speed for a heal.
void damage_num_script::heal_start() {
  ran_y = 100;
  rigid_y = 1200;
  start_routine(heal_num_show());
}

engine::routine damage_num_script::heal_num_show() {
  if (manager != nullptr && player != nullptr) {
    manager->number_string_convert(player->heal_plus);
    damage_total_string = state_.number_string;
  }
  co_await damage_num_n_show(heal_num, number_kind::heal);
}

// Flashes run at alpha 0, so their sprites are set without being seen. All seven hero numbers are
// in flight for 0.55 seconds, and a hero hit in that time finds no free one.
void damage_num_script::first_load_resource() {
  for (damage_number& number : damage_num) {
    start_routine(damage_num_n_show(number, number_kind::hero_warm_up));
  }
  for (int k = 1; k <= hit_effects; ++k) {
    start_routine(hit_effect_n_show(k, true));
  }
  for (int k = 1; k <= command_effects; ++k) {
    start_routine(comand_effect_n_show(k, true));
  }
}

void damage_num_script::update() {
  const auto keep_on_screen = [](damage_number& number) {
    // Parked numbers must be left out, or they would be pulled from their hiding place to the
    // screen's edge.
    if (number.obj == nullptr || number.Rigidbody2D == nullptr || number.Rigidbody2D->gravity_scale() == 0) {
      return;
    }
    engine::transform& t = number.obj->transform();
    const engine::vec2 size = engine::draw_list::own_size(*number.obj);
    const engine::vec3 scale = t.local_scale();
    const float half_w = std::fabs(size.x * scale.x) / 2;
    const float half_h = std::fabs(size.y * scale.y) / 2;
    // Half the screen less half the scaled number: at 800 wide, a 200 wide number at scale 0.8 may
    // move between -320 and 320. The floor of 0 centres a number larger than the screen and keeps
    // the clamp limits in order, as std::clamp requires.
    const float max_x = std::max(0.0f, engine::screen::width / 2 - half_w);
    const float max_y = std::max(0.0f, engine::screen::height / 2 - half_h);
    const engine::vec3 p = t.local_position();
    const engine::vec3 kept{std::clamp(p.x, -max_x, max_x), std::clamp(p.y, -max_y, max_y), p.z};
    if (kept.x == p.x && kept.y == p.y) {
      return;
    }
    t.set_local_position(kept);
    engine::vec2 v = number.Rigidbody2D->velocity();
    // Sideways speed is dropped at an edge. Vertically only the upward part goes, so a number
    // stopped at the top can still fall.
    v.x = kept.x != p.x ? 0.0f : v.x;
    v.y = kept.y != p.y ? std::min(v.y, 0.0f) : v.y;
    number.Rigidbody2D->set_velocity(v);
  };
  for (damage_number& number : damage_num) {
    keep_on_screen(number);
  }
  for (damage_number& number : damage_num_friend) {
    keep_on_screen(number);
  }
  for (damage_number* number :
       {&damage_num_player, &damage_num_summon_number, &damage_num_pet_dragon, &heal_num}) {
    keep_on_screen(*number);
  }
}

void damage_num_script::launch(damage_number& number, number_kind kind) {
  // An incomplete number is not launched, so its gravity scale stays as it was.
  if (number.obj == nullptr || number.Text == nullptr || number.Rigidbody2D == nullptr) {
    return;
  }
  engine::transform& t = number.obj->transform();
  const bool normal_hit = color_G >= 0.8f;
  if (kind == number_kind::hero) {
    const float s = normal_hit ? 0.8f : 1.0f;
    // Critical and skill hits are drawn larger than normal ones. Plain and heal numbers keep the
    // scale and colour they already have.
    t.set_local_scale({s, s, 0});
    engine::color c = number.Text->color();
    c.g = color_G;
    c.a = 1;
    number.Text->set_color(c);
  } else if (kind == number_kind::hero_warm_up) {
    const float s = normal_hit ? 1.0f : 1.2f;
    t.set_local_scale({s, s, 0});
  }
  // From here on the number counts as busy, until park sets the scale back to 0.
  number.Rigidbody2D->set_gravity_scale(busy_gravity);
  number.Text->set_text(damage_total_string);
  // Places the number relative to the camera: hero at 300, camera at 100 and an offset of 180 give
  // x = 380. A heal uses a fixed offset of 20.
  const float x = kind == number_kind::heal ? hero_x() + 20 - camera_x()
                                            : hero_x() - camera_x() + static_cast<float>(ran_x);
  t.set_local_position({x, static_cast<float>(ran_y), t.local_position().z});
  const float velocity_x = kind == number_kind::heal ? 0.0f : static_cast<float>(rigid_x);
  number.Rigidbody2D->set_velocity({velocity_x, static_cast<float>(rigid_y)});
}

// Checks the object and the body separately, so a number with only one of them is still handled.
void damage_num_script::park(damage_number& number) const {
  if (number.obj != nullptr) {
    number.obj->transform().set_local_position(damage_num_hide);
  }
  if (number.Rigidbody2D != nullptr) {
    number.Rigidbody2D->set_gravity_scale(0);
    // Stopped as well, so a parked number stays where it was put.
    number.Rigidbody2D->set_velocity({0, 0});
  }
}

// The reference is used again after the wait, so the number passed in has to outlive the routine;
// the callers here pass members of this class.
engine::routine damage_num_script::damage_num_n_show(damage_number& number, number_kind kind) {
  launch(number, kind);
  co_await wait_damage_num_hide;
  park(number);
}

void damage_num_script::hit_effect_show() {
  hit_effect_ran = runtime().random().range(0, hit_effects);
  // The roll is 0 to 3, while the flash routines count their images from 1.
  start_routine(hit_effect_n_show(hit_effect_ran + 1, false));
}

void damage_num_script::command_effect_show() {
  start_routine(comand_effect_n_show(1, false));
}

engine::routine damage_num_script::hit_effect_n_show(int k, bool warm_up) {
  engine::ui_image* image = hit_effect_Image[static_cast<std::size_t>(k - 1)];
  // hit_effects is both the number of images and the number of frames, so a shorter sprite list
  // shows no flash. Each image plays the same four frames, 0.12 seconds in all.
  if (image == nullptr || hit_effect_sprite_script.size() < hit_effects) {
    co_return;
  }
  image->set_color(warm_up ? transparent : opaque);
  for (std::size_t frame = 0; frame < hit_effects; ++frame) {
    image->set_sprite(hit_effect_sprite_script[frame]);
    co_await wait_003;
  }
  image->set_color(transparent);
}

engine::routine damage_num_script::comand_effect_n_show(int k, bool warm_up) {
  engine::ui_image* image = command_effect_Image[static_cast<std::size_t>(k - 1)];
  // A pet's skill strike shows no command flash.
  if (skill_attack() || image == nullptr || command_effect_sprite_script.size() < command_effects) {
    co_return;
  }
  image->set_color(warm_up ? transparent : opaque);
  // Five frames of 0.03 seconds, 0.15 in all. The skill check is made only at the start, so a
  // flash already running plays to its end.
  for (std::size_t frame = 0; frame < command_effects; ++frame) {
    image->set_sprite(command_effect_sprite_script[frame]);
    co_await wait_003;
  }
  image->set_color(transparent);
}
