/*
 * Takes a weapon from recipe to finished sword. The boxes are filled from the weapon levels, a
 * selection turns the chosen picture into a number, a time and two prices, and either pay button
 * checks the total, deducts the price and goes through made_paid to blacksmith_make_end. The
 * number reaches that last step through the store, so it has to be written before the completion
 * reads it. The step objects also serve as state: while step 4 is shown, blacksmith_first_set runs
 * the completion again instead of clearing the view.
 */
#include "equipment/blacksmith_script.h"

#include "battle/player_act.h"
#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/sprite_script.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "effects/sound_script.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/settings_store.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/blacksmith_formulas.h"
#include "equipment/holder_picture.h"
#include "equipment/link_report.h"
#include "equipment/sword_formulas.h"
#include "equipment/sword_script.h"
#include "equipment/ui_state.h"
#include "home/home_ui_script.h"
#include "localization/text_script.h"

namespace {

using engine::linked::set_text;
using engine::linked::show;
using engine::linked::shown;
constexpr auto set_alpha = &ui_state::set_alpha;

sound_script* sound() {
  return sound_script::sound_singleton;
}

}  // namespace

void blacksmith_script::sword_make_get_set() {
  std::vector<int> recipes;
  for (int n = 1; n < sword_formulas::count; ++n) {
    // Level -1 marks a recipe that can be made. Completion raises the level to 1, which takes the
    // weapon out of this list.
    if (n != 62 && state_.sword_level[static_cast<std::size_t>(n)] == -1) {
      recipes.push_back(n);
    }
  }
  const int count = static_cast<int>(recipes.size());
  if (blacksmith_scroll_contents_RectTransform != nullptr) {
    // Five boxes share a row of height 110: 7 recipes give 1 * 110 + 110 = 220. Exactly 5 give 220
    // as well, since the division already counts a full row.
    blacksmith_scroll_contents_RectTransform->set_size({515, static_cast<float>((count / 5) * 110 + 110)});
  }
  // Padding with 0, which is never a recipe, marks the spare boxes to be hidden. Recipes beyond
  // box_count are cut off.
  recipes.resize(box_count, 0);
  for (int k = 0; k < box_count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int w = recipes[i];
    if (w == 0) {
      show(weapon_box_obj[i], false);
      continue;
    }
    show(weapon_box_obj[i], true);
    holder_picture::show(weapon_box_Image[i], weapon_box_make_sprite_script, w);
    // Marks are only switched on here; the two icon checks further down switch them off.
    if (w == new_sword_get_num) {
      show(weapon_box_new_obj[i], true);
    }
  }
}

void blacksmith_script::blacksmith_first_set() {
  sword_make_get_set();
  // Step 4 still on view means the finished weapon has been neither equipped nor dismissed, so its
  // completion is shown again rather than the empty state.
  if (shown(blacksmith_make_step_4_obj)) {
    blacksmith_make_end();
    return;
  }
  show(blacksmith_make_text_obj, true);
  for (engine::ui_image* overlay : overlay_Image) {
    set_alpha(overlay, 0);
  }
  show(blacksmith_make_step_2_obj, false);
  show(blacksmith_make_step_2_btn_set_obj, false);
  show(blacksmith_make_step_4_obj, false);
  show(weapon_make_frame_obj, false);
  // A shortage notice from an earlier visit does not belong to the empty state.
  show(blacksmith_no_cost_obj, false);
  holder_picture::show(blacksmith_make_bg_Image, blacksmith_make_bg_sprite_script, 0);
}

void blacksmith_script::select_make_sword() {
  // While a making is under way another selection is refused, so the number and the prices stay
  // those of the current one.
  if (state_.blacksmith_making_now != 0) {
    return;
  }
  if (sound() != nullptr) {
    sound()->score_up_play();
  }
  holder_picture::show(blacksmith_make_bg_Image, blacksmith_make_bg_sprite_script, 1);
  show(blacksmith_make_text_obj, false);
  for (engine::ui_image* overlay : overlay_Image) {
    set_alpha(overlay, 1);
  }
  show(blacksmith_make_step_2_obj, true);
  // A shortage notice belongs to the previous choice and goes away with it.
  show(blacksmith_no_cost_obj, false);
  show(blacksmith_make_step_2_btn_set_obj, true);
  show(blacksmith_make_step_4_obj, false);
  show(weapon_make_frame_obj, true);
  if (weapon_make_frame_obj != nullptr) {
    weapon_make_frame_obj->transform().set_local_position(
        {select_frame_pos_x, select_frame_pos_y, select_frame_pos_z});
  }

  if (const std::optional<int> found =
          blacksmith_formulas::weapon_of_make_sprite(blacksmith_select_sword_name)) {
    select_make_sword_num = *found;
    // Holds the bare base for now and becomes the price further down. The dereference relies on
    // the search returning only weapons that have a base.
    make_iron_cost = *blacksmith_formulas::iron_base(*found);
  } else {
    engine::logger::error("blacksmith: no making for the picture " + blacksmith_select_sword_name);
  }
  const int n = select_make_sword_num;
  holder_picture::show(weapon_box_make, weapon_box_make_sprite_script, n);
  if (text_manager_text_script != nullptr) {
    // The call leaves the name in sword_make_name_string, so it has to run before the label is
    // set.
    text_manager_text_script->sword_make_name_chk(n);
    set_text(blacksmith_make_select_name_text, text_manager_text_script->sword_make_name_string);
  }

  // With shop item 2 owned the time is 0 and reads "0:00"; otherwise weapon 5 takes 150 seconds
  // and reads "2:30".
  const int seconds = blacksmith_formulas::making_seconds(n, state_.artifact_shop[2] == 1);
  state_.blacksmith_time_total = seconds;
  set_text(blacksmith_make_time_text, blacksmith_formulas::time_text(seconds));

  // From here on the member is the price: the iron button both compares the total with it and
  // deducts it.
  make_iron_cost = blacksmith_formulas::iron_cost(make_iron_cost, n, state_.sword_make_bonus);
  std::string iron_text = std::to_string(make_iron_cost);
  // Plain digits are the fallback. The converted text is left in the shared state_.number_string,
  // so it is picked up at once, before another conversion can replace it.
  if (game_manager_game_manager != nullptr) {
    game_manager_game_manager->number_string_convert(engine::decimal(make_iron_cost));
    iron_text = state_.number_string;
  }
  set_text(make_iron_cost_text, iron_text);
  make_gem_cost = blacksmith_formulas::gem_cost(n);
  set_text(make_gem_cost_text, std::to_string(make_gem_cost));
}

void blacksmith_script::blacksmith_make_start() {
  // Takes the weapon from the store, where made_paid puts it, not from the last selection. Time
  // and prices are not worked out again.
  select_make_sword_num = store_reader(runtime().store())
                              .read_int(stored_keys::select_make_sword_num, 0, sword_formulas::count - 1);
  holder_picture::show(weapon_box_make, weapon_box_make_sprite_script, select_make_sword_num);
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->sword_make_name_chk(select_make_sword_num);
    set_text(blacksmith_make_select_name_text, text_manager_text_script->sword_make_name_string);
  }
}

void blacksmith_script::show_no_cost(int what) {
  show(blacksmith_no_cost_obj, true);
  // The view call takes no argument, so the reason has to be in place first: 1 for missing iron, 2
  // for missing gems.
  localization::text_script::blacksmith_no_cost_what = what;
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->blacksmith_no_cost_text_view();
  }
}

// Common end of both payments. It expects the price to be deducted already, so the totals are
// refreshed with the reduced amount.
void blacksmith_script::made_paid() {
  if (game_manager_game_manager != nullptr) {
    game_manager_game_manager->get_total_set();
  }
  // The count stops at its limit instead of wrapping round.
  state_.archive.blacksmith_make_count = engine::saturating_add(state_.archive.blacksmith_make_count, 1);
  // Has to come before blacksmith_make_end, which reads the number back from the store and would
  // otherwise grant the weapon stored earlier.
  runtime().store().set_int(stored_keys::select_make_sword_num, select_make_sword_num);
  blacksmith_make_end();
}

void blacksmith_script::blacksmith_make_iron_click() {
  // Only a selected making can be paid for.
  if (!blacksmith_formulas::iron_base(select_make_sword_num)) {
    return;
  }
  // An exact total is enough: 4320 iron pays a price of 4320 and leaves 0. On a shortage only the
  // notice changes.
  if (state_.iron_total < engine::decimal(make_iron_cost)) {
    show_no_cost(1);
    return;
  }
  state_.iron_total = state_.iron_total - engine::decimal(make_iron_cost);
  made_paid();
}

void blacksmith_script::blacksmith_make_gem_click() {
  // Without this test weapon 0, the value when nothing is chosen, could be charged for.
  if (!blacksmith_formulas::iron_base(select_make_sword_num)) {
    return;
  }
  if (state_.gem_total < make_gem_cost) {
    show_no_cost(2);
    return;
  }
  // Deducted before made_paid, which refreshes the totals, as with iron.
  state_.gem_total -= make_gem_cost;
  made_paid();
  runtime().store().set_int(stored_keys::gem_total, state_.gem_total);
}

void blacksmith_script::blacksmith_make_end() {
  if (state_.auto_play && bg_obj_home_ui_script != nullptr) {
    bg_obj_home_ui_script->auto_new_sword_show();
  }
  if (player != nullptr) {
    player->new_battle_home_show();
  }
  if (sound() != nullptr) {
    sound()->blacksmith_play();
  }
  engine::settings_store& store = runtime().store();
  // Cleared in the state and in the store alike; select_make_sword refuses to run until the state
  // holds 0.
  state_.blacksmith_making_now = 0;
  store.set_int(stored_keys::blacksmith_making_now, 0);

  // Picture 3 goes with a finished weapon, 0 with the empty state and 1 with a selection.
  holder_picture::show(blacksmith_make_bg_Image, blacksmith_make_bg_sprite_script, 3);
  show(blacksmith_make_text_obj, false);
  for (engine::ui_image* overlay : overlay_Image) {
    set_alpha(overlay, 0);
  }
  show(blacksmith_make_step_2_obj, false);
  show(blacksmith_make_step_2_btn_set_obj, false);
  show(blacksmith_make_step_4_obj, true);
  // The mark is shown only if the blacksmith is not the window on record as open.
  if (state_.home.pop_open_name != "blacksmith") {
    show(new_blacksmith, true);
  }

  // The stored number decides what is granted. The member is brought in line with it because
  // btn_blacksmith_now_use equips from the member.
  const int n =
      store_reader(store).read_int(stored_keys::select_make_sword_num, 0, sword_formulas::count - 1);
  select_make_sword_num = n;
  // Weapons 0 and 62 are never made here. A weapon already owned keeps its level: a completion run again
  // must not take back upgrades bought since.
  if (blacksmith_formulas::iron_base(n) && state_.sword_level[static_cast<std::size_t>(n)] < 1) {
    state_.sword_level[static_cast<std::size_t>(n)] = 1;
    store.set_int(stored_keys::sword_level(n), 1);
  }
  // Comes after the grant: the weapon's level is no longer -1, so the rebuilt list does not offer
  // it again.
  sword_make_get_set();
  if (weapon_make_frame_obj != nullptr) {
    // The frame is moved far away, not hidden; the next selection brings it back to its place.
    weapon_make_frame_obj->transform().set_local_position({10000, 10000, 10000});
  }
  holder_picture::show(weapon_box_make_end, weapon_box_now_sprite_script, n);
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->sword_name_chk(n);
  }
  set_text(blacksmith_make_end_name_text, localization::text_script::sword_name_string);
  if (sword_manager_sword_script != nullptr) {
    // Sets the attack value that is read from sword_script::sword_atk below, so it has to run
    // first. new_sword_num is likewise in place before sword_get_set runs.
    sword_manager_sword_script->sword_atk_set(n);
    sword_script::new_sword_num = n;
    sword_manager_sword_script->sword_get_set();
  }
  std::string attack = std::to_string(sword_script::sword_atk);
  if (game_manager_game_manager != nullptr) {
    game_manager_game_manager->number_string_convert(engine::decimal(sword_script::sword_atk));
    attack = state_.number_string;
  }
  set_text(blacksmith_make_end_damage_text, attack);
}

void blacksmith_script::btn_blacksmith_now_use() {
  if (sound() != nullptr) {
    sound()->sword_use_play();
  }
  // A completion that granted nothing (a stale 0 or 62) has nothing to equip.
  if (state_.sword_level[static_cast<std::size_t>(select_make_sword_num)] >= 1) {
    state_.sword_now_num = select_make_sword_num;
    runtime().store().set_int(stored_keys::sword_now_num, state_.sword_now_num);
  }
  if (sound() != nullptr) {
    sound()->score_up_play();
  }
  if (sword_manager_sword_script != nullptr) {
    // The new number is already in the state and in the store when the sword script is told of the
    // change.
    sword_manager_sword_script->sword_use_blacksmith_click();
  }
  // Hiding step 4 counts as taking the weapon; left on view, it would make the next
  // blacksmith_first_set complete the making again.
  show(blacksmith_make_step_4_obj, false);
  show(blacksmith_pop_obj, false);
}

void blacksmith_script::btn_blacksmith_show_weapon_pop() {
  if (sound() != nullptr) {
    sound()->score_up_play();
    sound()->pop_open_play();
  }
  show(weapon_pop_obj, true);
  // The recorded name changes together with the window, so a completion from now on counts as
  // happening outside the blacksmith and shows its mark.
  state_.home.pop_open_name = "weapon";
  if (sword_manager_sword_script != nullptr) {
    sword_manager_sword_script->weapon_all_set();
  }
  show(blacksmith_make_step_4_obj, false);
  show(blacksmith_pop_obj, false);
}

void blacksmith_script::end_pop_close_chk() {
  // Dismisses a finished weapon that was not equipped. It keeps its level, and the next
  // blacksmith_first_set starts from the empty state.
  if (shown(blacksmith_make_step_4_obj)) {
    show(blacksmith_make_step_4_obj, false);
  }
}

void blacksmith_script::new_home_blacksmith_icon_chk() {
  // The boxes are filled first, because that is where the mark of a newly obtained recipe is
  // switched on.
  sword_make_get_set();
  show(new_blacksmith_obj, false);
  bool any = false;
  for (const engine::game_object* mark : weapon_box_new_obj) {
    any = any || shown(mark);
  }
  // The home mark was hidden above and returns only if at least one box mark is on view.
  if (any) {
    show(new_blacksmith_obj, true);
    if (state_.auto_play && player != nullptr) {
      player->new_battle_home_show();
    }
  }
  // A hidden box may still carry the mark of a recipe that has since been made. Clearing it keeps
  // the mark from reappearing when the box is given to another recipe.
  for (int k = 0; k < box_count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (!shown(weapon_box_obj[i])) {
      show(weapon_box_new_obj[i], false);
    }
  }
}

void blacksmith_script::new_home_blacksmith_icon_chk_2() {
  // Clears the marks on the boxes only; the home mark and the list stay as they are.
  for (engine::game_object* mark : weapon_box_new_obj) {
    show(mark, false);
  }
}

std::vector<std::string> blacksmith_script::missing_links() const {
  // Collects the names of links that are not set. The other methods mostly pass over an absent
  // link quietly, so this list is where it shows.
  link_report report;
  report.need(game_manager_game_manager, "game_manager_game_manager");
  report.need(sword_manager_sword_script, "sword_manager_sword_script");
  report.need(text_manager_text_script, "text_manager_text_script");
  report.need(player, "player_spine_player_act");
  report.need(bg_obj_home_ui_script, "bg_obj_home_ui_script");
  report.need(weapon_pop_obj, "weapon_pop_obj");
  report.need(blacksmith_pop_obj, "blacksmith_pop_obj");
  report.need(blacksmith_make_bg_Image, "blacksmith_make_bg");
  // Four pictures are needed because the highest background index used is 3.
  report.need_holder(blacksmith_make_bg_sprite_script, 4, "blacksmith_make_bg_sprite_script");
  report.need(blacksmith_make_text_obj, "blacksmith_make_text_obj");
  report.need(weapon_box_make, "weapon_box_make");
  report.need(overlay_Image[0], "weapon_box_make_what");
  report.need(overlay_Image[1], "weapon_box_make_back");
  report.need(blacksmith_make_select_name_text, "blacksmith_make_select_name_text");
  report.need(blacksmith_make_step_2_obj, "blacksmith_make_step_2_obj");
  report.need(blacksmith_make_step_2_btn_set_obj, "blacksmith_make_step_2_btn_set_obj");
  report.need(make_iron_cost_text, "make_iron_cost_text");
  report.need(make_gem_cost_text, "make_gem_cost_text");
  report.need(blacksmith_make_time_text, "blacksmith_make_time_text");
  report.need(blacksmith_no_cost_obj, "blacksmith_no_cost_obj");
  report.need(blacksmith_make_step_4_obj, "blacksmith_make_step_4_obj");
  report.need(weapon_box_make_end, "weapon_box_make_end");
  report.need_holder(weapon_box_now_sprite_script, box_count, "weapon_box_now_sprite_script");
  report.need(blacksmith_make_end_name_text, "blacksmith_make_end_name_text");
  report.need(blacksmith_make_end_damage_text, "blacksmith_make_end_damage_text");
  report.need(weapon_make_frame_obj, "weapon_make_frame_obj");
  report.need_holder(weapon_box_make_sprite_script, box_count, "weapon_box_make_sprite_script");
  report.need(blacksmith_scroll_contents_RectTransform, "blacksmith_scroll_contents");
  report.need(new_blacksmith_obj, "new_blacksmith_obj");
  report.need(new_blacksmith, "new_blacksmith");
  // Each box needs its own object, picture and new mark, reported under the box number k.
  for (int k = 0; k < box_count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    report.need_numbered(weapon_box_obj[i], "make_box_", k, "_obj");
    report.need_numbered(weapon_box_Image[i], "make_box_", k, "_obj picture");
    report.need_numbered(weapon_box_new_obj[i], "make_box_", k, "_new_obj");
  }
  return report.missing;
}
