// The story engine's step interpreter: one routine runs any step of any scene.
#include <optional>
#include <string>
#include <type_traits>

#include "actors/npc_script.h"
#include "battle/battle_ui_script.h"
#include "battle/figure_registry.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "core/sprite_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/skeleton_animation.h"
#include "engine/typewriter.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_script.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "loot/gold_get_script.h"
#include "story/event_script.h"
#include "story/event_script_dream_gift_ops.h"

namespace {

// The return after the switch covers a value outside the three names and gives white.
engine::color colour_value(story::text_colour c) {
  switch (c) {
    case story::text_colour::white:
      return {1, 1, 1, 1};
    case story::text_colour::cyan:
      return {0.5f, 1, 1, 1};
    case story::text_colour::red:
      return {1, 0, 0, 1};
  }
  return {1, 1, 1, 1};
}

using engine::linked::show;

// Without a sound script the operation is dropped silently; unlike the links tested in run_op,
// this is not logged. There is no default case, so a new sound_op needs its own case here or it
// plays nothing.
void play_sound(story::sound_op op) {
  sound_script* s = sound_script::sound_singleton;
  if (s == nullptr) {
    return;
  }
  using story::sound_op;
  switch (op) {
    case sound_op::score_up_play:
      return s->score_up_play();
    case sound_op::item_get_play:
      return s->item_get_play();
    case sound_op::gem_drop_play:
      return s->gem_drop_play();
    case sound_op::get_achive_play:
      return s->get_achive_play();
    case sound_op::get_friend_play:
      return s->get_friend_play();
    case sound_op::heal_play:
      return s->heal_play();
    case sound_op::boss_kill_play:
      return s->boss_kill_play();
    case sound_op::player_hit_play:
      return s->player_hit_play();
    case sound_op::sword_play:
      return s->sword_play();
    case sound_op::kill_play:
      return s->kill_play();
    case sound_op::kill_play_2:
      return s->kill_play_2();
    case sound_op::kill_play_3:
      return s->kill_play_3();
    case sound_op::kill_play_boss_many_play:
      return s->kill_play_boss_many_play();
    case sound_op::thunder_play:
      return s->thunder_play();
    case sound_op::fever_start_play:
      return s->fever_start_play();
    case sound_op::level_up_play:
      return s->level_up_play();
    case sound_op::blacksmith_play:
      return s->blacksmith_play();
    case sound_op::equip_1_play:
      return s->equip_1_play();
  }
}

// Takes a reference because run_op has already tested the pointer and logged a missing one. The
// same holds for the loot, hero and monster helpers below.
void play_effect(effect_script& fx, story::effect_op op) {
  using story::effect_op;
  switch (op) {
    case effect_op::kill_effect_show:
      return fx.kill_effect_show();
    case effect_op::FX_hit:
      return fx.FX_hit();
    case effect_op::FX_item_get_play:
      return fx.FX_item_get_play();
    case effect_op::kill_effect_aron:
      return fx.kill_effect_aron();
    case effect_op::player_damage_FX_show:
      return fx.player_damage_FX_show();
    case effect_op::bg_white_on_void:
      return fx.bg_white_on_void();
    case effect_op::bg_white_on_void_2:
      return fx.bg_white_on_void_2();
    case effect_op::bg_white_on_big:
      return fx.bg_white_on_big();
    case effect_op::summon_effect_show:
      return fx.summon_effect_show();
    case effect_op::lightning_effect_show:
      return fx.lightning_effect_show();
    case effect_op::level_up_effect_show:
      return fx.level_up_effect_show();
    case effect_op::level_up_effect_show_no_text:
      return fx.level_up_effect_show_no_text();
    case effect_op::friend_5_red_effect_start:
      return fx.friend_5_red_effect_start();
    case effect_op::bomb_effect_start:
      return fx.bomb_effect_start();
    case effect_op::bomb_effect_end:
      return fx.bomb_effect_end();
  }
}

void run_loot(gold_get_script& loot, story::loot_op op) {
  using story::loot_op;
  switch (op) {
    case loot_op::gem_drop_event:
      return loot.gem_drop_event();
    case loot_op::gem_iron_drop_event:
      return loot.gem_iron_drop_event();
    case loot_op::key_drop_event:
      return loot.key_drop_event();
    case loot_op::summon_ent_first_get:
      return loot.summon_ent_first_get();
    case loot_op::treasure_event:
      return loot.treasure_event();
  }
}

void run_hero(player_act& hero, story::hero_op op) {
  using story::hero_op;
  switch (op) {
    case hero_op::all_idle:
      return hero.all_idle();
    case hero_op::new_battle_home_show:
      return hero.new_battle_home_show();
    case hero_op::sad_music_on:
      return hero.sad_music_on();
    case hero_op::friend_show_chk:
      return hero.friend_show_chk();
    case hero_op::revival_light_start:
      return hero.revival_light_start();
  }
}

void run_monster(monster_script& m, story::monster_op op) {
  using story::monster_op;
  switch (op) {
    case monster_op::lilith_pos_x_left:
      return m.lilith_pos_x_left();
    case monster_op::devil_groggy:
      return m.devil_groggy();
    case monster_op::devil_die:
      return m.devil_die();
    case monster_op::devil_hide:
      return m.devil_hide();
  }
}

// A link missing at run time skips its operation, logged once per call.
void missing(std::string_view what, std::string_view routine_name) {
  // Returns nothing, which lets run_op's branches log and leave in one return statement.
  engine::logger::error("event_script: " + std::string(routine_name) + ": " + std::string(what) +
                        " is missing, skipped");
}

}  // namespace

// Picks the left text for side::left and the right one for any other value. The result can be
// null, so callers test it before use.
engine::ui_text* event_script::line_text(story::side box) const {
  return box == story::side::left ? event_text_left : event_text_right;
}

engine::ui_text* event_script::name_text(story::side box) const {
  return box == story::side::left ? event_text_left_name_text : event_text_right_name_text;
}

engine::typewriter* event_script::typewriter_of(story::side box) const {
  return box == story::side::left ? left_typewriter : right_typewriter;
}

// Figures are looked up by name on each call, within the scene that owns this object. Null means
// not found, and the operations then log the name and go on.
engine::game_object* event_script::figure(std::string_view name) const {
  return figure_registry::find(object().owner_scene(), name);
}

engine::skeleton_animation* event_script::skeleton(std::string_view name) const {
  return figure_registry::skeleton(object().owner_scene(), name);
}

// Runs the operations of one step in order. The step and the name are taken by value because the
// routine can be suspended while its caller has long returned; the references in the loop point
// into this own copy. Only waits and slides are handled here, since they need co_await and run_op
// is an ordinary function.
engine::routine event_script::run_step(story::step s, std::string routine_name) {
  for (const story::op& o : s.ops) {
    if (const auto* w = std::get_if<story::wait>(&o)) {
      co_await engine::wait_seconds{w->seconds};
    } else if (const auto* slide = std::get_if<story::slide_y>(&o)) {
      engine::game_object* target = object().owner_scene().find(slide->object);
      if (target == nullptr) {
        missing(slide->object, routine_name);
        // Only the slide is dropped; the step goes on with its next operation.
        continue;
      }
      // The sign of the step decides which side of the limit counts as past. The test is strict,
      // so reaching the limit exactly is not enough: with step -5 and limit -615, a y of -610 goes
      // to -615, then to -620, and there the slide ends. The step must not be 0, as y would then
      // never change.
      const auto past = [&] {
        const float y = target->transform().local_position().y;
        return slide->step < 0 ? y < slide->limit : y > slide->limit;
      };
      // The test comes before the move, so an object already past the limit stays where it is and
      // the slide takes no time.
      while (!past()) {
        target->transform().set_local_y(target->transform().local_position().y + slide->step);
        co_await engine::wait_seconds{slide->tick};
      }
    } else {
      run_op(o, routine_name);
    }
  }
}

// Carries out one operation at once, without waiting. The visitor picks its branch by the exact
// type at compile time, and a return inside it ends this operation only, so the rest of the step
// still runs. The chain has no final else: a new operation type without a branch here compiles and
// does nothing.
void event_script::run_op(const story::op& o, const std::string& routine_name) {
  using namespace story;
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, open_left>) {
          pop_left_on();
        } else if constexpr (std::is_same_v<T, open_right>) {
          pop_right_on();
        } else if constexpr (std::is_same_v<T, show_left>) {
          // The two boxes exclude each other here: showing one hides the other. hide_boxes below
          // clears both.
          show(event_pop_left, true);
          show(event_pop_right, false);
        } else if constexpr (std::is_same_v<T, show_right>) {
          show(event_pop_right, true);
          show(event_pop_left, false);
        } else if constexpr (std::is_same_v<T, hide_boxes>) {
          show(event_pop_left, false);
          show(event_pop_right, false);
        } else if constexpr (std::is_same_v<T, centre_left>) {
          pop_left_pos_x_center();
        } else if constexpr (std::is_same_v<T, left_up>) {
          pop_left_up();
        } else if constexpr (std::is_same_v<T, left_down>) {
          pop_left_down();
        } else if constexpr (std::is_same_v<T, right_up>) {
          pop_right_up();
        } else if constexpr (std::is_same_v<T, show_object>) {
          // Plain objects are searched in the scene by name, whereas the figure operations go
          // through the figure registry.
          if (engine::game_object* target = object().owner_scene().find(v.name)) {
            target->set_active(v.shown);
          } else {
            missing(v.name, routine_name);
          }
        } else if constexpr (std::is_same_v<T, left_y>) {
          set_box_y(event_pop_left, v.y);
        } else if constexpr (std::is_same_v<T, bottom_bar>) {
          set_bottom_bar_y(v.y);
        } else if constexpr (std::is_same_v<T, tutorial_command>) {
          if (command_now_tutorial_Image == nullptr) {
            return missing("command_now_tutorial_Image", routine_name);
          }
          // The picture is hidden by alpha and its object stays active. When shown, it takes the
          // sprite for the current command number; if there is none, the previous sprite stays and
          // is visible.
          if (!v.shown) {
            command_now_tutorial_Image->set_color({1, 1, 1, 0});
            return;
          }
          command_now_tutorial_Image->set_color({1, 1, 1, 1});
          const std::string* sprite =
              command_now_tutorial_sprite_script != nullptr
                  ? command_now_tutorial_sprite_script->sprite_at(state_.command_now_num)
                  : nullptr;
          if (sprite != nullptr) {
            command_now_tutorial_Image->set_sprite(*sprite);
          }
        } else if constexpr (std::is_same_v<T, set_bar_flag>) {
          // The conditional below yields the chosen member itself, so the assignment writes
          // straight into the battle interface. Any flag but the first lands in
          // intro_fever_bar_plus.
          if (battle_ui_battle_ui_script == nullptr) {
            return missing("battle_ui_battle_ui_script", routine_name);
          }
          (v.flag == bar_flag::intro_monster_damage_bar_minus
               ? battle_ui_battle_ui_script->intro_monster_damage_bar_minus
               : battle_ui_battle_ui_script->intro_fever_bar_plus) = v.value;
        } else if constexpr (std::is_same_v<T, attack_bar_x>) {
          if (battle_ui_battle_ui_script == nullptr) {
            return missing("battle_ui_battle_ui_script", routine_name);
          }
          battle_ui_battle_ui_script->monstart_attack_x_pos = v.x;
        } else if constexpr (std::is_same_v<T, music_enable> || std::is_same_v<T, music_volume>) {
          // Both music operations share the choice of source and the null test. Any source other
          // than house_music means the battle music.
          engine::audio_source* source =
              v.source == music_source::house_music ? house_music_AudioSource : battle_music_AudioSource;
          if (source == nullptr) {
            return missing("a music source", routine_name);
          }
          // This has to be decided at compile time, because each of the two types is read for a
          // different member, enabled or volume.
          if constexpr (std::is_same_v<T, music_enable>) {
            source->set_enabled(v.enabled);
          } else {
            source->set_volume(v.volume);
          }
        } else if constexpr (std::is_same_v<T, speaker>) {
          // Set, then copy: the first call has the text script prepare the name for the key, and
          // the second puts name_string on the label. In the other order the label would show the
          // name of an earlier speaker.
          run_op(name_set{v.key}, routine_name);
          run_op(name_copy{v.box}, routine_name);
        } else if constexpr (std::is_same_v<T, name_set>) {
          if (text_manager_text_script == nullptr) {
            return missing("text_manager_text_script", routine_name);
          }
          text_manager_text_script->name_string_set(v.key);
        } else if constexpr (std::is_same_v<T, name_copy>) {
          engine::ui_text* label = name_text(v.box);
          // Both links are needed, and one message stands for either of them being absent.
          if (label == nullptr || text_manager_text_script == nullptr) {
            return missing("a name text", routine_name);
          }
          label->set_text(text_manager_text_script->name_string);
        } else if constexpr (std::is_same_v<T, colour>) {
          // A missing text box is passed over without a log entry here, as in the other operations
          // that write a line.
          if (engine::ui_text* text = line_text(v.box)) {
            text->set_color(colour_value(v.value));
          }
        } else if constexpr (std::is_same_v<T, talk>) {
          if (sound_script* s = sound_script::sound_singleton) {
            // Clips 1 and 2 have their own calls; any other number plays the third.
            if (v.clip == 1) {
              s->talk_1_play();
            } else if (v.clip == 2) {
              s->talk_2_play();
            } else {
              s->talk_3_play();
            }
          }
        } else if constexpr (std::is_same_v<T, line>) {
          // Writes a line in the current language. Text stored in the operation itself comes
          // first, for the languages marked in its mask; the others read the text table.
          engine::ui_text* text = line_text(v.box);
          const auto code = localization::parse_language_code(localization::text_script::language_string);
          if (text == nullptr || !code) {
            return;
          }
          const auto index = static_cast<int>(localization::language_code_index(*code));
          // Each language owns one bit, found from its index, so one mask can name several
          // languages that share the fixed text.
          if ((v.fixed_languages & story::language_bit(index)) != 0) {
            text->set_text(v.fixed);
            return;
          }
          // Part 1 uses the routine name as it is and later parts add their number: for a routine
          // called "scene_1", part 1 looks up "scene_1" and part 2 "scene_1_2".
          const std::string key = v.part == 1 ? routine_name : routine_name + "_" + std::to_string(v.part);
          if (const auto cell = localization::text_table::of_language(*code).find(key)) {
            text->set_text(*cell);
          } else {
            // Without a row the box keeps the text it had, and the warning names the key and the
            // language to look for.
            engine::logger::warning("event_script: no line " + key + " in " +
                                    std::string(localization::language_code_name(*code)));
          }
        } else if constexpr (std::is_same_v<T, line_fixed>) {
          if (engine::ui_text* text = line_text(v.box)) {
            text->set_text(v.text);
          }
        } else if constexpr (std::is_same_v<T, typewriter>) {
          if (engine::typewriter* t = typewriter_of(v.box)) {
            t->restart();
          }
        } else if constexpr (std::is_same_v<T, next_button>) {
          event_next_btn_open();
        } else if constexpr (std::is_same_v<T, press_next>) {
          // Calls the click handler directly, so a step can move the story on without a press from
          // the player.
          event_ok_btn_click();
        } else if constexpr (std::is_same_v<T, anim>) {
          engine::skeleton_animation* a = skeleton(v.figure);
          if (a == nullptr) {
            return missing(v.figure, routine_name);
          }
          // Both calls use track 0, so the queued animation follows the first one instead of
          // playing over it. An empty queue name means that nothing follows.
          a->set_animation(0, v.name, v.loop);
          if (!v.queue.empty()) {
            a->add_animation(0, v.queue, v.queue_loop, 0);
          }
        } else if constexpr (std::is_same_v<T, anim_queue>) {
          if (engine::skeleton_animation* a = skeleton(v.figure)) {
            a->add_animation(0, v.name, v.loop, v.delay);
          } else {
            missing(v.figure, routine_name);
          }
        } else if constexpr (std::is_same_v<T, figure_alpha>) {
          if (engine::skeleton_animation* a = skeleton(v.figure)) {
            a->set_alpha(v.alpha);
          } else {
            missing(v.figure, routine_name);
          }
        } else if constexpr (std::is_same_v<T, turn>) {
          if (engine::game_object* f = figure(v.figure)) {
            engine::vec3 scale = f->transform().local_scale();
            // The flip is relative to the present facing: an x scale of 1 becomes -1, and a second
            // turn makes it 1 again. A step that needs a fixed facing has to know the one before.
            scale.x = -scale.x;
            f->transform().set_local_scale(scale);
          } else {
            missing(v.figure, routine_name);
          }
        } else if constexpr (std::is_same_v<T, set_z>) {
          if (engine::game_object* f = figure(v.figure)) {
            // World position is read, changed in z alone and written back, so x and y stay as they
            // are.
            engine::vec3 p = f->transform().position();
            p.z = v.z;
            f->transform().set_position(p);
          } else {
            missing(v.figure, routine_name);
          }
        } else if constexpr (std::is_same_v<T, z_from>) {
          engine::game_object* f = figure(v.figure);
          engine::game_object* other = figure(v.other);
          if (f == nullptr || other == nullptr) {
            // If both figures are absent, the log names the one to be moved.
            return missing(f == nullptr ? v.figure : v.other, routine_name);
          }
          engine::vec3 p = f->transform().position();
          // The depth is read once, so the figure does not follow the other one later. With the
          // other at z 2 and dz -0.5 it is placed at 1.5.
          p.z = other->transform().position().z + v.dz;
          f->transform().set_position(p);
        } else if constexpr (std::is_same_v<T, x_from_hero>) {
          engine::game_object* f = figure(v.figure);
          engine::game_object* hero_figure = figure("player_obj");
          if (f == nullptr || hero_figure == nullptr) {
            return missing(v.figure, routine_name);
          }
          // An offset from the hero's world x at this moment: hero at 1.5 and dx 2 gives 3.5.
          f->transform().set_x(hero_figure->transform().position().x + v.dx);
        } else if constexpr (std::is_same_v<T, time_scale>) {
          // The scale belongs to the whole runtime, and the end of a step does not restore it. A
          // scene that changes it needs another operation to set it back.
          runtime().time().set_time_scale(v.scale);
        } else if constexpr (std::is_same_v<T, info_target>) {
          event_info_y_pos = v.y;
        } else if constexpr (std::is_same_v<T, icon>) {
          set_icon(v.which, v.index);
        } else if constexpr (std::is_same_v<T, armor_gift_text>) {
          // The number and the name are set before the text is opened, because set_text_cloth_open
          // is given no armour of its own. The number is stored even when the text script is
          // missing.
          armor_script::get_armor_num = v.armor;
          if (text_manager_text_script != nullptr) {
            text_manager_text_script->set_text_armor_name(v.armor);
          }
          set_text_cloth_open();
        } else if constexpr (std::is_same_v<T, slide_y> || std::is_same_v<T, wait>) {
          // Run by run_step: they wait.
        } else if constexpr (std::is_same_v<T, set_flag>) {
          switch (v.flag) {
            case story_flag::player_go_right_bool:
              state_.player.player_go_right_bool = v.value;
              break;
            case story_flag::friend_1_get_bool:
            case story_flag::friend_2_get_bool:
            case story_flag::friend_3_get_bool:
            case story_flag::friend_4_get_bool:
            case story_flag::friend_5_get_bool:
              // The friend's number is worked out from the enumerator's distance to the first:
              // friend_3 is 2 away, plus 1 gives slot 3. The five names must therefore stay
              // consecutive and in order. Slot 0 is not written here.
              state_.friend_get_bool[static_cast<std::size_t>(v.flag) -
                                     static_cast<std::size_t>(story_flag::friend_1_get_bool) + 1] =
                  v.value ? 1 : 0;
              break;
          }
        } else if constexpr (std::is_same_v<T, story::actor>) {
          // run_operation gets the name as text and reports whether it ran, so a false result is
          // logged the same way as a missing npc script.
          if (npc_npc_script == nullptr || !npc_npc_script->run_operation(v.name)) {
            missing(v.name, routine_name);
          }
        } else if constexpr (std::is_same_v<T, effect>) {
          if (effect_manager_effect_script == nullptr) {
            return missing("effect_manager_effect_script", routine_name);
          }
          play_effect(*effect_manager_effect_script, v.op);
        } else if constexpr (std::is_same_v<T, sound>) {
          play_sound(v.op);
        } else if constexpr (std::is_same_v<T, loot>) {
          if (get_set_gold_get_script == nullptr) {
            return missing("get_set_gold_get_script", routine_name);
          }
          run_loot(*get_set_gold_get_script, v.op);
        } else if constexpr (std::is_same_v<T, hero>) {
          if (player_obj_player_act == nullptr) {
            return missing("player_obj_player_act", routine_name);
          }
          run_hero(*player_obj_player_act, v.op);
        } else if constexpr (std::is_same_v<T, monster>) {
          if (monster_monster_script == nullptr) {
            return missing("monster_monster_script", routine_name);
          }
          run_monster(*monster_monster_script, v.op);
        } else if constexpr (std::is_same_v<T, story_call>) {
          switch (v.op) {
            case story_op::tutorial_arrow_start:
              // Started as a routine of its own, so the step continues at once instead of waiting
              // for it to finish. The music fade below works the same way.
              start_routine(tutorial_arrow_start());
              break;
            case story_op::battle_music_volume_off:
              start_routine(battle_music_volume_off());
              break;
            case story_op::SaveLifeState:
              SaveLifeState(true);
              break;
            case story_op::PLayButton:
              // Both the armour script and its button are tested, since either link can be empty.
              if (armor_manager_armor_script != nullptr &&
                  armor_manager_armor_script->PLayButton != nullptr) {
                armor_manager_armor_script->PLayButton->set_interactable(true);
              } else {
                missing("PLayButton", routine_name);
              }
              break;
          }
        } else if constexpr (std::is_same_v<T, line_all>) {
          // The same text goes to every language, so there is no table lookup; the language still
          // has to be a recognised one.
          run_shared_line_op(v);
        } else if constexpr (std::is_same_v<T, fade_call> || std::is_same_v<T, red_effect_stop> ||
                             std::is_same_v<T, clear_both_lines>) {
          // Passes on the whole operation, not the unpacked value, so run_fade_op has to tell the
          // three types apart itself.
          run_fade_op(o);
        } else if constexpr (std::is_same_v<T, dream_call> || std::is_same_v<T, summon_ares_gift> ||
                             std::is_same_v<T, ghost_end>) {
          // A free function does the work, so it receives this object along with the value and the
          // name for its log lines.
          run_dream_gift_op(*this, v, routine_name);
        }
      },
      o);
}
