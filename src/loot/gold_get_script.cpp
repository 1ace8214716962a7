/*
 * Rolls the loot of beaten monsters, chests and story events, launches it as pooled pickups and
 * credits each one when it reaches its counter. Drop routines call spawn, spawn starts pickup_fly,
 * and that starts the gain routine which raises the total in game_state. Boss chests end in
 * sword_get_void or gold_chest_prize, whose items are shown in reward boxes moved by fixed_update.
 * start has to run first, as it sets the waits. The routines overlap in time and share members
 * such as gold_delay_time, gem_drop_sound, treasure_chest_gold_chk and friend_armor_num, so these
 * must be set before the routine that reads them starts.
 */
#include "loot/gold_get_script.h"

#include <string_view>

#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/number_text.h"
#include "core/sprite_script.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/button.h"
#include "engine/float_math.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/rigid_body_2d.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "engine/sprite_renderer.h"
#include "engine/target_joint_2d.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "equipment/blacksmith_script.h"
#include "equipment/sword_script.h"
#include "home/summon_script.h"
#include "home/treasure_script.h"
#include "localization/text_script.h"
#include "loot/currency_gain.h"
#include "loot/loot_rolls.h"

namespace {

using body_type = engine::rigid_body_2d::body_type;

using engine::linked::show;

// The full boost's label is the same English words in every language.
void write_full_boost_label(engine::ui_text& label) {
  label.set_text(gold_get_script::full_boost_label, engine::writing_system::alphabetic);
}

void set_scale(engine::game_object* object, float s) {
  if (object != nullptr) {
    object->transform().set_local_scale({s, s, 1.0f});
  }
}

void set_color(engine::ui_text* text, engine::color c) {
  if (text != nullptr) {
    text->set_color(c);
  }
}

// The joint pulls every flight to this height; each counter stands below it.
constexpr float flight_target_y = 800.0f;

}  // namespace

// ---- Start, physics step, gains and counters

void gold_get_script::start() {
  gem_drop_sound = true;
  top_ui_text_color = {0.8f, 0.8f, 0.8f, 1.0f};
  // Pickups begin hidden; spawn shows one and pickup_fly hides it again on landing.
  gold_pool.hide_all();
  iron_pool.hide_all();
  key_pool.hide_all();
  gem_pool.hide_all();
  gold_delay_time = engine::wait_seconds{1};
  get_num_ani_delay_time = engine::wait_seconds{0.03};
  // wait_01 lasts 0.05 s, so two of them in a row make a tenth of a second.
  wait_01 = engine::wait_seconds{0.05};
  adven_gold_delay_time = engine::wait_seconds{0.2};
  wait_0015 = engine::wait_seconds{0.015};
  monstet_drop_gold = 1;
  monstet_drop_iron = 1;
  monstet_drop_key = 1;
  // The gold, iron and key amounts are worked out anew at each credit. The gem amount is used as
  // it stands, so a gem pickup adds 1.
  monstet_drop_gem = 1;
}

void gold_get_script::fixed_update(float step) {
  // The boost always stands full. The level is set on every step, whatever the label reads, so that a
  // scene whose label already reads full does not leave the gains unboosted.
  if (AutplayUpgradeButton != nullptr) {
    AutplayUpgradeButton->set_interactable(false);
  }
  show(autoplayImage, false);
  autoToggleCount = maxToggleCount;
  // The label doubles as the mark that the button has been dressed: once it reads full, the text,
  // fill and caption are not written again on each step.
  if (buttontext != nullptr && buttontext->text() != full_boost_label) {
    write_full_boost_label(*buttontext);
    if (autofillButtonImage != nullptr) {
      autofillButtonImage->set_fill_amount(1.0f);
    }
    if (autoButtonText != nullptr) {
      show(&autoButtonText->object(), false);
    }
  }
  // reward_flight sets the phase of a box and waits; the boxes are moved from here.
  weapon_box.move(step);
  armor_box.move(step);
  summon_box.move(step);
}

engine::routine gold_get_script::gold_ui_get_action() {
  if (sound != nullptr) {
    sound->score_up_play();
  }
  // The amount is worked out on landing, not at the drop, so the stage and bonus of that moment
  // count. Total and counter are updated before the pulse, whose waits therefore do not hold back
  // the credit.
  monstet_drop_gold = currency_gain::gold(state_.stage_num, state_.gold_bonus, autoToggleCount);
  state_.gold_total += engine::decimal(monstet_drop_gold);
  gold_total_set();
  co_await counter_pulse(gold_num_obj, gold_num_Text);
}

engine::routine gold_get_script::iron_ui_get_action() {
  if (sound != nullptr) {
    sound->score_up_play();
  }
  monstet_drop_iron = currency_gain::iron(state_.stage_num, state_.iron_bonus, autoToggleCount);
  state_.iron_total += engine::decimal(monstet_drop_iron);
  iron_total_set();
  co_await counter_pulse(iron_num_obj, iron_num_Text);
}

engine::routine gold_get_script::key_ui_get_action() {
  if (sound != nullptr) {
    sound->score_up_play();
  }
  monstet_drop_key = currency_gain::keys(state_.stage_num);
  // Keys, like gems, are an int total that stops at the int limit instead of wrapping.
  state_.key_total = currency_gain::add_to_int(state_.key_total, monstet_drop_key);
  key_total_set();
  co_await counter_pulse(key_num_obj, key_num_Text);
}

engine::routine gold_get_script::gem_ui_get_action() {
  if (sound != nullptr) {
    sound->score_up_play();
  }
  state_.gem_total = currency_gain::add_to_int(state_.gem_total, monstet_drop_gem);
  gem_total_set();
  co_await counter_pulse(gem_num_obj, gem_num_Text);
}

// The returned routine still has to be started by the caller. Gold leaves the switch for the last
// return, so there is a result on every path while the switch names each currency.
engine::routine gold_get_script::gain_of(currency c) {
  switch (c) {
    case currency::iron:
      return iron_ui_get_action();
    case currency::key:
      return key_ui_get_action();
    case currency::gem:
      return gem_ui_get_action();
    case currency::gold:
      break;
  }
  return gold_ui_get_action();
}

// White, then a shrinking pulse; several pulses of one counter overlap and the last write wins.
engine::routine gold_get_script::counter_pulse(engine::game_object* counter, engine::ui_text* text) {
  // One white wait and four shrinking steps of 0.03 s each make a pulse of about 0.15 s.
  set_color(text, {1, 1, 1, 1});
  co_await get_num_ani_delay_time;
  for (const float s : {1.2f, 1.15f, 1.1f, 1.05f}) {
    set_scale(counter, s);
    co_await get_num_ani_delay_time;
  }
  set_scale(counter, 1.0f);
  set_color(text, top_ui_text_color);
}

// number_string_convert hands its result over in state_.number_string, which the next conversion
// overwrites, so it is copied at once. Without a manager the short text is formed directly.
void gold_get_script::write_counter(engine::ui_text* text, const engine::decimal& amount) {
  std::string written;
  if (game_manager_game_manager != nullptr) {
    game_manager_game_manager->number_string_convert(amount);
    written = state_.number_string;
  } else {
    written = number_text::short_text(amount);
  }
  if (text != nullptr) {
    text->set_text(written);
  }
}

void gold_get_script::gold_total_set() {
  write_counter(gold_num_Text, state_.gold_total);
}

void gold_get_script::iron_total_set() {
  write_counter(iron_num_Text, state_.iron_total);
}

void gold_get_script::key_total_set() {
  write_counter(key_num_Text, engine::decimal(state_.key_total));
}

void gold_get_script::gem_total_set() {
  write_counter(gem_num_Text, engine::decimal(state_.gem_total));
}

// ---- The autoplay gold boost

void gold_get_script::AutoplayUpgrade() {
  autoToggleCount = maxToggleCount;
  if (buttontext != nullptr) {
    // Writing the label here keeps fixed_update from taking its own label branch, which would set
    // the fill to 1 at once and spoil the gradual fill started below.
    write_full_boost_label(*buttontext);
  }
  start_routine(SmoothFill(1.0f));
  if (autoButtonText != nullptr) {
    show(&autoButtonText->object(), false);
  }
  if (AutplayUpgradeButton != nullptr) {
    AutplayUpgradeButton->set_interactable(false);
  }
}

// Fills the bar evenly from where it stands. fillSpeed is the duration, not a rate: halfway
// through it, a bar going from 0.5 to 1 stands at 0.75. The clamp holds the last frame, whose time
// can run past the end, and the final write covers a duration of zero.
engine::routine gold_get_script::SmoothFill(float targetFill) {
  if (autofillButtonImage == nullptr) {
    co_return;
  }
  const float from = autofillButtonImage->fill_amount();
  float elapsed = 0.0f;
  while (elapsed < fillSpeed) {
    elapsed += runtime().time().delta_time();
    autofillButtonImage->set_fill_amount(from + engine::float_math::clamp01(elapsed / fillSpeed) *
                                                    (targetFill - from));
    co_await engine::next_frame{};
  }
  autofillButtonImage->set_fill_amount(targetFill);
}

// ---- Pickups

pickup_pool& gold_get_script::pool_of(currency c) {
  switch (c) {
    case currency::iron:
      return iron_pool;
    case currency::key:
      return key_pool;
    case currency::gem:
      return gem_pool;
    case currency::gold:
      break;
  }
  return gold_pool;
}

// Without a hero object, loot and chests are placed relative to the origin.
engine::vec3 gold_get_script::hero_position() const {
  return player_obj != nullptr ? player_obj->transform().position() : engine::vec3{};
}

void gold_get_script::gold_drop() {
  spawn(currency::gold);
}

void gold_get_script::iron_drop() {
  spawn(currency::iron);
}

void gold_get_script::gem_drop() {
  spawn(currency::gem);
}

void gold_get_script::key_drop() {
  spawn(currency::key);
}

// Launches one pickup of the currency from beside the hero. The sound and the random draws come
// before the search for a slot, so they happen even when nothing can be launched.
void gold_get_script::spawn(currency c) {
  // The sound comes first: it plays even when the pool has nothing free.
  if (sound != nullptr) {
    // Keys have no drop sound. Gems keep quiet while gem_drop_sound is off, which lets a burst
    // play a single sound for many gems.
    if (c == currency::gold) {
      sound->coin_drop_play();
    } else if (c == currency::iron) {
      sound->iron_drop_play();
    } else if (c == currency::gem && gem_drop_sound) {
      sound->gem_drop_play();
    }
  }
  engine::random_generator& random = runtime().random();
  ran_x = random.range(230, 240);
  ran_y = c == currency::gold ? random.range(700, 1000) : random.range(800, 1200);
  ran_x_rigid_pos = 0;
  // A boss launch spreads sideways, starts faster and sets a hover that later spawns keep.
  if (c != currency::key && monster_monster_script != nullptr &&
      monster_monster_script->now_monster_num == 0) {
    ran_x_rigid_pos = random.range(-200, 200);
    ran_y = random.range(1200, 1500);
    gold_delay_time = engine::wait_seconds{random.range(1.1f, 1.7f)};
  }
  pickup_pool& pool = pool_of(c);
  const int slot = pool.first_free();
  // With no free slot the pickup is not launched and adds nothing to the total; it is not queued
  // for later.
  if (slot < 0) {
    return;
  }
  // Each slot must have an object; body and joint may be missing.
  const pickup_slot& pickup = pool.slots[slot];
  pickup.object->set_active(true);
  const engine::vec3 hero = hero_position();
  engine::transform& t = pickup.object->transform();
  // The pickup keeps its own z, so its depth in the scene does not change with the hero's.
  t.set_position({hero.x + static_cast<float>(ran_x), hero.y + 50.0f, t.position().z});
  if (pickup.body != nullptr) {
    pickup.body->set_gravity_scale(300.0f);
    pickup.body->set_velocity({static_cast<float>(ran_x_rigid_pos), static_cast<float>(ran_y)});
  }
  start_routine(pickup_fly(c, slot));
}

// Pickups are numbered from 1 here and slots from 0: n = 1 flies slot 0. A number outside the pool
// ends at the range test in pickup_fly. The three methods below work the same way.
engine::routine gold_get_script::gold_fly(int n) {
  return pickup_fly(currency::gold, n - 1);
}

engine::routine gold_get_script::iron_fly(int n) {
  return pickup_fly(currency::iron, n - 1);
}

engine::routine gold_get_script::gem_fly(int n) {
  return pickup_fly(currency::gem, n - 1);
}

engine::routine gold_get_script::key_fly(int n) {
  return pickup_fly(currency::key, n - 1);
}

// Carries one shown pickup through its hover, then lets the joint pull it up and polls its height
// every 0.015 s. However the loop ends, the pickup is hidden and credited once.
engine::routine gold_get_script::pickup_fly(currency c, int slot) {
  pickup_pool& pool = pool_of(c);
  if (slot < 0 || slot >= static_cast<int>(pool.slots.size())) {
    co_return;
  }
  // A copy, so the routine holds no reference into the slot list across its waits.
  const pickup_slot pickup = pool.slots[slot];
  // The hover in force at the spawn; a later change does not touch a wait already begun.
  co_await gold_delay_time;
  if (pickup.body != nullptr) {
    // Gold pickups 1 to 4 fly weightless.
    pickup.body->set_gravity_scale(c == currency::gold && slot < 4 ? 0.0f : 100.0f);
  }
  if (pickup.joint != nullptr) {
    pickup.joint->set_enabled(true);
  }
  // Taken after the hover, so longest_flight limits the pull alone.
  const double flight_start = runtime().time().time();
  while (true) {
    // Read anew on each round, so the flight follows a counter that moves. Without a counter the
    // pickup lands once it is above height 0.
    const engine::vec3 target =
        pool.counter != nullptr ? pool.counter->transform().position() : engine::vec3{0, 0, 0};
    // Height alone decides the landing; the sideways position is not tested.
    if (pickup.object->transform().position().y > target.y) {
      break;
    }
    // Ends a flight that never gets high enough, so that the pickup is still credited and does not
    // stay in the air for good.
    if (runtime().time().time() - flight_start >= longest_flight) {
      engine::logger::warning("pickup " + std::string(pickup.object->name()) +
                              " did not reach its counter, credited");
      break;
    }
    if (pickup.joint != nullptr) {
      pickup.joint->set_target({target.x, flight_target_y});
    }
    co_await wait_0015;
  }
  pickup.object->set_active(false);
  if (pickup.joint != nullptr) {
    pickup.joint->set_enabled(false);
  }
  // Started as its own routine, so the flight can end while the counter is still pulsing.
  start_routine(gain_of(c));
}

void gold_get_script::drop_times(currency c, int count) {
  for (int i = 0; i < count; ++i) {
    spawn(c);
  }
}

// ---- Drop rolls

void gold_get_script::item_drop() {
  // Puts the hover back to one second, since boss launches leave their own random value behind.
  gold_delay_time = engine::wait_seconds{1};
  // A now_monster_num of 1 is an ordinary monster; any other number, or no monster script, goes to
  // the boss drops.
  if (monster_monster_script != nullptr && monster_monster_script->now_monster_num == 1) {
    ran_drop = runtime().random().range(0, 100);
    normal_drop(ran_drop);
    return;
  }
  boss_choice();
}

// The branches add extras to the gold that always follows. Each one tests only the upper end of
// its band, so their order must stay ascending; 41 to 49 and 71 to 89 add nothing. With r = 5 at
// stage 650, one iron and one gold come from the band, one gold from the common drop and two from
// the stage: one iron and four gold.
void gold_get_script::normal_drop(int r) {
  if (r == 0) {
    gold_drop();
    gold_drop();
    start_routine(iron_drop_delay());
  } else if (r == 1) {
    gold_drop();
    start_routine(iron_drop_delay());
  } else if (r <= 9) {
    iron_drop();
    gold_drop();
  } else if (r <= 20) {
    iron_drop();
    gold_drop();
    start_routine(iron_drop_delay());
  } else if (r <= 40) {
    start_routine(iron_drop_delay());
  } else if (r <= 49) {
  } else if (r <= 70) {
    start_routine(gold_drop_delay());
  } else if (r <= 89) {
  } else {
    start_routine(gold_drop_delay_2());
  }
  gold_drop();
  const int stage = state_.stage_num;
  // Stages 501 to 600 add one gold, 601 to 800 two, and those beyond 800 three.
  if (stage > 800) {
    drop_times(currency::gold, 3);
  } else if (stage > 600) {
    drop_times(currency::gold, 2);
  } else if (stage > 500) {
    gold_drop();
  }
  // Without a monster script the face counts as -1, which cannot match, so the mimic's extra loot
  // is left out.
  if ((monster_monster_script != nullptr ? monster_monster_script->monster_face_num : -1) == 13) {
    start_routine(mimic_drop_delay());
  }
}

// Has the band limits of normal_drop but its own contents: r = 0 gives a gem, and there is no
// extra for high stages or for the mimic.
void gold_get_script::dungeon_drop() {
  gold_delay_time = engine::wait_seconds{1};
  const int r = runtime().random().range(0, 100);
  ran_drop = r;
  if (r == 0) {
    gem_drop();
  } else if (r == 1) {
    gold_drop();
    gold_drop();
  } else if (r <= 9) {
    gold_drop();
    start_routine(iron_drop_delay());
  } else if (r <= 20) {
    gold_drop();
    start_routine(iron_drop_delay());
    iron_drop();
    gold_drop();
  } else if (r <= 40) {
    iron_drop();
    gold_drop();
  } else if (r <= 49) {
  } else if (r <= 70) {
    start_routine(gold_drop_delay());
  } else if (r <= 89) {
  } else {
    start_routine(gold_drop_delay_2());
  }
  gold_drop();
}

engine::routine gold_get_script::iron_drop_delay() {
  co_await wait_01;
  iron_drop();
}

// Gives nothing up to stage 100, one gold from 101 and two from 201.
engine::routine gold_get_script::gold_drop_delay() {
  co_await wait_01;
  if (state_.stage_num >= 101) {
    gold_drop();
  }
  if (state_.stage_num >= 201) {
    gold_drop();
  }
}

engine::routine gold_get_script::gold_drop_delay_2() {
  gold_drop();
  co_await wait_01;
  if (state_.stage_num >= 101) {
    gold_drop();
  }
  if (state_.stage_num >= 201) {
    gold_drop();
  }
  const int stage = state_.stage_num;
  // Together with the gold above, stage 50 gives 1 + 0 + 1 = 2, stage 350 gives 1 + 2 + 2 = 5 and
  // stage 450 gives 1 + 2 + 3 = 6.
  const int bursts = stage >= 401 ? 3 : (stage >= 301 ? 2 : 1);
  for (int i = 0; i < bursts; ++i) {
    co_await wait_01;
    gold_drop();
  }
}

// Up to stage 100 this comes to five gold and two iron. From 101, 201, 301 and 401 on, each limit
// passed adds one of both, so stage 450 gives nine gold and six iron. The gem depends on
// dungeon_start_normal_bool alone.
engine::routine gold_get_script::mimic_drop_delay() {
  if (state_.player.dungeon_start_normal_bool) {
    gem_drop();
  }
  gold_drop();
  gold_drop();
  iron_drop();
  co_await wait_01;
  gold_drop();
  gold_drop();
  iron_drop();
  co_await wait_01;
  if (state_.stage_num >= 101) {
    gold_drop();
    iron_drop();
  }
  if (state_.stage_num >= 201) {
    gold_drop();
    iron_drop();
  }
  if (state_.stage_num >= 301) {
    co_await wait_01;
    gold_drop();
    iron_drop();
  }
  if (state_.stage_num >= 401) {
    co_await wait_01;
    gold_drop();
    iron_drop();
  }
  gold_drop();
}

// Picks the drop routine of a boss. Stages with a fixed prize use a routine that always ends in a
// gold chest, until the prize has been taken or the story has reached that stage; after that the
// ordinary boss_drop with its chest roll applies.
void gold_get_script::boss_choice() {
  const int stage = state_.stage_num;
  if (stage == 250 || stage == 350 || stage == 400 || stage == 500) {
    // At stage 250 a story count of 249 still brings the fixed prize, while 250 brings the
    // ordinary drop. gold_chest_prize makes the same test and must stay in step.
    start_routine(state_.event_ok_count < stage ? boss_king_drop() : boss_drop());
  } else if (stage == 600 && state_.friend_1_up_bool == 0) {
    start_routine(friend_aromr_drop(1));
  } else if (stage == 700 && state_.friend_2_up_bool == 0) {
    start_routine(friend_aromr_drop(2));
  } else if (stage == 800) {
    // The collection is read back from the store before the test. The letter t stands for the
    // armor that friend_armor_get(3) adds, so it is offered until owned.
    state_.armor_save_string = store_reader(runtime().store())
                                   .read_collection(stored_keys::armor_save_string, armor_script::alphabet);
    if (state_.armor_save_string.find('t') == std::string::npos) {
      start_routine(friend_aromr_drop(3));
    } else {
      start_routine(boss_drop());
    }
  } else if (stage == 1000 && state_.pet_4_level == 0) {
    start_routine(boss_king_drop());
  } else {
    start_routine(boss_drop());
  }
}

void gold_get_script::boss_drop_test() {
  start_routine(boss_drop());
}

// Drops a fixed opening, one of three random mixes and a stage extra, then rolls for a chest. The
// roll can end the routine without one.
engine::routine gold_get_script::boss_drop() {
  ran_get_basic = runtime().random().range(0, 3);
  co_await get_num_ani_delay_time;
  gem_drop();
  key_drop();
  iron_drop();
  co_await get_num_ani_delay_time;
  for (int i = 0; i < 3; ++i) {
    iron_drop();
    gold_drop();
    co_await get_num_ani_delay_time;
  }
  // The mixes are: for 0, one key, two iron and three gold; for 1, two keys, three iron and two
  // gold; otherwise one gem, one key, two iron and four gold.
  if (ran_get_basic == 0) {
    key_drop();
    gold_drop();
    co_await get_num_ani_delay_time;
    iron_drop();
    gold_drop();
    co_await get_num_ani_delay_time;
    iron_drop();
    gold_drop();
    co_await get_num_ani_delay_time;
  } else if (ran_get_basic == 1) {
    key_drop();
    key_drop();
    co_await get_num_ani_delay_time;
    iron_drop();
    gold_drop();
    co_await get_num_ani_delay_time;
    iron_drop();
    iron_drop();
    gold_drop();
    co_await get_num_ani_delay_time;
  } else {
    gem_drop();
    key_drop();
    co_await get_num_ani_delay_time;
    iron_drop();
    gold_drop();
    gold_drop();
    co_await get_num_ani_delay_time;
    iron_drop();
    gold_drop();
    gold_drop();
    co_await get_num_ani_delay_time;
  }
  drop_times(currency::gold, 3);
  co_await get_num_ani_delay_time;

  const int stage = state_.stage_num;
  // The highest band reached applies alone, not added to the lower ones: stage 350 gives one key,
  // two iron and one gold.
  if (stage >= 401) {
    key_drop();
    drop_times(currency::iron, 3);
    gold_drop();
  } else if (stage >= 301) {
    key_drop();
    drop_times(currency::iron, 2);
    gold_drop();
  } else if (stage >= 201) {
    key_drop();
    drop_times(currency::iron, 2);
  } else if (stage >= 101) {
    key_drop();
    iron_drop();
  } else {
    iron_drop();
  }
  drop_times(currency::gold, 3);

  // The chest roll: the more weapons owned, the rarer a weapon chest.
  if (sword_manager_sword_script != nullptr) {
    // Brings the shared sword count up to date before it is read below; without the script the
    // last known count is used.
    sword_manager_sword_script->get_sword_total_count();
  }
  const int owned = sword_script::sword_get_total_int;
  engine::logger::info("sword_get_total_int = " + std::to_string(owned));
  bool weapon_chest = false;
  bool gold_chest = false;
  // The first boss of a new game gives a weapon chest without a roll. sword_get_void and
  // treasure_chest_open_sword_get repeat this test, so that the chest also holds a sword.
  if (stage == 1 && state_.event_ok_count == 0) {
    weapon_chest = true;
  } else {
    const int m = loot_rolls::chest_choices(owned);
    ran_treasure_chest_show = runtime().random().range(0, m);
    engine::logger::info("ran_treasure_chest_show = " + std::to_string(ran_treasure_chest_show));
    // The wait without a chest; it is raised to 4 below when one is thrown.
    state_.player.drop_wait_time = 2.0f;
    if (ran_treasure_chest_show == 0) {
      weapon_chest = true;
    } else {
      gold_ran_lucky = loot_rolls::luck_level(state_.stat_lucky);
      engine::logger::info("gold_ran_lucky = " + std::to_string(gold_ran_lucky));
      // Each level of luck takes one value out of the draw, so 0 comes up more often: at luck 3,
      // seven values are left. luck_level has to stay below 10 for a value to remain.
      gold_box_random = runtime().random().range(0, 10 - gold_ran_lucky);
      gold_chest = gold_box_random == 0;
    }
  }
  if (!weapon_chest && !gold_chest) {
    co_return;
  }
  state_.player.drop_wait_time = 4.0f;
  co_await engine::wait_seconds{0.3};
  if (weapon_chest) {
    treasure_chest_show();
  } else {
    treasure_chest_gold_show();
  }
}

// Gives five gems, two keys, six iron and fourteen gold in short bursts. It ends in a gold chest
// without a roll, because gold_chest_prize hands out the fixed item of the stage.
engine::routine gold_get_script::boss_king_drop() {
  co_await get_num_ani_delay_time;
  gem_drop();
  key_drop();
  iron_drop();
  co_await get_num_ani_delay_time;
  drop_times(currency::gold, 2);
  co_await get_num_ani_delay_time;
  drop_times(currency::gold, 2);
  co_await get_num_ani_delay_time;
  iron_drop();
  gold_drop();
  co_await get_num_ani_delay_time;
  drop_times(currency::gem, 3);
  co_await get_num_ani_delay_time;
  drop_times(currency::gold, 3);
  co_await get_num_ani_delay_time;
  drop_times(currency::iron, 3);
  co_await get_num_ani_delay_time;
  drop_times(currency::gold, 3);
  co_await get_num_ani_delay_time;
  gem_drop();
  key_drop();
  iron_drop();
  drop_times(currency::gold, 3);
  state_.player.drop_wait_time = 4.0f;
  co_await engine::wait_seconds{0.3};
  treasure_chest_gold_show();
}

// ---- The boss chest

void gold_get_script::chest_picture(int n) {
  const sprite_script* holder = treasure_chest_sprite_script;
  if (holder == nullptr || n < 0 || n >= static_cast<int>(holder->sprite_img.size())) {
    engine::logger::error("treasure chest: no picture " + std::to_string(n));
    return;
  }
  if (treasure_chest_renderer != nullptr) {
    treasure_chest_renderer->set_sprite(holder->sprite_img[n]);
  }
}

void gold_get_script::chest_alpha(float alpha) {
  if (treasure_chest_renderer != nullptr) {
    engine::color c = treasure_chest_renderer->color();
    c.a = alpha;
    treasure_chest_renderer->set_color(c);
  }
}

// Thrown up beside the hero; it falls back onto the ground laid under it.
void gold_get_script::chest_throw(int picture) {
  if (treasure_chest_renderer != nullptr) {
    // The last chest was faded out to alpha 0, so the colour has to be restored before the next
    // one can be seen.
    treasure_chest_renderer->set_color({1, 1, 1, 1});
  }
  chest_picture(picture);
  if (treasure_chest_obj == nullptr) {
    return;
  }
  const engine::vec3 hero = hero_position();
  engine::transform& t = treasure_chest_obj->transform();
  t.set_position({hero.x + 230.0f, hero.y + 150.0f, t.position().z});
  if (treasure_chest_ground != nullptr) {
    engine::transform& ground = treasure_chest_ground->transform();
    ground.set_position({hero.x + 230.0f, hero.y - 50.0f, ground.position().z});
  }
  if (treasure_chest_body != nullptr) {
    // Opening a chest makes its body static, so it must be made dynamic again for the throw to
    // move it.
    treasure_chest_body->set_type(body_type::dynamic_body);
    treasure_chest_body->set_gravity_scale(300.0f);
    treasure_chest_body->set_velocity({0.0f, 800.0f});
  }
}

void gold_get_script::treasure_chest_show() {
  // 1 marks the weapon chest and 0 the gold one. treasure_chest_open reads the value about two
  // seconds later to pick the contents, so it has to hold until then.
  treasure_chest_gold_chk = 1;
  chest_throw(0);
  start_routine(treasure_chest_open());
}

void gold_get_script::treasure_chest_gold_show() {
  treasure_chest_gold_chk = 0;
  chest_throw(2);
  start_routine(treasure_chest_open());
}

// Lets the chest fall, strikes it twice and opens it after 1.9 s, then leaves it open for two more
// seconds before the fade.
engine::routine gold_get_script::treasure_chest_open() {
  // Tested before the chest opens, since the prize itself sets pet_4_level and would make the
  // condition false.
  if (state_.stage_num == 1000 && state_.pet_4_level == 0 && pet_sin_obj != nullptr) {
    const engine::vec3 hero = hero_position();
    pet_sin_obj->set_active(true);
    pet_sin_obj->transform().set_position({hero.x + 230.0f, hero.y + 250.0f, hero.z});
  }
  co_await engine::wait_seconds{1.4};
  if (effect_manager_effect_script != nullptr) {
    effect_manager_effect_script->FX_hit();
  }
  co_await engine::wait_seconds{0.5};
  if (effect_manager_effect_script != nullptr) {
    effect_manager_effect_script->FX_hit();
  }
  if (treasure_chest_gold_chk == 1) {
    chest_picture(1);
    start_routine(chest_drop_1_corou());
    if (treasure_chest_body != nullptr) {
      // Holds the opened chest where it landed.
      treasure_chest_body->set_type(body_type::static_body);
    }
    sword_get_void();
  } else {
    chest_picture(3);
    start_routine(chest_drop_2_corou());
    if (treasure_chest_body != nullptr) {
      treasure_chest_body->set_type(body_type::static_body);
    }
    gold_chest_prize();
  }
  co_await engine::wait_seconds{2};
  start_routine(treasure_chest_hide());
}

// Gives the fixed prize of a story stage if it is still due, each with a return so that no random
// prize comes on top. Other chests draw one of fifteen values, and those from 6 on add nothing to
// the loot that chest_drop_2_corou throws out.
void gold_get_script::gold_chest_prize() {
  const int stage = state_.stage_num;
  const int story = state_.event_ok_count;
  if (stage == 250 && story <= 249) {
    mammon_item_get();
    start_routine(get_fx_armor_corou());
    return;
  }
  if (stage == 350 && story <= 349) {
    lilith_item_get();
    start_routine(get_fx_armor_corou());
    return;
  }
  if (stage == 400 && story <= 399) {
    armor_g_get();
    start_routine(get_fx_armor_corou());
    return;
  }
  if (stage == 500 && story <= 499) {
    king_sword_get();
    start_routine(get_fx_armor_corou());
    return;
  }
  // friend_armor_num was set by friend_aromr_drop before the chest was thrown, and it tells which
  // armor this chest was meant for.
  if ((stage == 600 && friend_armor_num == 1) || (stage == 700 && friend_armor_num == 2)) {
    friend_armor_get(friend_armor_num);
    start_routine(get_fx_friend_armor_corou());
    return;
  }
  if (stage == 800 && friend_armor_num == 3) {
    friend_armor_get(3);
    start_routine(get_fx_armor_corou());
    return;
  }
  if (stage == 1000 && state_.pet_4_level == 0) {
    pet_sin_get();
    start_routine(get_fx_armor_corou());
    return;
  }
  // 0 is an armor, 1 and 2 a summon, 3 a sword, and 4 and 5 a sword from story count 500 on. The
  // first three need a story count of 19, and a sword still has to pass the roll in
  // sword_get_void.
  const int d = runtime().random().range(0, 15);
  if (d == 0) {
    const armor_script* armor = armor_manager_armor_script;
    // With all twelve armors h to s owned, or without the armor script, this draw gives nothing.
    const bool missing = armor != nullptr &&
                         (!armor->armor_h_get_bool || !armor->armor_i_get_bool || !armor->armor_j_get_bool ||
                          !armor->armor_k_get_bool || !armor->armor_l_get_bool || !armor->armor_m_get_bool ||
                          !armor->armor_n_get_bool || !armor->armor_o_get_bool || !armor->armor_p_get_bool ||
                          !armor->armor_q_get_bool || !armor->armor_r_get_bool || !armor->armor_s_get_bool);
    if (story >= 19 && missing) {
      treasure_chest_open_armor_get();
    }
  } else if (d == 1 || d == 2) {
    if (story >= 19) {
      treasure_chest_open_summon_get();
    }
  } else if (d == 3) {
    if (story >= 19) {
      sword_get_void();
    }
  } else if (d == 4 || d == 5) {
    if (story >= 500) {
      sword_get_void();
    }
  }
}

// Three bursts come to nine gold and three iron, starting 0.1 s after the chest opens.
engine::routine gold_get_script::chest_drop_1_corou() {
  gem_drop_sound = false;
  co_await wait_01;
  co_await wait_01;
  for (int burst = 0; burst < 3; ++burst) {
    if (burst > 0) {
      co_await wait_01;
    }
    gold_drop();
    iron_drop();
    gold_drop();
    gold_drop();
  }
  gem_drop_sound = true;
}

engine::routine gold_get_script::chest_drop_2_corou() {
  // One gem sound is played by hand and the flag then silences the three gems of the bursts. It
  // must be set again at the end, or later single gems would stay silent too.
  if (sound != nullptr) {
    sound->gem_drop_play();
  }
  gem_drop_sound = false;
  for (int burst = 0; burst < 3; ++burst) {
    if (burst > 0) {
      co_await wait_01;
    }
    gem_drop();
    gold_drop();
    gold_drop();
    iron_drop();
    gold_drop();
  }
  gem_drop_sound = true;
}

engine::routine gold_get_script::treasure_chest_hide() {
  // Ten steps from 1.0 down to 0.1 take about a third of a second. Counting in whole tenths keeps
  // rounding errors from adding up in the alpha.
  for (int tenths = 10; tenths >= 1; --tenths) {
    chest_alpha(static_cast<float>(tenths) / 10.0f);
    co_await engine::wait_seconds{0.033};
  }
  chest_alpha(0.0f);
}

void gold_get_script::treasure_event() {
  start_routine(treasure_chest_show_event());
}

// Shows a gold chest for a scene: it is thrown, held still and faded, but not opened, and it gives
// no prize.
engine::routine gold_get_script::treasure_chest_show_event() {
  chest_throw(2);
  co_await engine::wait_seconds{1.5};
  if (treasure_chest_body != nullptr) {
    treasure_chest_body->set_type(body_type::static_body);
  }
  co_await engine::wait_seconds{3};
  for (int tenths = 9; tenths >= 1; --tenths) {
    chest_alpha(static_cast<float>(tenths) / 10.0f);
    co_await wait_0015;
    co_await wait_0015;
  }
  chest_alpha(0.0f);
}

void gold_get_script::treasure_chest_open_gold_icon_get() {
  start_routine(treasure_chest_open_gold_icon_get_corou());
  armor_box.show_sprite(16);
  // The chest's sum is credited here at once; the pickups that adven_drop_corou throws out
  // afterwards add their own amounts.
  const std::int64_t g = currency_gain::dungeon_gold(state_.stage_num, state_.gold_bonus);
  adven_gold_get = g;
  state_.gold_total += engine::decimal(g);
  if (game_manager_game_manager != nullptr) {
    game_manager_game_manager->number_string_convert(engine::decimal(g));
    // Read right after the conversion, because each counter update writes its own text into
    // number_string.
    armor_box.set_text(state_.number_string);
    game_manager_game_manager->get_total_set();
  } else {
    armor_box.set_text(number_text::short_text(engine::decimal(g)));
  }
}

// ---- Item rewards

void gold_get_script::home_mark() {
  if (player_spine_player_act != nullptr) {
    player_spine_player_act->new_battle_home_show();
  }
}

// Runs a reward box through its phases: one second rising, 2.5 s standing and one second flying
// out, 4.5 s in all. The box is held by reference across the waits, so it must outlive the
// routine; the callers pass members.
engine::routine gold_get_script::reward_flight(reward_box& box) {
  if (box.object != nullptr) {
    engine::transform& t = box.object->transform();
    t.set_local_position({70.0f, 170.0f, t.local_position().z});
  }
  box.fly_and_out_step_int = reward_box::rising;
  co_await engine::wait_seconds{1};
  if (effect_manager_effect_script != nullptr) {
    effect_manager_effect_script->FX_item_get_play();
  }
  if (sound != nullptr) {
    sound->item_get_play();
  }
  co_await engine::wait_seconds{2.5};
  box.fly_and_out_step_int = reward_box::flying_out;
  co_await engine::wait_seconds{1};
  box.fly_and_out_step_int = reward_box::parked;
}

engine::routine gold_get_script::get_fx_corou() {
  home_mark();
  co_await reward_flight(weapon_box);
}

engine::routine gold_get_script::get_fx_armor_corou() {
  // Stage 1000, whose fixed prize is the pet, sets no armor mark and no home mark.
  if (state_.stage_num != 1000) {
    new_home_armor_bool = true;
    home_mark();
  }
  co_await reward_flight(armor_box);
}

// Sets the armor mark but, unlike get_fx_armor_corou, leaves out home_mark.
engine::routine gold_get_script::get_fx_friend_armor_corou() {
  new_home_armor_bool = true;
  co_await reward_flight(armor_box);
}

engine::routine gold_get_script::get_fx_summon_corou() {
  new_home_summon_bool = true;
  home_mark();
  co_await reward_flight(summon_box);
}

engine::routine gold_get_script::treasure_chest_open_gold_icon_get_corou() {
  co_await reward_flight(armor_box);
}

// Rolls for a sword with odds that depend on how many are owned; a count above 70 ends it before
// the roll. For the first boss the result is overwritten with 0, so its chest does not come up
// empty.
void gold_get_script::sword_get_void() {
  const int owned = sword_script::sword_get_total_int;
  if (owned > 70) {
    return;
  }
  get_sword_ran = runtime().random().range(0, loot_rolls::sword_prize_choices(owned));
  if (state_.stage_num == 1 && state_.event_ok_count == 0) {
    get_sword_ran = 0;
  }
  if (get_sword_ran == 0) {
    treasure_chest_open_sword_get();
  }
}

// Gives the lowest-numbered sword that is still open and whose recipe_gate the stage has reached.
// Level 0 means not found yet and -1 found here. Number 62 is left out. If no sword qualifies,
// new_sword_get_num stays 0 and no box is shown.
void gold_get_script::treasure_chest_open_sword_get() {
  blacksmith_script::new_sword_get_num = 0;
  const int stage = state_.stage_num;
  const bool first_boss = stage == 1 && state_.event_ok_count == 0;
  int taken = 0;
  for (int n = 1; n <= 71; ++n) {
    if (n == 62) {
      continue;
    }
    const int level = state_.sword_level[n];
    // For the first boss, sword 1 also counts as open at -1, so meeting that boss again before the
    // story moves on shows the same sword.
    const bool open = level == 0 || (first_boss && n == 1 && level == -1);
    if (open && stage >= loot_rolls::recipe_gate(n)) {
      taken = n;
      break;
    }
  }
  if (taken != 0) {
    state_.sword_level[taken] = -1;
    // The level is written to the store as well as to memory, so the find does not depend on a
    // later save.
    runtime().store().set_int(stored_keys::sword_level(taken), -1);
    blacksmith_script::new_sword_get_num = taken;
    blacksmith_script::new_sword_get_bool = true;
    show(new_blacksmith_obj, true);
  }
  engine::logger::info("new_sword_get_num = " + std::to_string(taken));
  if (taken == 0) {
    return;
  }
  weapon_box.show_sprite(taken);
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->sword_make_name_chk(taken);
    weapon_box.set_text(text_manager_text_script->sword_make_name_string);
  }
  start_routine(get_fx_corou());
}

namespace {

// The boss face that gives each summon 0 to 13, by summon number.
constexpr int summon_faces[] = {36, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44};

}  // namespace

void gold_get_script::treasure_chest_open_summon_get() {
  // An earlier level-up may have left the badge on, and a first find must not show it.
  show(summon_lv_up_obj, false);
  int s = -1;
  for (int n = 0; n < game_state::summon_kinds; ++n) {
    // The face of the monster now fought picks the summon: face 36 gives summon 0 and face 31
    // summon 1. Without a match s stays -1 and nothing is given. summon_faces needs an entry for
    // each of the summon_kinds.
    if (summon_faces[n] ==
        (monster_monster_script != nullptr ? monster_monster_script->monster_face_num : -1)) {
      s = n;
    }
  }
  if (s < 0) {
    return;
  }
  // A reference into game_state, so the increase below changes the real level. Level 10 is the
  // highest.
  int& level = *state_.summon_levels()[s];
  if (level >= 10) {
    return;
  }
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->set_text_summon_name(s);
    summon_box.set_text(text_manager_text_script->summon_string +
                        text_manager_text_script->summon_name_string);
  }
  level += 1;
  summon_box.show_sprite(s);
  summon_script::get_summon_num = s;
  engine::settings_store& store = runtime().store();
  if (level == 1) {
    // The letter is added on the step from 0 to 1 and not at later levels, so it enters the
    // collection once: summon 2 adds 'c'.
    state_.summon_save_string += static_cast<char>('a' + s);
    store.set_string(stored_keys::summon_save_string, state_.summon_save_string);
    if (summon_manager_summon_script != nullptr) {
      summon_manager_summon_script->summon_get_set();
    }
  } else {
    show(summon_lv_up_obj, true);
    if (summon_manager_summon_script != nullptr) {
      summon_manager_summon_script->summon_get_set();
      summon_manager_summon_script->summon_now_set();
    }
  }
  start_routine(get_fx_summon_corou());
  store.set_int(stored_keys::summon_levels[s], level);
}

// Draws evenly among the armors h to s not yet owned. With h, k and s missing the string is "hks",
// and a draw of 1 gives k. If none is missing, the method ends without a box.
void gold_get_script::treasure_chest_open_armor_get() {
  armor_dice_string.clear();
  const armor_script* armor = armor_manager_armor_script;
  if (armor == nullptr) {
    return;
  }
  // The order must follow the letters, because the loop turns the index into a letter: index 0 is
  // h and index 11 is s.
  const bool owned[] = {armor->armor_h_get_bool, armor->armor_i_get_bool, armor->armor_j_get_bool,
                        armor->armor_k_get_bool, armor->armor_l_get_bool, armor->armor_m_get_bool,
                        armor->armor_n_get_bool, armor->armor_o_get_bool, armor->armor_p_get_bool,
                        armor->armor_q_get_bool, armor->armor_r_get_bool, armor->armor_s_get_bool};
  for (int i = 0; i < 12; ++i) {
    if (!owned[i]) {
      armor_dice_string += static_cast<char>('h' + i);
    }
  }
  if (armor_dice_string.empty()) {
    return;
  }
  armor_dice_int = runtime().random().range(0, static_cast<int>(armor_dice_string.size()));
  armor_dice_final = armor_dice_string.substr(static_cast<std::size_t>(armor_dice_int), 1);
  engine::logger::info("armor_dice_string.Length = " + std::to_string(armor_dice_string.size()) +
                       ", armor_dice_final = " + armor_dice_final);
  armor_letter_get(armor_dice_final[0]);
  start_routine(get_fx_armor_corou());
}

// One armor h to s: its number is 8 to 19; its picture 0 to 3 for h to k and 5 to 12 for l to s.
void gold_get_script::armor_letter_get(char letter) {
  if (letter < 'h' || letter > 's') {
    return;
  }
  const int number = 8 + (letter - 'h');
  // Picture 4, left out between k and l, is the one armor_g_get shows: k has number 11 and picture
  // 3, l number 12 and picture 5.
  const int picture = letter <= 'k' ? letter - 'h' : 5 + (letter - 'l');
  armor_box.show_sprite(picture);
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->set_text_armor_name(number);
    armor_box.set_text(text_manager_text_script->armor_name_string);
  }
  armor_script::get_armor_num = number;
  // Each letter stands in the collection at most once.
  if (state_.armor_save_string.find(letter) == std::string::npos) {
    state_.armor_save_string += letter;
  }
  runtime().store().set_string(stored_keys::armor_save_string, state_.armor_save_string);
  if (armor_manager_armor_script != nullptr) {
    // Called last, when the new letter stands both in memory and in the store.
    armor_manager_armor_script->armor_get_set();
  }
}

// Dresses the reward box and does no more. Like lilith_item_get, armor_g_get and king_sword_get,
// it records nothing itself about the item being owned.
void gold_get_script::mammon_item_get() {
  armor_box.show_sprite(13);
  armor_box.set_text(mammon_item_name != nullptr ? mammon_item_name->text() : std::string());
}

void gold_get_script::lilith_item_get() {
  armor_box.show_sprite(14);
  armor_box.set_text(lilith_item_name != nullptr ? lilith_item_name->text() : std::string());
}

void gold_get_script::armor_g_get() {
  armor_box.show_sprite(4);
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->set_text_armor_name(7);
    armor_box.set_text(text_manager_text_script->armor_name_string);
  }
}

void gold_get_script::king_sword_get() {
  armor_box.show_sprite(15);
  armor_box.set_text(localization::text_script::king_sword_name);
}

void gold_get_script::pet_sin_get() {
  armor_box.show_sprite(23);
  armor_box.set_text(localization::text_script::pet_sin_name);
  // Set in memory and in the store together. It also closes the stage 1000 branches of boss_choice
  // and gold_chest_prize, which ask for level 0.
  state_.pet_4_level = 1;
  runtime().store().set_int(stored_keys::pet_4_level, 1);
}

// Remembers which armor is due, because the chest opens in another routine that takes no argument.
// A number outside 1 to 3 leaves the remembered one as it was.
engine::routine gold_get_script::friend_aromr_drop(int num) {
  state_.player.drop_wait_time = 5.0f;
  if (num >= 1 && num <= 3) {
    friend_armor_num = num;
  }
  co_await engine::wait_seconds{1};
  treasure_chest_gold_show();
}

// Armors 1 and 2 are recorded as flags of their own, armor 3 as the letter t in the collection.
// Its number 20 continues the count of armor_letter_get, where s is 19.
void gold_get_script::friend_armor_get(int num) {
  start_routine(treasure_chest_open_gold_icon_get_corou());
  engine::settings_store& store = runtime().store();
  // Leaves the name in armor_name_string, which is read once after the branches.
  const auto armor_name = [this](int n) {
    if (text_manager_text_script != nullptr) {
      text_manager_text_script->set_text_armor_name(n);
    }
  };
  if (num == 1) {
    armor_box.show_sprite(20);
    armor_name(21);
    state_.friend_1_up_bool = 1;
    store.set_int(stored_keys::friend_1_up_bool, 1);
    start_routine(friend_aromr_reset());
  } else if (num == 2) {
    armor_box.show_sprite(21);
    armor_name(22);
    state_.friend_2_up_bool = 1;
    store.set_int(stored_keys::friend_2_up_bool, 1);
    start_routine(friend_aromr_reset());
  } else if (num == 3) {
    armor_box.show_sprite(22);
    armor_name(20);
    // The letter is added at most once, and storing it makes boss_choice treat stage 800 as an
    // ordinary boss from then on.
    if (state_.armor_save_string.find('t') == std::string::npos) {
      state_.armor_save_string += 't';
      store.set_string(stored_keys::armor_save_string, state_.armor_save_string);
    }
    armor_script::get_armor_num = 20;
    new_home_armor_bool = true;
    home_mark();
    if (armor_manager_armor_script != nullptr) {
      armor_manager_armor_script->armor_get_set();
    }
  }
  if (text_manager_text_script != nullptr) {
    armor_box.set_text(text_manager_text_script->armor_name_string);
  }
}

// Runs one second after friend_armor_get has set the flag, so the friend's looks are checked with
// the new armor already recorded.
engine::routine gold_get_script::friend_aromr_reset() {
  co_await engine::wait_seconds{1};
  if (player_spine_player_act != nullptr) {
    player_spine_player_act->friend_show_chk();
  }
  if (effect_manager_effect_script != nullptr) {
    effect_manager_effect_script->bg_white_on_big();
  }
  if (sound != nullptr) {
    sound->armor_use_play();
  }
}

void gold_get_script::summon_ent_first_get() {
  show(summon_lv_up_obj, false);
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->set_text_summon_name(0);
    summon_box.set_text(text_manager_text_script->summon_string +
                        text_manager_text_script->summon_name_string);
  }
  state_.summon_ent_lv += 1;
  summon_box.show_sprite(0);
  start_routine(get_fx_summon_corou());
}

// Summon 14 has no face in summon_faces, so the boss chests do not give it. This shows its box
// without changing a level.
void gold_get_script::summon_ares_get() {
  show(summon_lv_up_obj, false);
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->set_text_summon_name(14);
    summon_box.set_text(text_manager_text_script->summon_string +
                        text_manager_text_script->summon_name_string);
  }
  summon_box.show_sprite(14);
  start_routine(get_fx_summon_corou());
}

// ---- Story and dungeon-run rewards

void gold_get_script::gem_drop_event() {
  start_routine(gem_drop_event_corou(false));
}

void gold_get_script::gem_iron_drop_event() {
  start_routine(gem_drop_event_corou(true));
}

// Five bursts of three gems, 0.1 s apart; with iron, two pieces in the first and last burst, one between.
engine::routine gold_get_script::gem_drop_event_corou(bool with_iron) {
  if (sound != nullptr) {
    sound->gem_drop_play();
  }
  // The sound above stands for all fifteen gems, so their own sounds are off until the last burst.
  // With iron, the bursts add 2 + 1 + 1 + 1 + 2 = 7 pieces.
  gem_drop_sound = false;
  for (int burst = 0; burst < 5; ++burst) {
    if (burst > 0) {
      co_await wait_01;
    }
    drop_times(currency::gem, 3);
    if (with_iron) {
      drop_times(currency::iron, burst == 0 || burst == 4 ? 2 : 1);
    }
  }
  gem_drop_sound = true;
}

void gold_get_script::key_drop_event() {
  chest_picture(3);
  start_routine(key_drop_event_corou());
}

engine::routine gold_get_script::key_drop_event_corou() {
  if (sound != nullptr) {
    sound->gem_drop_play();
  }
  // This key and the four bursts make five keys and four gems. gem_drop_sound is left as it is, so
  // the gems can also play their own sounds.
  key_drop();
  for (int burst = 0; burst < 4; ++burst) {
    if (burst > 0) {
      co_await wait_01;
    }
    key_drop();
    gem_drop();
  }
}

void gold_get_script::adven_drop() {
  start_routine(adven_drop_corou());
}

// Plays the chest at the end of a dungeon run with its own timing: the gold sum is credited on
// opening, then 25 bursts follow, and last comes the roll for an artifact. It does not use
// treasure_chest_open, so no sword or random prize is drawn.
engine::routine gold_get_script::adven_drop_corou() {
  co_await engine::wait_seconds{0.3};
  chest_throw(2);
  co_await engine::wait_seconds{1.4};
  if (effect_manager_effect_script != nullptr) {
    effect_manager_effect_script->FX_hit();
  }
  co_await engine::wait_seconds{0.5};
  if (effect_manager_effect_script != nullptr) {
    effect_manager_effect_script->FX_hit();
  }
  chest_picture(3);
  treasure_chest_open_gold_icon_get();
  drop_times(currency::gold, 3);
  co_await adven_gold_delay_time;

  // Each burst is its first pickup (E gem, I iron, G gold) and then two gold.
  static constexpr std::string_view bursts = "EEIIGEEIIGGEIIGEEIIGEEIIG";
  // The letters give nine gems, ten iron and six gold, and the pairs fifty more gold. The bursts
  // take about 5 s, longer than the 4.5 s flight of the gold icon, so armor_box is free again when
  // an artifact is shown.
  for (std::size_t i = 0; i < bursts.size(); ++i) {
    const char first = bursts[i];
    spawn(first == 'E' ? currency::gem : first == 'I' ? currency::iron : currency::gold);
    drop_times(currency::gold, 2);
    if (i + 1 < bursts.size()) {
      co_await adven_gold_delay_time;
    }
  }

  adven_item_get_bool = false;
  adven_artifact_ran = runtime().random().range(0, 10);
  const int n = adven_artifact_ran + 1;
  // A draw of 0 to 2 means artifact 27, 28 or 29; higher draws give nothing, and neither does an
  // artifact already owned, as there is no second draw. The test of n comes first, so the level is
  // looked up for these three alone.
  if (n <= 3 && state_.artifact_level[26 + n] == 0) {
    adven_artifact_get(n);
    home_mark();
    // The newest artifact goes to the front of the string, as its digit 1 to 3.
    state_.treasure.treasure_save_string.insert(0, 1, static_cast<char>('0' + n));
    state_.artifact_level[26 + n] = 1;
    treasure_script::get_treasure_num = 26 + n;
    engine::settings_store& store = runtime().store();
    store.set_int(stored_keys::artifact_level(26 + n), 1);
    adven_item_get_bool = true;
    store.set_string(stored_keys::treasure_save_string, state_.treasure.treasure_save_string);
    show(new_treasure_icon, true);
    show(n == 1 ? new_artifact_27_icon : n == 2 ? new_artifact_28_icon : new_artifact_29_icon, true);
    // Gives the artifact's box time to rise and stand before the chest fades.
    co_await engine::wait_seconds{3};
  }
  co_await engine::wait_seconds{1};
  start_routine(treasure_chest_hide());
}

void gold_get_script::adven_artifact_1_get() {
  adven_artifact_get(1);
}

void gold_get_script::adven_artifact_2_get() {
  adven_artifact_get(2);
}

void gold_get_script::adven_artifact_3_get() {
  adven_artifact_get(3);
}

// Shows the artifact's name and picture, 17 to 19 for n = 1 to 3. Level, collection and icons are
// set by adven_drop_corou, so calling this alone gives the player nothing.
void gold_get_script::adven_artifact_get(int n) {
  start_routine(treasure_chest_open_gold_icon_get_corou());
  armor_box.show_sprite(16 + n);
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->treasure_name_string(26 + n);
  }
  armor_box.set_text(treasure_script::treasure_name_string);
}
