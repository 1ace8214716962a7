// The story engine's scene end, the unlock info panel, the rush panel and the tutorial arrow.
#include <algorithm>
#include <optional>
#include <string>

#include "actors/npc_script.h"
#include "battle/monster_script.h"
#include "battle/player_act.h"
#include "core/game_state.h"
#include "core/sprite_script.h"
#include "effects/effect_script.h"
#include "effects/sound_script.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/settings_store.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/sword_script.h"
#include "home/summon_script.h"
#include "localization/language_code.h"
#include "localization/text_script.h"
#include "localization/text_table.h"
#include "story/event_script.h"

namespace {

// Icons are hidden by alpha 0 while their objects stay active, so set_icon can bring one back with
// the opaque color alone.
constexpr engine::color clear_white{1, 1, 1, 0};
constexpr engine::color opaque_white{1, 1, 1, 1};

using engine::linked::show;

void play(void (sound_script::*clip)()) {
  if (sound_script::sound_singleton != nullptr) {
    (sound_script::sound_singleton->*clip)();
  }
}

}  // namespace

// ---- The end of a scene.

engine::routine event_script::event_end() {
  // Icons left from an earlier panel are cleared first: a companion's panel sets no icon of its
  // own and would show the old one.
  hide_icons();
  show(event_pop_obj, false);
  const bool resume_autoplay =
      monster_monster_script != nullptr && monster_monster_script->auto_play_true_chk;
  if (resume_autoplay && player_obj_player_act != nullptr) {
    player_obj_player_act->auto_play_event_end_re_show();
  }
  // Below 100 the intro is still running: the matching case runs and the routine returns before
  // the stage actions, so no EVENT_OK_COUNT is stored and no next stage is started here. Values
  // without a case, such as 2 and 5, change nothing.
  if (state_.intro_chk < 100) {
    switch (state_.intro_chk) {
      case 0:
        if (player_obj_player_act != nullptr) {
          player_obj_player_act->battle_start();
        }
        break;
      case 1:
        if (monster_monster_script != nullptr) {
          // Parsed from text once and kept for later passes. A monster_hp of 1,000,000 gives a
          // damage total of 300.
          static const engine::decimal share = *engine::decimal::parse("0.0003");
          state_.damage_total = monster_monster_script->monster_hp * share;
        }
        if (player_obj_player_act != nullptr) {
          player_obj_player_act->player_act_ani();
        }
        state_.battle_start = true;
        state_.command_start = true;
        state_.intro_chk = 2;
        break;
      case 3:
        state_.intro_chk = 4;
        break;
      case 4:
        state_.intro_chk = 5;
        start_routine(prologue_4());
        break;
      case 6:
        // 100 marks the intro as finished, and all_black_bg_hide tests for the same value. This is
        // the one intro step that event_end also writes to the store; the others change memory
        // only.
        state_.intro_chk = 100;
        runtime().store().set_int("INTRO_CHK", 100);
        break;
      default:
        break;
    }
    co_return;
  }
  // Actions run in list order. Waits are handled here because run_end_action is a plain function
  // and can't suspend, so a wait delays each action after it and also the moment the panel is sent
  // away.
  for (const story::end::action& a : story::end::actions_of(state_.stage_num)) {
    if (const auto* w = std::get_if<story::end::wait>(&a)) {
      co_await engine::wait_seconds{w->seconds};
    } else {
      run_end_action(a);
    }
  }
  event_info_y_pos = info_away_y;
  // A progress action in the list has already set the count in memory; without one the value is
  // written back as it stands. It is stored before the half-second pause and the call that starts
  // the next stage.
  runtime().store().set_int("EVENT_OK_COUNT", state_.event_ok_count);
  co_await engine::wait_seconds{0.5};
  if (player_obj_player_act != nullptr) {
    player_obj_player_act->next_stage_corou_start();
  }
}

engine::game_object* event_script::mark_object(story::end::mark m) const {
  using story::end::mark;
  switch (m) {
    case mark::new_blacksmit:
      return new_blacksmit;
    case mark::new_item:
      return new_item;
    case mark::new_shop:
      return new_shop;
    case mark::new_dungeon:
      return new_dungeon;
    case mark::new_summon:
      return new_summon;
    case mark::new_cloth:
      return new_cloth;
    case mark::new_mammon:
      return new_mammon;
    case mark::new_lilith:
      return new_lilith;
  }
  return nullptr;
}

// Each case fills the panel's title and line through its setter. The setter's name is also the
// prefix of its text rows, so a new panel needs a case here, a setter and its rows.
void event_script::run_panel_setter(story::end::panel p) {
  using story::end::panel;
  switch (p) {
    case panel::blacksmith_open:
      return set_text_blacksmith_open();
    case panel::pet_heal_open:
      return set_text_pet_heal_open();
    case panel::treasure_open:
      return set_text_treasure_open();
    case panel::pet_magic_open:
      return set_text_pet_magic_open();
    case panel::shop_open:
      return set_text_shop_open();
    case panel::archive_open:
      return set_text_archive_open();
    case panel::dungeon_open:
      return set_text_dungeon_open();
    case panel::summon_open:
      return set_text_summon_open();
    case panel::join_robin:
      return set_text_join_robin();
    case panel::join_duncan:
      return set_text_join_duncan();
    case panel::join_aron:
      return set_text_join_aron();
    case panel::join_kundu:
      return set_text_join_kundu();
    case panel::join_elisha:
      return set_text_join_elisha();
  }
}

// Writes the flag to memory and to the store under the same number. For companion 3 and value 1,
// slot 3 becomes 1 and FRIEND_3_GET_BOOL is stored as 1.
void event_script::companion_flag_set(int companion, int value, bool show_party) {
  // Companions are numbered from 1 and index the array directly, so slot 0 is not written here. A
  // number out of range is dropped before it can index the array or form a store key.
  if (companion < 1 || companion > 5) {
    return;
  }
  state_.friend_get_bool[static_cast<std::size_t>(companion)] = value;
  runtime().store().set_int("FRIEND_" + std::to_string(companion) + "_GET_BOOL", value);
  if (show_party && player_obj_player_act != nullptr) {
    player_obj_player_act->friend_show_chk();
  }
}

// Runs one action by testing which type the variant holds; at most one branch applies. A wait has
// no branch, since event_end handles it. Levels, letters and artifacts are written to memory and
// to the store together, and a manager that is not linked is skipped, so the rest of the list
// still runs.
void event_script::run_end_action(const story::end::action& a) {
  namespace end = story::end;
  engine::settings_store& store = runtime().store();
  const auto panel_down_with_fanfare = [&] {
    play(&sound_script::get_achive_play);
    if (effect_manager_effect_script != nullptr) {
      effect_manager_effect_script->FX_item_get_play();
    }
  };
  if (const auto* m = std::get_if<end::menu_unlock>(&a)) {
    event_info_y_pos = info_shown_y;
    if (m->has_mark) {
      show(mark_object(m->shown), true);
    }
    run_panel_setter(m->text);
    if (player_obj_player_act != nullptr) {
      player_obj_player_act->new_battle_home_show();
    }
    set_icon(story::info_icon::menu, m->icon);
    panel_down_with_fanfare();
  } else if (const auto* p = std::get_if<end::pet_skill>(&a)) {
    event_info_y_pos = info_shown_y;
    run_panel_setter(p->text);
    set_icon(story::info_icon::pet, p->icon);
    panel_down_with_fanfare();
    // Any pet number other than 1 is taken as pet 2. The level is set to 1 outright, not raised.
    if (p->pet == 1) {
      state_.pet_1_level = 1;
      store.set_int("PET_1_LEVEL", 1);
    } else {
      state_.pet_2_level = 1;
      store.set_int("PET_2_LEVEL", 1);
    }
    if (player_obj_player_act != nullptr) {
      player_obj_player_act->friend_show_chk();
    }
  } else if (const auto* j = std::get_if<end::companion_joins>(&a)) {
    // The operation name is built from the number: companion 2 gives npc_friend_2_obj_go_left.
    // This action covers the walk and the panel; the companion's flag is set by a separate
    // companion_flag action.
    if (npc_npc_script != nullptr) {
      npc_npc_script->run_operation("npc_friend_" + std::to_string(j->companion) + "_obj_go_left");
    }
    run_panel_setter(j->text);
    event_info_y_pos = info_shown_y;
    panel_down_with_fanfare();
  } else if (const auto* f = std::get_if<end::companion_flag>(&a)) {
    companion_flag_set(f->companion, f->value, f->show);
  } else if (const auto* armor = std::get_if<end::armor_letter>(&a)) {
    state_.armor_save_string.push_back(armor->letter);
    store.set_string("ARMOR_SAVE_STRING", state_.armor_save_string);
    show(new_cloth, true);
  } else if (const auto* summon = std::get_if<end::summon_letter>(&a)) {
    // A letter already owned is not added twice: a second row would count the summon twice.
    if (state_.summon_save_string.find(summon->letter) == std::string::npos) {
      state_.summon_save_string.push_back(summon->letter);
    }
    store.set_string("SUMMON_SAVE_STRING", state_.summon_save_string);
    if (summon->store_ent_level) {
      store.set_int("SUMMON_ENT_LV", state_.summon_ent_lv);
    }
    // summon_get_set takes no argument, so the index is put in this static before the call.
    summon_script::get_summon_num = summon->index;
    if (summon_manager_summon_script != nullptr) {
      summon_manager_summon_script->summon_get_set();
    }
  } else if (const auto* walk = std::get_if<end::actor_walk>(&a)) {
    if (npc_npc_script != nullptr) {
      npc_npc_script->run_operation(walk->name);
    }
  } else if (const auto* hide = std::get_if<end::hide_object>(&a)) {
    if (engine::game_object* target = object().owner_scene().find(hide->name)) {
      target->set_active(false);
    } else {
      engine::logger::error("event_script: no object " + std::string(hide->name) + " to hide");
    }
  } else if (const auto* mark = std::get_if<end::show_mark>(&a)) {
    show(mark_object(mark->shown), true);
  } else if (std::holds_alternative<end::new_battle_home>(a)) {
    if (player_obj_player_act != nullptr) {
      player_obj_player_act->new_battle_home_show();
    }
  } else if (std::holds_alternative<end::friend_show>(a)) {
    if (player_obj_player_act != nullptr) {
      player_obj_player_act->friend_show_chk();
    }
  } else if (std::holds_alternative<end::artifact_mammon>(a)) {
    state_.artifact_mammon = 1;
    store.set_int("ARTIFACT_MAMMON", 1);
  } else if (std::holds_alternative<end::artifact_lilith>(a)) {
    state_.artifact_lilith = 1;
    store.set_int("ARTIFACT_LILITH", 1);
  } else if (std::holds_alternative<end::king_sword>(a)) {
    if (sword_manager_sword_script != nullptr) {
      sword_manager_sword_script->king_sword_get();
    }
  } else if (std::holds_alternative<end::progress>(a)) {
    // Changes memory only; event_end writes the count to the store after the whole list has run.
    state_.event_ok_count = state_.stage_num;
  }
}

// ---- The unlock info panel.

void event_script::hide_icons() {
  for (engine::ui_image* image : {info_icon_Image, info_icon_pet_Image, info_icon_armor_Image}) {
    if (image != nullptr) {
      image->set_color(clear_white);
    }
  }
}

// Each icon kind has its own image and its own sprite holder. The image must be linked; the holder
// may be absent, and then the image is shown with the sprite it already has.
void event_script::set_icon(story::info_icon which, int index) {
  engine::ui_image* image = nullptr;
  const sprite_script* holder = nullptr;
  switch (which) {
    case story::info_icon::menu:
      image = info_icon_Image;
      holder = info_icon_sprite_script;
      break;
    case story::info_icon::pet:
      image = info_icon_pet_Image;
      holder = info_icon_pet_sprite_script;
      break;
    case story::info_icon::armor:
      image = info_icon_armor_Image;
      holder = info_icon_armor_sprite_script;
      break;
  }
  if (image == nullptr) {
    engine::logger::error("event_script: an info icon is not wired");
    return;
  }
  if (index < 0) {
    image->set_color(clear_white);
    return;
  }
  image->set_color(opaque_white);
  const std::string* sprite = holder != nullptr ? holder->sprite_at(index) : nullptr;
  if (sprite != nullptr) {
    image->set_sprite(*sprite);
  }
}

// A panel text is the text row "<setter>_1" (title) or "_2" (line) of the current language; a language
// without the row, or no language at all, leaves the text as it was.
void event_script::set_panel_text(engine::ui_text* label, std::string_view key) const {
  // The language is read anew on each call, so a change of language shows the next time a panel is
  // filled, not on a text already set.
  const std::optional<localization::language_code> code =
      localization::parse_language_code(localization::text_script::language_string);
  if (label == nullptr || !code) {
    return;
  }
  if (const auto text = localization::text_table::of_language(*code).find(key)) {
    label->set_text(*text);
  }
}

// With set_text_shop_open as the setter, the title comes from set_text_shop_open_1 and the line
// from set_text_shop_open_2. The two are looked up apart, so a missing row leaves one text as it
// was while the other changes.
void event_script::set_panel_texts(std::string_view setter) {
  set_panel_text(info_text_1, std::string(setter) + "_1");
  set_panel_text(info_text_2, std::string(setter) + "_2");
}

// This setter and the plain ones after it pass their own name as the row prefix; changing the
// string without the rows would leave the previous panel's text in place.
void event_script::set_text_blacksmith_open() {
  set_panel_texts("set_text_blacksmith_open");
}
void event_script::set_text_pet_heal_open() {
  set_panel_texts("set_text_pet_heal_open");
}
void event_script::set_text_treasure_open() {
  set_panel_texts("set_text_treasure_open");
}
void event_script::set_text_pet_magic_open() {
  set_panel_texts("set_text_pet_magic_open");
}
void event_script::set_text_shop_open() {
  set_panel_texts("set_text_shop_open");
}
void event_script::set_text_join_robin() {
  set_panel_texts("set_text_join_robin");
}
void event_script::set_text_archive_open() {
  set_panel_texts("set_text_archive_open");
}
void event_script::set_text_join_duncan() {
  set_panel_texts("set_text_join_duncan");
}
void event_script::set_text_dungeon_open() {
  set_panel_texts("set_text_dungeon_open");
}
void event_script::set_text_join_aron() {
  set_panel_texts("set_text_join_aron");
}
void event_script::set_text_summon_open() {
  set_panel_texts("set_text_summon_open");
}
void event_script::set_text_join_kundu() {
  set_panel_texts("set_text_join_kundu");
}
void event_script::set_text_join_elisha() {
  set_panel_texts("set_text_join_elisha");
}
void event_script::set_text_stage_no_delay() {
  set_panel_texts("set_text_stage_no_delay");
}

// The title is the armor's name whatever the language.
void event_script::set_text_cloth_open() {
  if (info_text_1 != nullptr && text_manager_text_script != nullptr) {
    info_text_1->set_text(text_manager_text_script->armor_name_string);
  }
  set_panel_text(info_text_2, "set_text_cloth_open_2");
}

// ---- The rush panel and the tutorial arrow.

void event_script::stage_no_delay() {
  hide_icons();
  start_routine(stage_no_delay_corou());
}

// The texts are set before the panel is moved into view. After 0.2 seconds the effect and both
// sounds start, and 2 seconds later the panel goes to info_rush_away_y, not to the info_away_y
// that event_end uses.
engine::routine event_script::stage_no_delay_corou() {
  set_text_stage_no_delay();
  event_info_y_pos = info_shown_y;
  co_await engine::wait_seconds{0.2};
  if (effect_manager_effect_script != nullptr) {
    effect_manager_effect_script->FX_item_get_play();
  }
  play(&sound_script::fever_start_play);
  play(&sound_script::item_get_play);
  co_await engine::wait_seconds{2};
  event_info_y_pos = info_rush_away_y;
}

engine::routine event_script::tutorial_arrow_start() {
  play(&sound_script::item_get_play);
  if (tutorial_arrow_obj == nullptr) {
    engine::logger::error("event_script: no tutorial arrow");
    co_return;
  }
  engine::transform& t = tutorial_arrow_obj->transform();
  const float z = t.local_position().z;
  if (tutorial_box_2_obj != nullptr && tutorial_box_2_obj->active_self()) {
    t.set_local_position({135, -225, z});
  }
  // Tested second, so box 3 decides when both are active. With neither active the arrow starts
  // from where it was.
  if (tutorial_box_3_obj != nullptr && tutorial_box_3_obj->active_self()) {
    t.set_local_position({0, -110, z});
  }
  // The arrow starts 40 above its place and drops by shrinking steps that add up to 38, then by 1
  // more. For box 2 that runs from -185 through -223 to -224.
  t.set_local_y(t.local_position().y + 40);
  tutorial_arrow_obj->set_active(true);
  co_await wait_003;
  for (const float drop : {8.0f, 7.0f, 6.0f, 5.0f, 4.0f, 3.0f, 2.0f, 1.0f, 1.0f, 1.0f}) {
    t.set_local_y(t.local_position().y - drop);
    co_await wait_003;
  }
  t.set_local_y(t.local_position().y - 1);
}
