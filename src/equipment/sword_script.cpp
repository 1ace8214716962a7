/*
 * Computes the attack, upgrade price and bonus totals of the hero's weapons from the shared game
 * state, and paints the home icons, the upgrade pop-up and the weapon list from them. Most paths
 * pass through sword_atk_set, which leaves its results in fields that the painting methods then
 * read. A full refresh therefore runs damage_total_set, sword_now_set and sword_get_set in that
 * order, so that sword_atk belongs to the equipped weapon while the list compares against it. The
 * pop-up methods point the same fields at the selected weapon instead. Equipping and upgrading
 * also write the new number or level to the settings store.
 */
#include "equipment/sword_script.h"

#include "core/game_manager.h"
#include "core/game_state.h"
#include "core/sprite_script.h"
#include "core/stored_keys.h"
#include "effects/sound_script.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/linked_calls.h"
#include "engine/logger.h"
#include "engine/rect_size.h"
#include "engine/runtime.h"
#include "engine/saturating.h"
#include "engine/settings_store.h"
#include "engine/skeleton_animation.h"
#include "engine/sprite_renderer.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "equipment/blacksmith_script.h"
#include "equipment/bonus_totals.h"
#include "equipment/collect_percent.h"
#include "equipment/holder_picture.h"
#include "equipment/link_report.h"
#include "equipment/sword_formulas.h"
#include "home/home_ui_script.h"
#include "home/summon_script.h"
#include "localization/text_script.h"

namespace {

using engine::linked::set_text;
using engine::linked::show;
using engine::linked::shown;

constexpr int flash_frames = 5;
constexpr int first_counted = 1;  // weapon 0 is never counted nor marked new
constexpr int last_weapon = sword_formulas::count - 1;

// A float that has no decimal form counts as zero, so the bonus it stands for simply drops out of
// the total.
engine::decimal amount(float value) {
  return engine::decimal::from_float(value).value_or(engine::decimal());
}

sound_script* sound() {
  return sound_script::sound_singleton;
}

}  // namespace

void sword_script::start() {
  wait_effect_delay = 0.033f;
}

// ---- Bonus totals, maximum health and damage

void sword_script::item_total_set() {
  // The totals are computed in full before being written back to the state. The two values kept
  // here as well are copies, stale until the next call; auto_play_hit is static and so shared by
  // all instances.
  const bonus_totals::result totals = bonus_totals::compute(state_);
  bonus_totals::apply(totals, state_);
  rebirth_bonus = totals.rebirth_bonus;
  auto_play_hit = totals.auto_play_hit;
}

// Example: a weapon attack of 100 with a bonus of 20 gives 120. A stat_atk of 10 then adds 10 plus
// 120 * 0.5 = 60, which makes 190, and x2_int 2 doubles that to 380.
void sword_script::damage_total_set() {
  // Must come first: damage_sword may still belong to another weapon, such as the one selected in
  // the pop-up.
  sword_atk_set(state_.sword_now_num);
  const engine::decimal& d = damage_sword;
  engine::decimal total = d + d * amount(state_.damage_bonus * 0.01f);
  const int a = state_.stat_atk;
  total = total + (engine::decimal(a) + total * amount(static_cast<float>(a) * 0.05f));
  state_.damage_total = total * engine::decimal(state_.x2_int);
  if (state_.intro_chk == 0) {
    holder_picture::show(armor_now_main_Image, armor_now_main_sprite_script, 2);
    holder_picture::show(weapon_now_main_Image, weapon_box_sprite_script, 36);
  }
  // The summon is refreshed last, once the new damage_total is in the state.
  if (summon != nullptr) {
    summon->summon_now_set();
  }
}

// Example: level 10, hp_bonus 20 and stat_hp 5. The base is 100 * 0.7 + 39 = 109, the bonus makes
// it 130.8, and the stat adds 5 plus 130.8 * 5 * 0.1 = 65.4, about 201.2 in all. The stat thus
// counts by its square. hp_max holds this value before x2_int, player_max_hp the one after it.
void sword_script::player_hp_total_set() {
  const engine::decimal level(state_.player_level);
  const engine::decimal stat(state_.stat_hp);
  // The factor is parsed from text because 0.7 has no exact float form. The level is widened to 64
  // bits before 29 is added, so the sum cannot overflow an int.
  engine::decimal h = level * level * engine::decimal::parse("0.7").value_or(engine::decimal()) +
                      engine::decimal(static_cast<std::int64_t>(state_.player_level) + 29);
  hp_max = h;
  h = h + h * amount(state_.hp_bonus * 0.01f);
  hp_max = (h + stat) + (h * stat) * amount(static_cast<float>(state_.stat_hp) * 0.02f);
  state_.player_max_hp = hp_max * engine::decimal(state_.x2_int);
}

// ---- Attack of a weapon at its level

void sword_script::sword_atk_set(int n) {
  if (n >= 0 && n < sword_formulas::count) {
    sword_first_atk = sword_formulas::base(n);
    sword_increase_level = state_.sword_level[static_cast<std::size_t>(n)];
  }
  // From here on only the stored base and level are used, which is how a number outside the table
  // falls back to earlier values. The level is a copy, so a level change shows up only after
  // another call.
  const std::int64_t b = sword_first_atk;
  const int l = sword_increase_level;
  sword_atk = sword_formulas::attack(b, l);
  damage_sword = engine::decimal(sword_atk);
  // At the largest int, l + 1 would overflow, so the next attack is taken at the same level.
  damage_next = sword_formulas::attack(b, l == INT32_MAX ? l : l + 1);
  damage_plus = sword_formulas::sub(damage_next, sword_atk);
  // The price depends on the gain, so damage_plus has to be ready by now.
  upgrade_cost = sword_formulas::upgrade_cost(damage_plus, l, state_.upgrade_bonus);
}

// Leaves sword_atk alone, so a caller can hold one weapon's attack there and compare another
// against it. The level field, however, is shared with sword_atk_set and is overwritten.
void sword_script::sword_atk_chk_up_icon(int n) {
  if (n >= 0 && n < sword_formulas::count) {
    sword_first_atk_chk = sword_formulas::base(n);
    sword_increase_level = state_.sword_level[static_cast<std::size_t>(n)];
  }
  sword_atk_chk = sword_formulas::attack(sword_first_atk_chk, sword_increase_level);
}

// ---- Equip, upgrade and the upgrade pop-up

std::string sword_script::short_text(const engine::decimal& value) {
  // Without the manager the number is shown in its plain decimal form.
  if (game_manager_game_manager == nullptr) {
    return value.to_string();
  }
  // The converter leaves its text in state_.number_string, which the next conversion overwrites.
  // Returning a string by value gives each caller its own copy.
  game_manager_game_manager->number_string_convert(value);
  return state_.number_string;
}

void sword_script::sword_now_set() {
  const int n = state_.sword_now_num;
  holder_picture::show(weapon_now_main_Image, weapon_box_sprite_script, n);
  holder_picture::show(weapon_box_now_Image, weapon_box_sprite_script, n);
  holder_picture::show(armor_now_main_Image, armor_now_main_sprite_script, state_.armor_now_num);
  // The attack is printed as the last sword_atk_set left it; nothing is computed here.
  set_text(weapon_now_damage_text, short_text(engine::decimal(sword_atk)));
  // The level array and the attachment name are only looked up for a number inside the table;
  // otherwise the level texts keep their old content.
  if (n >= 0 && n < sword_formulas::count) {
    if (player_skeleton_ani != nullptr) {
      player_skeleton_ani->set_attachment("weapon", sword_formulas::attachment_name(n));
    }
    const std::string level = "Lv." + std::to_string(state_.sword_level[static_cast<std::size_t>(n)]);
    set_text(lv_sword_state_Text, level);
    set_text(weapon_now_level_text, level);
  }
  if (text_manager_text_script != nullptr) {
    // The lookup leaves its answer in the static sword_name_string, so it has to run right before
    // that string is read.
    text_manager_text_script->sword_name_chk(n);
  }
  set_text(weapon_now_name_text, localization::text_script::sword_name_string);
  // Early in the intro this replaces the attachment set above, so it must stay after it.
  if (state_.intro_chk < 3 && player_skeleton_ani != nullptr) {
    player_skeleton_ani->set_attachment("weapon", "weapon/036");
  }
}

void sword_script::sword_upgrade_pop_open() {
  // This text doubles as the lock: while it is not empty, sword_use_click refuses to equip and the
  // pop-up shows the lock picture. It is cleared first so that the previous weapon's lock does not
  // carry over.
  set_text(weapon_use_no_level, "");
  if (sound() != nullptr) {
    sound()->score_up_play();
    sound()->pop_open_play();
  }
  show(weapon_upgrade_pop, true);
  // The tapped box is known only by its picture's name. A name that matches no weapon leaves the
  // earlier selection in place.
  if (const std::optional<int> found = sword_formulas::weapon_of_box_sprite(select_sword_name)) {
    select_sword_num = *found;
    const int n = select_sword_num;
    set_text(weapon_select_lv_text, "lv." + std::to_string(state_.sword_level[static_cast<std::size_t>(n)]));
    // Weapon 0 has no level limit. For the others, a hero of level 12 facing a limit of 20 gets
    // the prefix followed by "20".
    if (n >= 1 && state_.player_level < state_.sword_limit[static_cast<std::size_t>(n)]) {
      const std::string prefix =
          text_manager_text_script != nullptr ? text_manager_text_script->use_lv_no : "";
      set_text(weapon_use_no_level, prefix + std::to_string(state_.sword_limit[static_cast<std::size_t>(n)]));
    }
  }
  holder_picture::show(weapon_box_select_Image, weapon_box_sprite_script, select_sword_num);
  if (text_manager_text_script != nullptr) {
    text_manager_text_script->sword_name_chk(select_sword_num);
  }
  set_text(weapon_select_name_text, localization::text_script::sword_name_string);
  // Comes last because it needs both the new selection and the lock text.
  upgrade_pop_damage_set();
}

// Points the shared attack and price fields at the selected weapon and leaves them so. Whoever
// needs the equipped weapon's numbers afterwards must call damage_total_set again.
void sword_script::upgrade_pop_damage_set() {
  sword_atk_set(select_sword_num);
  set_text(weapon_upgrade_cost_text, short_text(engine::decimal(upgrade_cost)));
  // The sign is also read back by weapon_upgrade_click, which does nothing while it is shown.
  show(sword_cost_no_obj, state_.gold_total < engine::decimal(upgrade_cost));
  set_text(weapon_select_damage_text, short_text(damage_sword));
  set_text(weapon_upgrade_plus_text, "+" + short_text(engine::decimal(damage_plus)));
  set_text(weapon_upgrade_next_text, short_text(engine::decimal(damage_next)));
  // Here the equipped weapon goes into sword_atk_chk and the selected one stays in sword_atk, the
  // reverse of the list. With 80 equipped and 120 selected, the icon appears.
  sword_atk_chk_up_icon(state_.sword_now_num);
  show(up_icon_select, sword_atk_chk < sword_atk);
  holder_picture::show(up_icon_select_Image, up_icon_sprite_script, 0);
  // The lock wins over the comparison: the icon is shown with picture 1 even when the weapon is
  // weaker.
  if (weapon_use_no_level != nullptr && !weapon_use_no_level->text().empty()) {
    show(up_icon_select, true);
    holder_picture::show(up_icon_select_Image, up_icon_sprite_script, 1);
  }
}

void sword_script::weapon_upgrade_click() {
  if (shown(sword_cost_no_obj)) {
    return;
  }
  const int n = select_sword_num;
  if (n < 0 || n >= sword_formulas::count) {
    return;
  }
  // A reference into the state, so the increment below changes the stored level directly.
  int& level = state_.sword_level[static_cast<std::size_t>(n)];
  // A weapon at the top of the level range it is read in takes no more upgrades, and no gold for them.
  if (level >= game_state::level_most) {
    return;
  }
  // The price of the pop-up's weapon: another computation may have run since the pop-up showed it.
  sword_atk_set(n);
  if (state_.gold_total < engine::decimal(upgrade_cost)) {
    show(sword_cost_no_obj, true);
    return;
  }
  if (sound() != nullptr) {
    sound()->sword_upgrade_play();
  }
  // The gold must be taken before damage_total_set runs, since that recomputes upgrade_cost for
  // the equipped weapon.
  state_.gold_total = state_.gold_total - engine::decimal(upgrade_cost);
  if (game_manager_game_manager != nullptr) {
    game_manager_game_manager->get_total_set();
  }
  // The archive counter stops at its limit instead of wrapping round.
  state_.archive.upgrade_count = engine::saturating_add(state_.archive.upgrade_count, 1);
  weapon_upgrade_effect_start();
  level += 1;
  runtime().store().set_int(stored_keys::sword_level(n), level);
  set_text(weapon_select_lv_text, "lv." + std::to_string(level));
  // The order matters. damage_total_set puts the equipped weapon's attack into sword_atk, the next
  // two calls show it and compare with it, and the last call turns the shared fields back to the
  // pop-up's weapon with its new price.
  damage_total_set();
  sword_now_set();
  sword_get_set();
  upgrade_pop_damage_set();
}

void sword_script::sword_use_click() {
  // A non-empty text means the hero's level is below the weapon's limit.
  if (weapon_use_no_level != nullptr && !weapon_use_no_level->text().empty()) {
    return;
  }
  if (sound() != nullptr) {
    sound()->sword_use_play();
  }
  show(up_icon_select, false);
  state_.sword_now_num = select_sword_num;
  runtime().store().set_int(stored_keys::sword_now_num, state_.sword_now_num);
  damage_total_set();
  sword_now_set();
  sword_get_set();
  if (weapon_use_effect_Image != nullptr && !running(weapon_use_effect_Image)) {
    // The wait follows the time scale: 0.033 at scale 1, 0.066 at scale 2. The field is shared and
    // read again at every picture, so a flash already under way takes the new wait too.
    wait_effect_delay = 0.033f * runtime().time().time_scale();
    start_routine(flash_corou(weapon_use_effect_Image));
  }
}

// Chooses no weapon itself: sword_now_num must already hold the new one. The blacksmith's pop-up
// is refreshed after the list.
void sword_script::sword_use_blacksmith_click() {
  if (sound() != nullptr) {
    sound()->sword_use_play();
  }
  damage_total_set();
  sword_now_set();
  sword_get_set();
  if (blacksmith_pop_blacksmith_script != nullptr) {
    blacksmith_pop_blacksmith_script->sword_make_get_set();
    blacksmith_pop_blacksmith_script->new_home_blacksmith_icon_chk();
    blacksmith_pop_blacksmith_script->end_pop_close_chk();
  }
}

// The complete refresh without a sound, for use after a weapon number or level has changed in the
// state.
void sword_script::weapon_all_set() {
  damage_total_set();
  sword_now_set();
  sword_get_set();
}

void sword_script::sword_upgrade_pop_close() {
  if (sound() != nullptr) {
    sound()->pop_open_play();
    sound()->score_up_play();
  }
  show(weapon_upgrade_pop, false);
}

void sword_script::weapon_list_closed() {
  show(weapon_upgrade_pop, false);
}

void sword_script::king_sword_get() {
  state_.sword_level[62] = 1;
  runtime().store().set_int(stored_keys::sword_level(62), 1);
  // The next sword_get_set finds this number and marks the weapon's box; until then only the
  // general mark is shown.
  new_sword_num = 62;
  show(new_sword_obj, true);
}

void sword_script::intro_reset_main_sword_icon() {
  holder_picture::show(armor_now_main_Image, armor_now_main_sprite_script, 0);
  holder_picture::show(weapon_now_main_Image, weapon_box_sprite_script, 0);
}

// An image's alpha is the only record that its flash is under way: the routine sets it to 1 and
// back to 0 at the end. Flash images must therefore start out with alpha 0, or they count as busy.
// Null gives false, so callers test for it separately.
bool sword_script::running(const engine::ui_image* target) {
  return target != nullptr && target->color().a != 0.0f;
}

void sword_script::weapon_upgrade_effect_start() {
  wait_effect_delay = 0.033f * runtime().time().time_scale();
  // The first idle image takes the flash, so quick upgrades can overlap on up to three images.
  // When all are busy, the upgrade goes through without a flash.
  for (engine::ui_image* slot : weapon_upgrade_effect_Image) {
    if (slot != nullptr && !running(slot)) {
      start_routine(flash_corou(slot));
      return;
    }
  }
}

void sword_script::weapon_auto_effect_start() {
  if (weapon_auto_effect_SpriteRenderer != nullptr) {
    start_routine(auto_flash_corou());
  }
}

// The target must not be null, as it is used without a test; both callers check first.
engine::routine sword_script::flash_corou(engine::ui_image* target) {
  target->set_color({1, 1, 1, 1});
  for (int frame = 0; frame < flash_frames; ++frame) {
    holder_picture::show(target, weapon_use_sprite_script, frame);
    co_await engine::wait_seconds{wait_effect_delay};
  }
  // Alpha 0 hides the image and also frees it for the next flash.
  target->set_color({1, 1, 1, 0});
}

engine::routine sword_script::auto_flash_corou() {
  engine::sprite_renderer* target = weapon_auto_effect_SpriteRenderer;
  target->set_color({1, 1, 1, 1});
  for (int frame = 0; frame < flash_frames; ++frame) {
    holder_picture::show(target, weapon_use_sprite_script, frame);
    co_await engine::wait_seconds{wait_effect_delay};
  }
  target->set_color({1, 1, 1, 0});
}

// ---- Auto weapon, counts and new marks

void sword_script::auto_sword_set() {
  if (state_.auto_sword_get != 1) {
    return;
  }
  // Searching from the top makes the first match the highest number. With 5, 12 and 30 owned and
  // the limit of 30 above the hero's level, 12 is taken. The attack is not compared, and if
  // nothing fits the weapon in use stays.
  for (int n = last_weapon; n >= first_counted; --n) {
    const auto i = static_cast<std::size_t>(n);
    if (state_.player_level >= state_.sword_limit[i] && state_.sword_level[i] >= 1) {
      auto_sword_change_num = n;
      auto_sword_ok();
      return;
    }
  }
}

void sword_script::auto_sword_ok() {
  // Without this, each call would repeat the flash and the sound for a weapon already in use.
  if (auto_sword_change_num == state_.sword_now_num) {
    return;
  }
  state_.sword_now_num = auto_sword_change_num;
  weapon_auto_effect_start();
  if (sound() != nullptr) {
    sound()->sword_use_play();
  }
  sword_now_set();
  damage_total_set();
  runtime().store().set_int(stored_keys::sword_now_num, state_.sword_now_num);
}

void sword_script::get_sword_total_count() {
  int count = 0;
  for (int n = first_counted; n <= last_weapon; ++n) {
    // Any level other than 0 counts here, a negative one included, while
    // sword_get_make_total_count takes only 1 and above.
    if (state_.sword_level[static_cast<std::size_t>(n)] != 0) {
      ++count;
    }
  }
  sword_get_total_int = count;
  engine::logger::info("sword_get_total_int = " + std::to_string(count));
}

void sword_script::sword_get_make_total_count() {
  int count = 0;
  for (int n = first_counted; n <= last_weapon; ++n) {
    if (state_.sword_level[static_cast<std::size_t>(n)] >= 1) {
      ++count;
    }
  }
  sword_get_make_total_int = count;
  engine::logger::info("sword_get_make_total_int = " + std::to_string(count));
}

void sword_script::collect_set() {
  sword_get_make_total_count();
  sword_get_make_total_int_float = static_cast<float>(sword_get_make_total_int);
  // Weapon 0 is left out of the count, so the last number is also the count that makes a full
  // collection.
  collect_p = collect_percent::percent(sword_get_make_total_int, last_weapon);
  set_text(collect_p_text, collect_percent::text(collect_p));
}

// Reads the marks from the boxes rather than from new_sword_num, so it must run after
// sword_get_set has set them. One visible mark is enough to light the general one.
void sword_script::new_home_sword_icon_chk() {
  bool any = false;
  for (int n = first_counted; n < box_count; ++n) {
    any = any || shown(weapon_box_new_obj[static_cast<std::size_t>(n)]);
  }
  show(new_sword_obj, any);
  if (bg_home_ui_script != nullptr) {
    if (any) {
      bg_home_ui_script->auto_new_sword_show();
    } else {
      bg_home_ui_script->auto_new_sword_hide();
    }
  }
}

void sword_script::new_sword_box_all_hide() {
  for (int n = first_counted; n < box_count; ++n) {
    show(weapon_box_new_obj[static_cast<std::size_t>(n)], false);
  }
  // Without this reset the next sword_get_set would mark the same weapon again.
  new_sword_num = no_new_sword;
  show(new_sword_obj, false);
  if (bg_home_ui_script != nullptr) {
    bg_home_ui_script->auto_new_sword_hide();
  }
}

// For weapon 0 or a number outside the table the previous limit stays in sword_limit_chk.
void sword_script::sword_limit_chk_void(int n) {
  if (n >= 1 && n <= last_weapon) {
    sword_limit_chk = state_.sword_limit[static_cast<std::size_t>(n)];
  }
}

void sword_script::sword_level_get_set(int n) {
  if (n >= 0 && n <= last_weapon) {
    sword_get_level_view = state_.sword_level[static_cast<std::size_t>(n)];
  }
}

// ---- The weapon list

void sword_script::sword_get_set() {
  std::vector<int> owned;
  if (state_.sword_level[0] > 0) {
    owned.push_back(0);
  }
  for (int n = 1; n <= last_weapon; ++n) {
    if (state_.sword_level[static_cast<std::size_t>(n)] > 0) {
      owned.push_back(n);
    }
  }
  const int count = static_cast<int>(owned.size());
  if (weapon_scroll_contents_RectTransform != nullptr) {
    // The division drops the remainder: 12 owned weapons give 2 * 110 + 110 = 330, and so do 10.
    weapon_scroll_contents_RectTransform->set_size({515, static_cast<float>((count / 5) * 110 + 110)});
  }
  // Padding gives every box an entry, and past the first box a 0 means empty. Owning 0, 3 and 7
  // fills boxes 0 to 2 and hides the rest.
  owned.resize(box_count, 0);

  const auto place_frame = [this](int k) {
    if (weapon_use_frame != nullptr && weapon_box_obj[static_cast<std::size_t>(k)] != nullptr) {
      weapon_use_frame->transform().set_local_position(
          weapon_box_obj[static_cast<std::size_t>(k)]->transform().local_position());
    }
  };
  for (int k = 0; k < box_count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const int w = owned[i];
    if (k > 0 && w == 0) {
      show(weapon_box_obj[i], false);
      continue;
    }
    show(weapon_box_obj[i], true);
    holder_picture::show(weapon_box_Image[i], weapon_box_sprite_script, w);
    // The first box shows weapon 0's level, as it always holds weapon 0.
    const int level = k == 0 ? state_.sword_level[0] : state_.sword_level[static_cast<std::size_t>(w)];
    set_text(weapon_box_lv_text[i], "Lv." + std::to_string(level));
    if (w == state_.sword_now_num) {
      place_frame(k);
    }
    sword_atk_chk_up_icon(w);
    // The equipped weapon equals itself, so it gets no icon.
    show(up_icon_obj[i], sword_atk < sword_atk_chk);
    if (k == 0) {
      continue;
    }
    // Marks are only switched on here; new_sword_box_all_hide takes them off.
    if (w == new_sword_num) {
      show(weapon_box_new_obj[i], true);
    }
    sword_limit_chk_void(w);
    // Too low a level forces the icon on with picture 1. Otherwise only the picture is reset, and
    // the comparison above decides whether it is seen.
    if (state_.player_level < sword_limit_chk) {
      show(up_icon_obj[i], true);
      holder_picture::show(up_icon_Image[i], up_icon_sprite_script, 1);
    } else {
      holder_picture::show(up_icon_Image[i], up_icon_sprite_script, 0);
    }
  }

  // Uses the frame's position, so it must follow the loop that places it. A frame at y -660 moves
  // the contents to 330, or to 396 from weapon 61 on.
  if (weapon_scroll_contents != nullptr && weapon_use_frame != nullptr && state_.sword_now_num >= 31) {
    const float factor = state_.sword_now_num >= 61 ? -0.6f : -0.5f;
    weapon_scroll_contents->transform().set_local_position(
        {0, weapon_use_frame->transform().local_position().y * factor, 0});
  }
  new_home_sword_icon_chk();
  collect_set();
}

std::vector<std::string> sword_script::missing_links() const {
  link_report report;
  report.need(game_manager_game_manager, "game_manager_game_manager");
  report.need(text_manager_text_script, "text_manager_text_script");
  report.need(bg_home_ui_script, "bg_home_ui_script");
  report.need(blacksmith_pop_blacksmith_script, "blacksmith_pop_blacksmith_script");
  report.need(player_skeleton_ani, "player_skeleton_ani");
  report.need(weapon_now_main_Image, "weapon_now_main_Image");
  report.need(armor_now_main_Image, "armor_now_main_Image");
  // A holder is checked for length too: weapon numbers run from 0 to 71, so 72 pictures are
  // needed.
  report.need_holder(weapon_box_sprite_script, box_count, "weapon_box_sprite_script");
  report.need_holder(armor_now_main_sprite_script, 21, "armor_now_main_sprite_script");
  report.need(weapon_box_now_Image, "weapon_box_now_Image");
  report.need(weapon_now_damage_text, "weapon_now_damage_text");
  report.need(weapon_now_name_text, "weapon_now_name_text");
  report.need(weapon_now_level_text, "weapon_now_level_text");
  report.need(lv_sword_state_Text, "lv_sword_state_Text");
  report.need(weapon_upgrade_pop, "weapon_upgrade_pop");
  report.need(weapon_box_select_Image, "weapon_box_select_Image");
  report.need(weapon_select_name_text, "weapon_select_name_text");
  report.need(weapon_select_lv_text, "weapon_select_lv_text");
  report.need(weapon_select_damage_text, "weapon_select_damage_text");
  report.need(weapon_upgrade_plus_text, "weapon_upgrade_plus_text");
  report.need(weapon_upgrade_next_text, "weapon_upgrade_next_text");
  report.need(weapon_upgrade_cost_text, "weapon_upgrade_cost_text");
  report.need(sword_cost_no_obj, "sword_cost_no_obj");
  report.need(weapon_use_no_level, "weapon_use_no_level");
  report.need(up_icon_select, "up_icon_select");
  report.need(up_icon_select_Image, "up_icon_select_Image");
  report.need_holder(up_icon_sprite_script, 2, "up_icon_sprite_script");
  report.need(weapon_use_effect_Image, "weapon_use_effect_Image");
  for (std::size_t i = 0; i < weapon_upgrade_effect_Image.size(); ++i) {
    // These names count from 1 while the array counts from 0.
    report.need(weapon_upgrade_effect_Image[i], "weapon_upgrade_effect_Image_" + std::to_string(i + 1));
  }
  report.need(weapon_auto_effect_SpriteRenderer, "weapon_auto_effect_SpriteRenderer");
  report.need_holder(weapon_use_sprite_script, flash_frames, "weapon_use_sprite_script");
  report.need(new_sword_obj, "new_sword_obj");
  report.need(collect_p_text, "collect_p_text");
  report.need(weapon_use_frame, "weapon_use_frame");
  report.need(weapon_scroll_contents, "weapon_scroll_contents");
  report.need(weapon_scroll_contents_RectTransform, "weapon_scroll_contents_RectTransform");
  for (int k = 0; k < box_count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    report.need_numbered(weapon_box_obj[i], "weapon_box_", k, "_obj");
    report.need_numbered(weapon_box_Image[i], "weapon_box_", k, "_obj picture");
    report.need_numbered(weapon_box_lv_text[i], "weapon_box_", k, "_lv_text");
    report.need_numbered(weapon_box_new_obj[i], "weapon_box_", k, "_new_obj");
    report.need_numbered(up_icon_obj[i], "up_icon_", k, "_obj");
    report.need_numbered(up_icon_Image[i], "up_icon_", k, "_obj picture");
  }
  return report.missing;
}
