/*
 * Keeps the worn armor and the owned collection in the shared game state and brings the hero, the
 * list and the store in line with them. At start both are read from the store and the hero is
 * dressed; armor_get_set later rebuilds the list, handing one letter and one height at a time to
 * armor_view_set through members. A click changes the worn number first and then lets
 * armor_equip_set redraw and save it. get_armor_num carries a newly obtained armor into the list
 * until a click or armor_box_new_all_hide clears it.
 */
#include "equipment/armor_script.h"

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/prologue_mark.h"
#include "core/sprite_script.h"
#include "core/store_reader.h"
#include "core/stored_keys.h"
#include "effects/sound_script.h"
#include "engine/button.h"
#include "engine/game_object.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/runtime.h"
#include "engine/settings_store.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/armor_formulas.h"
#include "equipment/collect_percent.h"
#include "equipment/holder_picture.h"
#include "equipment/link_report.h"
#include "equipment/sword_script.h"
#include "localization/text_script.h"

namespace {

using engine::linked::set_text;
using engine::linked::show;
using engine::linked::shown;
// Five pictures at 0.033 seconds each: the wear effect lasts about 0.165 seconds.
constexpr int effect_frames = 5;
constexpr double effect_wait = 0.033;

}  // namespace

void armor_script::start() {
  const store_reader reader(runtime().store());
  state_.armor_now_num = reader.read_int(stored_keys::armor_now_num, 0, 20);
  state_.armor_save_string = reader.read_collection(stored_keys::armor_save_string, alphabet);
  // The check works on a normalised copy, so the collection stays as it was read. An unowned
  // number falls back to 0 before the hero is dressed from it.
  if (!armor_formulas::owned(armor_formulas::normalise(state_.armor_save_string), state_.armor_now_num)) {
    engine::logger::warning("stored ARMOR_NOW_NUM = " + std::to_string(state_.armor_now_num) +
                            " is not an owned armor, using 0");
    state_.armor_now_num = 0;
  }
  intro_chk = read_prologue_mark(runtime().store());
  if (intro_chk == 100) {
    if (PLayButton != nullptr) {
      PLayButton->set_interactable(true);
    }
    armor_equip_set();
  } else {
    // Until the prologue is done the hero wears a fixed outfit. armor_equip_set is not used here,
    // as it would also write the worn number to the store.
    armor_equip_first_set();
    if (PLayButton != nullptr) {
      PLayButton->set_interactable(false);
    }
  }
  engine::logger::info("armor_save_string = " + engine::logger::clipped(state_.armor_save_string));
  for (const char letter : state_.armor_save_string) {
    // Letters a to g and the fill have no flag and give null.
    if (bool* flag = owned_flag(letter)) {
      *flag = true;
    }
  }
}

void armor_script::update() {
  // Checked on each update, so an intro_chk that becomes 100 after start also unlocks the button.
  if (intro_chk == 100 && PLayButton != nullptr) {
    PLayButton->set_interactable(true);
  }
}

// Maps 'h' to the first flag and 't' to the thirteenth. The pointer leads to the member itself, so
// writing through it sets the flag.
bool* armor_script::owned_flag(char letter) {
  bool* flags[] = {&armor_h_get_bool, &armor_i_get_bool, &armor_j_get_bool, &armor_k_get_bool,
                   &armor_l_get_bool, &armor_m_get_bool, &armor_n_get_bool, &armor_o_get_bool,
                   &armor_p_get_bool, &armor_q_get_bool, &armor_r_get_bool, &armor_s_get_bool,
                   &armor_t_get_bool};
  if (letter < 'h' || letter > 't') {
    return nullptr;
  }
  return flags[letter - 'h'];
}

void armor_script::armor_get_set() {
  std::string& owned = state_.armor_save_string;
  owned = armor_formulas::normalise(owned);
  // Counted between normalising and padding, because the padded string has at least 20 characters
  // whatever is owned. "cfh" gives 3 and a content height of 475.
  scroll_height = static_cast<int>(owned.size());
  collect_set();
  owned = armor_formulas::padded(owned);
  engine::logger::info("armor_save_string = " + owned);
  armor_name_set();
  armor_equip_set();
  if (armor_scroll_contents_RectTransform != nullptr) {
    armor_scroll_contents_RectTransform->set_size(
        {515, static_cast<float>(armor_formulas::content_height(scroll_height))});
  }
  // Normalising has moved the letters to the front, so the index is the row position: "cfh" puts
  // c, f and h at -182, -297 and -412. Characters past the twentieth get no row.
  for (int i = 0; i < armor_formulas::padded_length && i < static_cast<int>(owned.size()); ++i) {
    if (owned[static_cast<std::size_t>(i)] == '0') {
      continue;
    }
    armor_what_string = owned[static_cast<std::size_t>(i)];
    armor_y_pos = armor_formulas::row_y(i);
    armor_view_set();
  }
}

void armor_script::armor_view_set() {
  // Works on armor_what_string and armor_y_pos, which the caller sets before each call.
  const int n = armor_formulas::number_of(armor_what_string);
  if (n == 0) {
    return;
  }
  if (engine::game_object* row = armor_box_obj[static_cast<std::size_t>(n)]) {
    // The row keeps its own depth; only x and y are replaced.
    const float depth = row->transform().local_position().z;
    row->transform().set_local_position({0, static_cast<float>(armor_y_pos), depth});
  }
  if (bool* flag = owned_flag(armor_what_string)) {
    *flag = true;
  }
  // Marks are only switched on here, so rows that were new before stay marked.
  if (get_armor_num == n) {
    show(new_cloth, true);
    show(armor_box_new[static_cast<std::size_t>(n)], true);
  }
}

void armor_script::collect_set() {
  // Needs scroll_height to be counted already. The total of 20 leaves out armor 0, which is not in
  // the string.
  armor_get_total_float = static_cast<float>(scroll_height);
  collect_p = collect_percent::percent(scroll_height, 20);
  set_text(collect_p_text, collect_percent::text(collect_p));
}

void armor_script::armor_name_set() {
  if (text_manager_text_script == nullptr) {
    return;
  }
  for (int n = 0; n < row_count; ++n) {
    // Each call leaves its result in the text script's two strings, so both labels are set before
    // the next number is asked for.
    text_manager_text_script->set_text_armor_name(n);
    set_text(armor_name[static_cast<std::size_t>(n)], text_manager_text_script->armor_name_string);
    set_text(armor_skill[static_cast<std::size_t>(n)], text_manager_text_script->armor_skill_string);
  }
}

void armor_script::armor_equip_set() {
  // This picture stays for armor 0; for any other worn armor the loop below replaces it.
  holder_picture::show(player_face_Image, player_face_sprite_script, 0);
  const int worn = state_.armor_now_num;
  if (worn == 0) {
    if (player_skeleton_ani != nullptr) {
      player_skeleton_ani->set_skin(std::string(armor_formulas::skin(0)));
    }
    show(armor_box_btn[0], false);
  } else {
    show(armor_box_btn[0], true);
  }
  for (int n = 1; n < row_count; ++n) {
    if (worn == n) {
      if (player_skeleton_ani != nullptr) {
        player_skeleton_ani->set_skin(std::string(armor_formulas::skin(n)));
      }
      show(armor_box_btn[static_cast<std::size_t>(n)], false);
      holder_picture::show(player_face_Image, player_face_sprite_script, armor_formulas::face(n));
    } else {
      show(armor_box_btn[static_cast<std::size_t>(n)], true);
    }
  }
  // A skin change drops the attachments: the weapon goes back on after the set-up pose.
  if (player_skeleton_ani != nullptr) {
    player_skeleton_ani->set_to_setup_pose();
  }
  if (sword_manager_sword_script != nullptr) {
    sword_manager_sword_script->sword_now_set();
  }
  runtime().store().set_int(stored_keys::armor_now_num, worn);
  // This holder goes by armor number, not by face index: armor 3 shows picture 3 here but face 10
  // above.
  holder_picture::show(armor_now_main_Image, armor_now_main_sprite_script, worn);
}

void armor_script::armor_use_click(int num) {
  // Only owned armor is worn: armor 0 always, any other while its letter is in the collection.
  if (!armor_formulas::owned(armor_formulas::normalise(state_.armor_save_string), num)) {
    engine::logger::warning("armor_use_click: armor " + std::to_string(num) + " is not owned");
    return;
  }
  start_routine(wear_effect_corou());
  // Set before armor_equip_set, which takes the number from the state to dress the hero and to
  // store it.
  state_.armor_now_num = num;
  // Row 0 has no new mark.
  if (num >= 1) {
    show(armor_box_new[static_cast<std::size_t>(num)], false);
  }
  armor_equip_set();
  if (game_manager_game_manager != nullptr) {
    game_manager_game_manager->player_state_set();
  }
  // The common mark stays on while another row is still marked new.
  bool any = false;
  for (int n = 1; n < row_count; ++n) {
    any = any || shown(armor_box_new[static_cast<std::size_t>(n)]);
  }
  show(new_cloth, any);
  // Cleared so that the next armor_get_set does not mark this armor again.
  get_armor_num = 0;
}

// The sound does not depend on the effect image. The image is made opaque, stepped through its
// pictures and then made transparent, not hidden; each wait hands control back between pictures.
engine::routine armor_script::wear_effect_corou() {
  if (sound_script::sound_singleton != nullptr) {
    sound_script::sound_singleton->armor_use_play();
  }
  engine::ui_image* target = armor_use_effect_Image;
  if (target == nullptr) {
    co_return;
  }
  target->set_color({1, 1, 1, 1});
  for (int frame = 0; frame < effect_frames; ++frame) {
    holder_picture::show(target, armor_use_sprite_script, frame);
    co_await engine::wait_seconds{effect_wait};
  }
  target->set_color({1, 1, 1, 0});
}

void armor_script::armor_box_new_all_hide() {
  // If the number stayed set, the next armor_get_set would show its mark again.
  get_armor_num = 0;
  for (int n = 1; n < row_count; ++n) {
    show(armor_box_new[static_cast<std::size_t>(n)], false);
  }
}

void armor_script::face_first_set() {
  holder_picture::show(player_face_Image, player_face_sprite_script, 0);
}

// Gives the hero the skin and face of armor 2 without touching armor_now_num or the store.
void armor_script::armor_equip_first_set() {
  if (player_skeleton_ani != nullptr) {
    player_skeleton_ani->set_skin("soldier");
    player_skeleton_ani->set_to_setup_pose();
  }
  holder_picture::show(player_face_Image, player_face_sprite_script, 2);
}

std::vector<std::string> armor_script::missing_links() const {
  link_report report;
  report.need(game_manager_game_manager, "game_manager_game_manager");
  report.need(sword_manager_sword_script, "sword_manager_sword_script");
  report.need(text_manager_text_script, "text_manager_text_script");
  for (int n = 0; n < row_count; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const std::string row = "armor_box_" + std::to_string(n);
    // Armor 0 is neither placed nor marked new, so these two links are asked for from row 1 on.
    if (n >= 1) {
      report.need(armor_box_obj[i], row + "_obj");
      report.need(armor_box_new[i], row + "_new");
    }
    report.need(armor_name[i], "armor_name_" + std::to_string(n));
    report.need(armor_skill[i], "armor_skill_" + std::to_string(n));
    report.need(armor_box_btn[i], row + "_btn");
  }
  report.need(new_cloth, "new_cloth");
  report.need(armor_scroll_contents_RectTransform, "armor_scroll_contents_RectTransform");
  report.need(player_skeleton_ani, "player_skeleton_ani");
  report.need(player_face_Image, "player_face_Image");
  report.need_holder(player_face_sprite_script, row_count, "player_face_sprite_script");
  report.need(armor_now_main_Image, "armor_now_main_Image");
  report.need_holder(armor_now_main_sprite_script, row_count, "armor_now_main_sprite_script");
  report.need(armor_use_effect_Image, "armor_use_effect_Image");
  // Holders are checked for the number of pictures that will be asked of them, here frames 0 to 4.
  report.need_holder(armor_use_sprite_script, effect_frames, "armor_use_sprite_script");
  report.need(PLayButton, "PLayButton");
  report.need(collect_p_text, "collect_p_text");
  return report.missing;
}
