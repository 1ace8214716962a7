/*
 * Plays story and town scenes by running operations looked up by name. A name is sought first
 * among the walk rows, then in a fixed table of member functions. Walks share one coroutine that a
 * row's fields steer, while the other operations act at once or start a short routine of their
 * own. The routines move transforms and skeleton alphas in steps between waits, mostly measured
 * from the hero's place at that moment. start sets the waits, depths and speed they read and hands
 * the town its people, so it comes before any operation.
 */
#include "actors/npc_script.h"

#include <cmath>
#include <string>

#include "actors/walk_rows.h"
#include "core/game_state.h"
#include "effects/sound_script.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/skeleton_animation.h"

namespace {

// The operations that are no walk, by name.
struct named_operation {
  std::string_view name;
  void (npc_script::*run)();
};

// The count must match the entries. A larger one would leave entries with an empty name and a null
// function, and an empty name would then be found and called; a smaller one does not compile.
constexpr std::array<named_operation, 19> other_operations{{
    {"npc_all_hide", &npc_script::npc_all_hide},
    {"npc_set_void", &npc_script::npc_set_void},
    {"npc_people_hide", &npc_script::npc_people_hide},
    {"npc_blacksmith_ani_work", &npc_script::npc_blacksmith_ani_work},
    {"npc_blacksmith_overlab_show", &npc_script::npc_blacksmith_overlab_show},
    {"npc_blacksmith_overlab_hide", &npc_script::npc_blacksmith_overlab_hide},
    {"npc_blacksmith_ghost", &npc_script::npc_blacksmith_ghost},
    {"npc_friend_2_dir_right", &npc_script::npc_friend_2_dir_right},
    {"npc_friend_2_face", &npc_script::npc_friend_2_face},
    {"boss_king_2_idle", &npc_script::boss_king_2_idle},
    {"boss_king_2_hide", &npc_script::boss_king_2_hide},
    {"ares_hide_corou_start", &npc_script::ares_hide_corou_start},
    {"wolf_obj_hide", &npc_script::wolf_obj_hide},
    {"wolf_die", &npc_script::wolf_die},
    {"npc_king_boss_bounce", &npc_script::npc_king_boss_bounce},
    {"king_boss_overlab", &npc_script::king_boss_overlab},
    {"king_boss_view", &npc_script::king_boss_view},
    {"npc_boss_king_die", &npc_script::npc_boss_king_die},
    {"npc_boss_king_hide", &npc_script::npc_boss_king_hide},
}};

// Exact match by linear search. The result points into the constant table, so it stays valid for
// the whole run.
const named_operation* other_operation(std::string_view name) {
  for (const named_operation& op : other_operations) {
    if (op.name == name) {
      return &op;
    }
  }
  return nullptr;
}

using engine::linked::show;

// Accepts a null skeleton, so a fade over two characters still runs for the one that is present.
void set_alpha(engine::skeleton_animation* ani, float alpha) {
  if (ani != nullptr) {
    ani->set_alpha(alpha);
  }
}

// The sign of scale_x mirrors the figure sideways; the height takes the absolute value so the
// figure stays upright. For example, -165 gives a scale of (-165, 165, 1).
void set_scale_x(engine::game_object& obj, float scale_x) {
  obj.transform().set_local_scale({scale_x, std::fabs(scale_x), 1});
}

// The ten steps of a fade in tenths: tenth(3) is 0.3.
float tenth(int n) {
  return static_cast<float>(n) / 10.0f;
}

}  // namespace

// Uses the same two lookups as run_operation. It tells that the name is known, not that the walk's
// actor is in the scene.
bool npc_script::has_operation(std::string_view name) {
  return walk_rows::find(name) != nullptr || other_operation(name) != nullptr;
}

// True means that the name was known. The result of walk is not passed on, so a row whose actor is
// null logs an error and still gives true here.
bool npc_script::run_operation(std::string_view name) {
  if (walk_rows::find(name) != nullptr) {
    walk(name);
    return true;
  }
  if (const named_operation* op = other_operation(name)) {
    (this->*(op->run))();
    return true;
  }
  engine::logger::warning("npc_script: no operation " + std::string(name));
  return false;
}

// The views borrow their text from the tables rather than copying it. Walk rows come first, in the
// order the lookup prefers them.
std::vector<std::string_view> npc_script::operation_names() {
  std::vector<std::string_view> names;
  for (const walk_row& r : walk_rows::all()) {
    names.push_back(r.name);
  }
  for (const named_operation& op : other_operations) {
    names.push_back(op.name);
  }
  return names;
}

void npc_script::start() {
  // The slow beat of the ghost and wolf fades, ten steps a second; wait_ani_time below is the beat
  // of walks and the quicker fades, about thirty a second.
  wait_01 = engine::wait_seconds{0.1};
  wait_ani_time = engine::wait_seconds{0.033};
  npc_show_home_z_pos = town_life::home_depth;
  npc_show_battle_z_pos = -5.7f;
  npc_show_home_z_pos_npc = town_life::villager_depth;
  npc_hide_z_pos = town_life::hidden_depth;
  for (engine::game_object* obj :
       {npc_blacksmith_event_obj, npc_blacksmith_obj, npc_shop_obj, soldier_1_obj, soldier_3_obj}) {
    show(obj, false);
  }
  town_.at(town_life::blacksmith) = {npc_blacksmith_obj, npc_blacksmith_skeleton_ani};
  town_.at(town_life::cloth) = {npc_cloth_obj, npc_cloth_skeleton_ani};
  town_.at(town_life::soldier_1) = {soldier_1_obj, soldier_1_skeleton_ani};
  town_.at(town_life::soldier_3) = {soldier_3_obj, soldier_3_skeleton_ani};
  town_.at(town_life::shop) = {npc_shop_obj, npc_shop_skeleton_ani};
  // Relies on the villagers' enumerators following people_1 without a gap, in the order of
  // npc_people_obj, and on a skeleton entry for each object.
  for (std::size_t n = 0; n < npc_people_obj.size(); ++n) {
    town_.at(static_cast<town_life::person>(town_life::people_1 + n)) = {npc_people_obj[n],
                                                                         npc_people_skeleton_ani[n]};
  }
  // These two go in as bare objects, outside the pairs of object and skeleton above.
  town_.soldier_2_obj = soldier_2_obj;
  town_.dark_shop_obj = dark_shop_obj;
  town_.random = &runtime().random();
  // The town has its people and its random source by now, and the first positions are set before
  // its routine starts.
  town_.set_first_positions();
  start_routine(town_.npc_set());
  // Distance a walk covers in one step at step_factor 1: 6 units each 0.033 seconds, about 180
  // units a second.
  move_speed = 6;
}

void npc_script::fixed_update(float step) {
  town_.advance_timers(step);
}

// Gives null when the scene has not set the pointer, so callers must check. A new actor needs a
// case here and in skeleton_of, because walk pairs the two results.
engine::game_object* npc_script::object_of(actor who) const {
  switch (who) {
    case actor::story_blacksmith:
      return npc_blacksmith_event_obj;
    case actor::town_blacksmith:
      return npc_blacksmith_obj;
    case actor::cloth:
      return npc_cloth_obj;
    case actor::soldier_1:
      return soldier_1_obj;
    case actor::soldier_2:
      return soldier_2_obj;
    case actor::soldier_3:
      return soldier_3_obj;
    case actor::shop:
      return npc_shop_obj;
    case actor::friend_1:
    case actor::friend_2:
    case actor::friend_3:
    case actor::friend_4:
    case actor::friend_5:
      // The friends' enumerators must be consecutive: friend_4 gives index 3, the same slot
      // depth_by reads directly. The villagers below are indexed the same way.
      return npc_friend_obj[static_cast<std::size_t>(who) - static_cast<std::size_t>(actor::friend_1)];
    case actor::boss_king:
      return npc_boss_king_obj;
    case actor::people_1:
    case actor::people_2:
    case actor::people_3:
      return npc_people_obj[static_cast<std::size_t>(who) - static_cast<std::size_t>(actor::people_1)];
    case actor::people_treasure:
      return npc_people_treasure_obj;
    case actor::orc:
      return npc_orc_obj;
    case actor::lilith:
      return npc_lilith_obj;
    case actor::mammon:
      return npc_mammon_obj;
    case actor::ares:
      return npc_ares_obj;
    case actor::boss_king_2:
      return boss_king_2_obj;
    case actor::wolf:
      return npc_wolf_obj;
    case actor::ent:
      return npc_ent_obj;
    case actor::people_ares:
      return npc_people_ares_obj;
    case actor::pet_heal:
      return pet_heal_spine;
    case actor::pet_magic:
      return pet_magic_spine;
    case actor::dark_shop:
      return dark_shop_obj;
    case actor::boss_fire:
      return npc_boss_fire_obj;
  }
  return nullptr;
}

engine::skeleton_animation* npc_script::skeleton_of(actor who) const {
  switch (who) {
    case actor::story_blacksmith:
      return npc_blacksmith_event_skeleton_ani;
    case actor::town_blacksmith:
      return npc_blacksmith_skeleton_ani;
    case actor::cloth:
      return npc_cloth_skeleton_ani;
    case actor::soldier_1:
      return soldier_1_skeleton_ani;
    case actor::soldier_3:
      return soldier_3_skeleton_ani;
    case actor::shop:
      return npc_shop_skeleton_ani;
    case actor::friend_1:
    case actor::friend_2:
    case actor::friend_3:
    case actor::friend_4:
    case actor::friend_5:
      return npc_friend_skeleton_ani[static_cast<std::size_t>(who) -
                                     static_cast<std::size_t>(actor::friend_1)];
    case actor::boss_king:
      return npc_boss_king_skeleton_ani;
    case actor::people_1:
    case actor::people_2:
    case actor::people_3:
      return npc_people_skeleton_ani[static_cast<std::size_t>(who) -
                                     static_cast<std::size_t>(actor::people_1)];
    case actor::people_treasure:
      return npc_people_treasure_skeleton_ani;
    case actor::orc:
      return npc_orc_skeleton_ani;
    case actor::lilith:
      return npc_lilith_skeleton_ani;
    case actor::mammon:
      return npc_mammon_skeleton_ani;
    case actor::ares:
      return npc_ares_skeleton_ani;
    case actor::boss_king_2:
      return boss_king_2_skeleton_ani;
    case actor::wolf:
      return npc_wolf_skeleton_ani;
    case actor::ent:
      return npc_ent_skeleton_ani;
    case actor::people_ares:
      return npc_people_ares_skeleton_ani;
    case actor::dark_shop:
      return dark_shop_skeleton_ani;
    case actor::boss_fire:
      return npc_boss_fire_skeleton_ani;
    // These actors have an object but no skeleton here, so their walks move them without skin,
    // animation or fade.
    case actor::soldier_2:
    case actor::pet_heal:
    case actor::pet_magic:
      return nullptr;
  }
  return nullptr;
}

// World x. Without a player object the hero counts as standing at 0, and offsets are then measured
// from there.
float npc_script::hero_x() const {
  return player_obj != nullptr ? player_obj->transform().position().x : 0;
}

float npc_script::hero_depth() const {
  return player_obj != nullptr ? player_obj->transform().position().z : 0;
}

// A smaller z is nearer the viewer. With the hero at -5.7, in_front gives -5.71 and behind gives
// -5.69. The rule own yields 0, which is no real depth, so callers test for it first and keep the
// actor's z.
float npc_script::depth_by(depth_rule rule, float fixed_depth) const {
  // Slot 3 is actor::friend_4. A missing one counts as depth 0.
  const engine::game_object* aron = npc_friend_obj[3];
  const float aron_depth = aron != nullptr ? aron->transform().position().z : 0;
  switch (rule) {
    case depth_rule::battle:
      return npc_show_battle_z_pos;
    case depth_rule::in_front:
      return hero_depth() - 0.01f;
    case depth_rule::behind:
      return hero_depth() + 0.01f;
    case depth_rule::behind_friend_4:
      return aron_depth + 0.001f;
    case depth_rule::after_friend_4:
      return aron_depth + 0.01f;
    case depth_rule::fixed:
      return fixed_depth;
    case depth_rule::own:
      break;
  }
  return 0;
}

// Sets x and z in world space and keeps y, so the actor stays at its own height.
void npc_script::place_by_hero(engine::game_object& obj, float offset, float depth) {
  engine::vec3 at = obj.transform().position();
  at.x = hero_x() + offset;
  at.z = depth;
  obj.transform().set_position(at);
}

// Starts the walk and returns without waiting for it: true means started, not arrived. An unknown
// name or a missing actor logs an error and starts nothing.
bool npc_script::walk(std::string_view row_name) {
  const walk_row* row = walk_rows::find(row_name);
  if (row == nullptr) {
    engine::logger::error("npc_script: no walk " + std::string(row_name));
    return false;
  }
  engine::game_object* obj = object_of(row->who);
  if (obj == nullptr) {
    engine::logger::error("npc_script: " + row->name + " has no actor in the scene");
    return false;
  }
  // The routine holds references to the row and the object and a pointer to the skeleton across
  // its waits, so all three must outlive the walk.
  start_routine(walk_corou(*row, *obj, skeleton_of(row->who)));
  return true;
}

// Sets the actor up, steps it until it has passed its bound, then runs the row's end actions.
// Fields have a value for "leave as it is": an empty skin or animation, a negative alpha, a scale
// of 0, the depth rule own.
engine::routine npc_script::walk_corou(const walk_row& row, engine::game_object& obj,
                                       engine::skeleton_animation* ani) {
  engine::transform& at = obj.transform();
  if (!row.skin.empty() && ani != nullptr) {
    ani->set_skin(std::string(row.skin));
    ani->set_to_setup_pose();
  }
  if (row.show) {
    obj.set_active(true);
  }
  // Zero is a real value here, an actor that starts invisible, so a negative number marks "not
  // set".
  if (row.alpha >= 0) {
    set_alpha(ani, row.alpha);
  }
  // hero_offset places the actor in world space and settles its depth too. local_hero_offset
  // writes the hero's world x plus the offset into the local x alone. With any other start the
  // actor walks from where it stands.
  if (row.start == walk_start::hero_offset) {
    const float depth =
        row.start_depth == depth_rule::own ? at.position().z : depth_by(row.start_depth, row.fixed_depth);
    place_by_hero(obj, row.start_offset, depth);
  } else if (row.start == walk_start::local_hero_offset) {
    at.set_local_x(hero_x() + row.start_offset);
  }
  if (row.scale_x != 0) {
    set_scale_x(obj, row.scale_x);
  }
  if (!row.animation.empty() && ani != nullptr) {
    ani->set_animation(0, walk_rows::animation_at_stage(row.animation, state_.stage_num), true);
  }

  // The hero's x is read afresh at each check, so the bound follows a moving hero. With direction
  // 1, stop_offset -100 and the hero at 50, the bound is -50 and the walk ends at the first x
  // above it. The comparison is strict: standing exactly on the bound costs one more step.
  const auto arrived = [&] {
    const float x = at.position().x;
    const float bound = hero_x() + row.stop_offset;
    const bool past = row.direction < 0 ? x < bound : x > bound;
    // A fading walk ends when it is both past the bound and faint enough, so it can walk on beyond
    // the bound. Such a row needs an actor with a skeleton, since without one this is never true.
    if (row.alpha_below > 0) {
      return past && ani != nullptr && ani->alpha() < row.alpha_below;
    }
    return past;
  };
  // Checked before the first wait: an actor already past its bound takes no step and goes straight
  // to the end actions.
  while (!arrived()) {
    co_await wait_ani_time;
    // Read after the wait, so a move made by other code in the meantime is kept. With direction
    // -1, step_factor 0.5 and speed 6 the step is -3.
    engine::vec3 here = at.position();
    here.x += static_cast<float>(row.direction) * row.step_factor * move_speed;
    // Worked out again at each step, so the actor keeps its place in front of or behind a hero or
    // friend whose depth changes.
    if (row.depth != depth_rule::own) {
      here.z = depth_by(row.depth, row.fixed_depth);
    }
    at.set_position(here);
    if (row.alpha_fall > 0 && ani != nullptr) {
      ani->set_alpha(ani->alpha() - row.alpha_fall);
    }
  }
  // The actions run in row order with no wait between them, so a later one can override an earlier
  // one. Entries from end_count on are not used.
  for (std::size_t n = 0; n < row.end_count; ++n) {
    end_action_do(row.end[n], obj, ani);
  }
}

// What value and text mean depends on the kind. Kinds that need a skeleton do nothing without one.
void npc_script::end_action_do(const end_action& a, engine::game_object& obj,
                               engine::skeleton_animation* ani) {
  switch (a.kind) {
    case end_kind::animation:
      if (ani != nullptr) {
        ani->set_animation(0, walk_rows::animation_at_stage(a.text, state_.stage_num), true);
      }
      break;
    // Queued behind the current animation and looped. The text is used as it stands, without the
    // stage lookup that the animation kind makes.
    case end_kind::queue_animation:
      if (ani != nullptr) {
        ani->add_animation(0, a.text, true, 0);
      }
      break;
    // Here value holds a stage number: 20.0 skips the change at stage 20.
    case end_kind::animation_unless_stage:
      if (ani != nullptr && state_.stage_num != static_cast<int>(a.value)) {
        ani->set_animation(0, a.text, true);
      }
      break;
    case end_kind::scale_x:
      set_scale_x(obj, a.value);
      break;
    // Moves the actor to the hidden depth but leaves it active, unlike hide, which switches the
    // object off.
    case end_kind::hidden_depth: {
      engine::vec3 here = obj.transform().position();
      here.z = npc_hide_z_pos;
      obj.transform().set_position(here);
      break;
    }
    case end_kind::hide:
      obj.set_active(false);
      break;
    // Here value is an index into the party flags; one past the end is ignored.
    case end_kind::clear_party_flag: {
      const auto n = static_cast<std::size_t>(a.value);
      if (n < state_.friend_get_bool.size()) {
        state_.friend_get_bool[n] = 0;
      }
      break;
    }
    // Here value is the local x; y and z are reset to 0 relative to the parent.
    case end_kind::local_position:
      obj.transform().set_local_position({a.value, 0, 0});
      break;
    case end_kind::log_line:
      engine::logger::info(a.text);
      break;
    case end_kind::alpha:
      set_alpha(ani, a.value);
      break;
  }
}

// The town.

void npc_script::npc_all_hide() {
  for (engine::game_object* obj : {npc_blacksmith_event_obj, npc_blacksmith_obj, npc_cloth_obj, soldier_1_obj,
                                   soldier_2_obj, soldier_3_obj, npc_shop_obj, npc_people_obj[0],
                                   npc_people_obj[1], npc_people_obj[2], npc_orc_obj, dark_shop_obj}) {
    show(obj, false);
  }
  // The dark shop's object is hidden above, so the state must not go on calling it open.
  state_.home.dark_shop_open_bool = false;
}

// Starts the same town routine as start does, but does not set the first positions again.
void npc_script::npc_set_void() {
  start_routine(town_.npc_set());
}

void npc_script::npc_people_hide() {
  for (engine::game_object* obj : npc_people_obj) {
    show(obj, false);
  }
}

// Tradespeople.

void npc_script::npc_blacksmith_ani_work() {
  if (sound_script::sound_singleton != nullptr) {
    sound_script::sound_singleton->blacksmith_play();
  }
  if (npc_blacksmith_event_skeleton_ani != nullptr) {
    // The work animation plays once; the looping idle queued behind it keeps the smith from
    // stopping on its last pose.
    npc_blacksmith_event_skeleton_ani->set_animation(0, "blacksmith_work", false);
    npc_blacksmith_event_skeleton_ani->add_animation(0, "idle", true, 0);
  }
}

void npc_script::npc_blacksmith_overlab_show() {
  engine::game_object* smith = npc_blacksmith_event_obj;
  engine::skeleton_animation* ani = npc_blacksmith_event_skeleton_ani;
  // With either one missing nothing starts, so the boss king is not faded out either.
  if (smith == nullptr || ani == nullptr) {
    return;
  }
  smith->set_active(true);
  set_scale_x(*smith, -town_life::size);
  ani->set_skin("blacksmith_1");
  ani->set_to_setup_pose();
  place_by_hero(*smith, 250, npc_show_battle_z_pos);
  ani->set_animation(0, "idle", true);
  start_routine(cross_fade_corou(true));
}

void npc_script::npc_blacksmith_overlab_hide() {
  start_routine(cross_fade_corou(false));
}

// The two alphas add up to 1 at each step: when the smith appears, step 3 gives him 0.3 and the
// boss king 0.7. Eleven steps of two waits take about 0.73 seconds. Neither object is switched
// off, so the one faded out stays active at alpha 0.
engine::routine npc_script::cross_fade_corou(bool blacksmith_appears) {
  for (int n = 0; n <= 10; ++n) {
    const float smith = blacksmith_appears ? tenth(n) : tenth(10 - n);
    set_alpha(npc_blacksmith_event_skeleton_ani, smith);
    set_alpha(npc_boss_king_skeleton_ani, blacksmith_appears ? tenth(10 - n) : tenth(n));
    co_await wait_ani_time;
    co_await wait_ani_time;
  }
}

void npc_script::npc_blacksmith_ghost() {
  // Set before the routine starts, because its loop runs only while this is true.
  blacksmith_ghost_bool = true;
  if (npc_blacksmith_event_skeleton_ani != nullptr) {
    npc_blacksmith_event_skeleton_ani->set_skin("blacksmith_1");
    npc_blacksmith_event_skeleton_ani->set_to_setup_pose();
  }
  if (npc_blacksmith_event_obj != nullptr && npc_blacksmith_event_skeleton_ani != nullptr) {
    start_routine(ghost_corou());
  }
}

// Dereferences both pointers unchecked; npc_blacksmith_ghost starts it only when both are set.
engine::routine npc_script::ghost_corou() {
  engine::game_object& smith = *npc_blacksmith_event_obj;
  engine::skeleton_animation& ani = *npc_blacksmith_event_skeleton_ani;
  smith.set_active(true);
  place_by_hero(smith, 250, npc_show_battle_z_pos);
  set_scale_x(smith, -town_life::size);
  ani.set_animation(0, "idle", true);
  // The flag is read once per cycle. A cycle is 23 waits of 0.1 seconds, so the leaving can begin
  // up to about 2.3 seconds after the flag is cleared.
  while (blacksmith_ghost_bool) {
    co_await wait_01;
    for (int n = 0; n <= 10; ++n) {
      ani.set_alpha(tenth(n));
      co_await wait_01;
    }
    co_await wait_01;
    // Starts at 9 because the rise above already ended on 10.
    for (int n = 9; n >= 0; --n) {
      ani.set_alpha(tenth(n));
      co_await wait_01;
    }
  }
  // The leaving.
  co_await wait_01;
  for (int n = 10; n >= 0; --n) {
    ani.set_alpha(tenth(n));
    co_await wait_01;
  }
  smith.set_active(false);
}

// Companions.

void npc_script::npc_friend_2_dir_right() {
  // Slot 1 is actor::friend_2. The positive scale turns the figure right.
  if (npc_friend_obj[1] != nullptr) {
    set_scale_x(*npc_friend_obj[1], 165);
  }
}

void npc_script::npc_friend_2_face() {
  if (sound_script::sound_singleton != nullptr) {
    sound_script::sound_singleton->equip_1_play();
  }
  if (npc_friend_skeleton_ani[1] != nullptr) {
    npc_friend_skeleton_ani[1]->set_animation(0, "g_idle", true);
  }
}

// Boss fades, shake and apparition.

void npc_script::boss_king_2_idle() {
  // Places and animates the body but neither activates it nor touches its alpha.
  if (boss_king_2_obj == nullptr) {
    return;
  }
  place_by_hero(*boss_king_2_obj, 250, hero_depth() + 0.01f);
  if (boss_king_2_skeleton_ani != nullptr) {
    boss_king_2_skeleton_ani->set_animation(0, "idle", true);
  }
}

void npc_script::boss_king_2_hide() {
  // Both are needed, as the routine uses them without further checks.
  if (boss_king_2_obj != nullptr && boss_king_2_skeleton_ani != nullptr) {
    start_routine(boss_king_2_hide_corou());
  }
}

engine::routine npc_script::boss_king_2_hide_corou() {
  engine::skeleton_animation& ani = *boss_king_2_skeleton_ani;
  ani.set_alpha(0.9f);
  // Nine steps follow the first drop to 0.9, so the fade lasts about 0.3 seconds.
  for (int n = 8; n >= 0; --n) {
    co_await wait_ani_time;
    ani.set_alpha(tenth(n));
  }
  // Switched off before the alpha returns to 1, so the restored body is not seen.
  boss_king_2_obj->set_active(false);
  // The body is the battle's demon boss too: the next fight must not meet an invisible boss.
  ani.set_alpha(1);
}

void npc_script::wolf_obj_hide() {
  if (npc_wolf_skeleton_ani != nullptr) {
    start_routine(wolf_obj_hide_corou());
  }
}

// The same steps as the boss fade at the slower beat, about one second in all. The wolf's object
// stays active at alpha 0, so showing it again takes a new alpha, which a walk row can set.
engine::routine npc_script::wolf_obj_hide_corou() {
  engine::skeleton_animation& ani = *npc_wolf_skeleton_ani;
  ani.set_alpha(0.9f);
  for (int n = 8; n >= 0; --n) {
    co_await wait_01;
    ani.set_alpha(tenth(n));
  }
  co_await wait_01;
}

void npc_script::ares_hide_corou_start() {
  if (npc_ares_skeleton_ani != nullptr) {
    start_routine(ares_hide_corou());
  }
}

// Fades from whatever alpha Ares has now instead of a fixed start. From 1 it takes about 98 steps,
// some 3.2 seconds, and the faint rest is then dropped to 0. The object stays active.
engine::routine npc_script::ares_hide_corou() {
  engine::skeleton_animation& ani = *npc_ares_skeleton_ani;
  while (ani.alpha() >= 0.03f) {
    ani.set_alpha(ani.alpha() - 0.01f);
    co_await wait_ani_time;
  }
  ani.set_alpha(0);
}

void npc_script::wolf_die() {
  if (npc_wolf_skeleton_ani != nullptr) {
    npc_wolf_skeleton_ani->set_animation(0, "die", false);
  }
}

void npc_script::npc_king_boss_bounce() {
  if (npc_boss_king_obj == nullptr || npc_boss_king_skeleton_ani == nullptr) {
    return;
  }
  npc_boss_king_skeleton_ani->set_animation(0, "die", true);
  // Brings the king back to idle after the hit, whereas npc_boss_king_die queues nothing after its
  // die animation.
  npc_boss_king_skeleton_ani->add_animation(0, "idle", true, 0);
  start_routine(bounce_corou());
}

// Shakes the king sideways by relative moves. The first -15 and the seven moves add up to 0, so he
// ends where he began unless something else moves him; a changed table must still add up to 15.
// Three waits before each move make about 0.7 seconds.
engine::routine npc_script::bounce_corou() {
  engine::transform& at = npc_boss_king_obj->transform();
  // Adds to the current x instead of a remembered one, and puts the king just behind the hero
  // again at each move.
  const auto move = [&](float offset) {
    engine::vec3 here = at.position();
    here.x += offset;
    here.z = hero_depth() + 0.01f;
    at.set_position(here);
  };
  move(-15);
  constexpr std::array<float, 7> moves{30, -30, 30, -30, 15, -15, 15};
  for (const float offset : moves) {
    for (int n = 0; n < 3; ++n) {
      co_await wait_ani_time;
    }
    move(offset);
  }
}

void npc_script::king_boss_overlab() {
  engine::game_object* king = npc_boss_king_obj;
  if (king == nullptr || npc_boss_king_skeleton_ani == nullptr) {
    return;
  }
  king->set_active(true);
  // Made invisible in the same call that activates him, so he first shows when the routine raises
  // his alpha.
  npc_boss_king_skeleton_ani->set_alpha(0);
  king->transform().set_local_scale({410, 410, 1});
  place_by_hero(*king, 250, hero_depth() + 0.01f);
  start_routine(overlab_corou());
}

// One wait precedes each entry, so with the two held entries full alpha lasts three waits, about
// 0.1 seconds. The whole takes about 0.76 seconds and leaves the king active at alpha 0.
engine::routine npc_script::overlab_corou() {
  // Up to full, held two waits, then back down; a negative entry leaves the alpha as it is.
  constexpr std::array<int, 22> alphas{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, -1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  for (const int a : alphas) {
    co_await wait_ani_time;
    if (a >= 0) {
      npc_boss_king_skeleton_ani->set_alpha(tenth(a));
    }
  }
  co_await wait_ani_time;
}

// Brings the king back to full alpha after a fade that left him at 0, and removes the story
// blacksmith. It does not activate the king's object.
void npc_script::king_boss_view() {
  if (npc_boss_king_skeleton_ani != nullptr) {
    npc_boss_king_skeleton_ani->set_alpha(1);
    npc_boss_king_skeleton_ani->set_animation(0, "idle", true);
  }
  show(npc_blacksmith_event_obj, false);
}

void npc_script::npc_boss_king_die() {
  if (npc_boss_king_skeleton_ani != nullptr) {
    npc_boss_king_skeleton_ani->set_animation(0, "die", false);
  }
}

// Switches the object off and leaves its alpha and animation as they were.
void npc_script::npc_boss_king_hide() {
  show(npc_boss_king_obj, false);
}
