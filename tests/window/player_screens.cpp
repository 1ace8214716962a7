#include "window/player_screens.h"

#include <string>

#include "engine/game_object.h"
#include "engine/settings_store.h"
#include "engine/transform.h"
#include "home/shop_script.h"

namespace player_screens {
namespace {

bool shown(headless_game& game, std::string_view name) {
  const engine::game_object* o = game.runtime.scenes().find(name);
  return o != nullptr && o->active_in_hierarchy();
}

// Presses a button as a player does and lets its screen open.
bool press(headless_game& game, std::string_view name, double seconds = 1.5) {
  game.runtime.input().click_named(std::string(name));
  game.step_seconds(seconds);
  return true;
}

bool press_path(headless_game& game, std::initializer_list<std::string_view> names, std::string_view opened) {
  for (const std::string_view name : names) {
    press(game, name);
  }
  return shown(game, opened);
}

// The battle from home: the stage question that greets it answered with Continue.
bool battle(headless_game& game, double seconds) {
  press(game, "PlayButton", 1);
  if (shown(game, "HomeOrCountiune")) {
    press(game, "Countiune", 0.5);
  }
  game.step_seconds(seconds);
  return game.state.command_start || shown(game, "home_btn");
}

// Next pressed whenever it shows (a player reading at a steady pace) until the big-attack hint waits.
bool prologue_hint(headless_game& game) {
  for (double t = 0; t < 120; t += 0.85) {
    const engine::game_object& left = game.object("event_pop_left");
    if (game.state.intro_chk == 2 && shown(game, "event_next_btn") &&
        left.transform().local_position().y == 130) {
      return true;
    }
    if (shown(game, "event_next_btn")) {
      game.runtime.input().click_named("event_next_btn");
    }
    game.step_seconds(0.85);
  }
  return false;
}

const std::vector<screen> screens = {
    {"home", start::late_game, [](headless_game& g) { return shown(g, "btn_sword"); }},
    {"weapons", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_sword"}, "weapon_pop_obj"); }},
    {"weapon upgrade", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"btn_sword", "weapon_box_0_obj"}, "weapon_upgrade_pop");
     }},
    {"blacksmith", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_blacksmith"}, "blacksmith_pop_obj"); }},
    {"armor", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_cloth"}, "cloth_pop_obj"); }},
    {"dungeon", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_dungeon"}, "dungeon_pop_obj"); }},
    {"dungeon detail", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"btn_dungeon", "dungeon_guide_btn"}, "dungeon_guide_obj");
     }},
    {"shop", start::late_game, [](headless_game& g) { return press_path(g, {"btn_shop"}, "shop_pop_obj"); }},
    {"shop owned detail", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"btn_shop", "top_shop_icon_btn"}, "top_shop_icon_detail_obj");
     }},
    {"shop gold exchange", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"btn_shop", "shop_btn_gold_obj"}, "consumables_gold_pop_obj");
     }},
    {"shop buy", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"btn_shop", "shop_item_2_btn"}, "shop_buy_pop_obj");
     }},
    {"shop shortage", start::late_game,
     [](headless_game& g) {
       g.state.gem_total = 0;
       return press_path(g, {"btn_shop", "shop_item_2_btn", "shop_buy_ok_btn"}, "shop_no_gem_pop_obj");
     }},
    {"artifacts", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_artifact"}, "artifact_pop_obj"); }},
    {"artifact draw", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"btn_artifact", "treasure_get_btn"}, "treasure_get_pop_obj");
     }},
    {"archive", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_achieve"}, "archive_pop_obj"); }},
    {"merchant in town", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_dark"}, "dark_pop_obj"); }},
    {"merchant away", start::merchant_away,
     [](headless_game& g) { return press_path(g, {"btn_dark"}, "dark_no_pop_obj"); }},
    {"summons", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_summon"}, "summon_pop_obj"); }},
    {"supply box", start::late_game,
     [](headless_game& g) { return press_path(g, {"bonus_ad_atk_btn_obj"}, "bonus_pop"); }},
    {"rebirth", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_revival"}, "revival_pop_obj"); }},
    {"options", start::late_game,
     [](headless_game& g) { return press_path(g, {"option_open_btn"}, "option_pop"); }},
    {"cloud save", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"option_open_btn", "cloud_save_pop_btn"}, "cloud_save_pop_obj");
     }},
    {"cloud load", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"option_open_btn", "cloud_load_pop_btn"}, "cloud_load_pop_obj");
     }},
    {"language panel", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"option_open_btn", "option_language_btn"}, "language_panel");
     }},
    {"state page", start::late_game,
     [](headless_game& g) { return press_path(g, {"btn_state"}, "state_pop_obj"); }},
    {"stat detail", start::late_game,
     [](headless_game& g) {
       return press_path(g, {"btn_state", "stat_info_btn"}, "stat_info_pop_obj");
     }},
    {"battle", start::late_game, [](headless_game& g) { return battle(g, 3); }},
    {"battle at 40 s", start::late_game, [](headless_game& g) { return battle(g, 40); }},
    {"continue question", start::late_game,
     [](headless_game& g) {
       battle(g, 1);
       for (int n = 0; n < 120 && !shown(g, "continue_pop_obj"); ++n) {
         g.step_seconds(0.5);
       }
       return shown(g, "continue_pop_obj");
     }},
    {"battle state page", start::late_game,
     [](headless_game& g) { return battle(g, 3) && press_path(g, {"btn_state_auto"}, "state_pop_obj"); }},
    {"return to town question", start::late_game,
     [](headless_game& g) { return battle(g, 3) && press_path(g, {"home_btn"}, "home_back_pop_obj"); }},
    {"prologue hint", start::fresh, prologue_hint},
    {"first start bonuses", start::first_start, [](headless_game& g) { return shown(g, "LogInBonusPopUp"); }},

};

}  // namespace

const std::vector<screen>& all() {
  return screens;
}

const screen& named(std::string_view name) {
  for (const screen& s : screens) {
    if (s.name == name) {
      return s;
    }
  }
  return screens.front();
}

void start_game(headless_game& game, start from, std::string_view language) {
  engine::settings_store& store = game.store();
  store.set_string("LANGUAGE_STRING", language);
  game.login_bonuses_taken = from != start::first_start;
  const bool prologue = from == start::fresh || from == start::first_start;
  if (!prologue) {
    game.store_prologue_done();
    const bool late = from == start::late_game;
    store.set_int("EVENT_OK_COUNT", late ? 400 : 200);
    store.set_int("STAGE_NUM", late ? 420 : 210);
    store.set_int("PLAYER_LEVEL", late ? 120 : 60);
    store.set_int("GEM_TOTAL", 30000);
    store.set_int("STAT_TOTAL", 25);
    store.set_string("IRON_TOTAL", "5000");
    store.set_int("SWORD_1_LEVEL", 5);
    store.set_int("PET_1_LEVEL", 1);
    store.set_int("PET_2_LEVEL", 1);
    // Owned shop items fill the owned-item detail.
    for (const int n : {1, 3}) {
      store.set_int("ARTIFACT_SHOP_" + std::to_string(n), 1);
    }
  }
  game.start_play();
  game.step_seconds(3);
  if (!prologue) {
    game.runtime.input().click_named("LogInBonus_close_btn");
    game.step_seconds(0.5);
  }
}

}  // namespace player_screens
