/*
 * Holds a table of named game screens, each with the start it needs and a function that walks
 * there with button presses. A caller picks an entry, gets a game from new_game, brings it to its
 * starting point with start_game, and then runs the entry's function, which returns whether the
 * screen came up. Before each press made through the press helper, the drawn objects and reachable
 * buttons are recorded per game, and before_last_press hands out that record. Troubled stores get
 * temporary folders that last until the process ends.
 */
#include "window/player_screens.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/game_object.h"
#include "engine/logger.h"
#include "engine/pointer_router.h"
#include "engine/settings_store.h"
#include "engine/transform.h"
#include "home/shop_script.h"
#include "localization/text_script.h"

namespace player_screens {
namespace {

// The folder of the troubled stores, removed when the tests end.
class trouble_dir {
 public:
  // Only the path is chosen here; new_game creates the folders, so a run without troubled stores
  // leaves nothing on disk.
  trouble_dir()
      : path_(std::filesystem::temp_directory_path() / ("haldo_walk_stores_" + std::to_string(::getpid()))) {}
  // The error_code overload reports failure without throwing, which matters in a destructor that
  // runs at process exit.
  ~trouble_dir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  trouble_dir(const trouble_dir&) = delete;
  trouble_dir& operator=(const trouble_dir&) = delete;
  // A new folder of its own in it.
  std::filesystem::path next() { return path_ / std::to_string(count_++); }

 private:
  std::filesystem::path path_;
  int count_ = 0;
};

// Built on the first call and destroyed at normal exit, so all troubled stores share one parent
// folder and one counter.
trouble_dir& trouble_stores() {
  static trouble_dir dir;
  return dir;
}

// Keyed by the game's address. start_game ends by rewriting the entry, so a new game at a reused
// address doesn't keep an older game's record.
std::map<const headless_game*, before_press>& snapshots() {
  static std::map<const headless_game*, before_press> kept;
  return kept;
}

// Records what a player could see and tap right now. The record holds raw pointers into the game's
// scenes, so it is of use only while those objects live.
void remember_screen(headless_game& game) {
  engine::draw_list list;
  list.build(game.runtime.scenes());
  before_press& seen = snapshots()[&game];
  seen = {};
  for (const engine::draw_item& item : list.items()) {
    seen.drawn.insert(item.object);
    const auto* b = item.object->get_component<engine::button>();
    if (b != nullptr && b->can_press()) {
      const engine::vec2 middle = tap_point(item, *b);
      // A button counts as tappable only if a tap at its middle is routed back to it. One whose
      // middle lies under a pop-up is in drawn but not in taps.
      if (engine::pointer_router::pick(list, middle) == b) {
        seen.taps.emplace_back(b, middle);
      }
    }
  }
}

// An object that can't be found counts as not shown, and so does one whose parent is inactive.
bool shown(headless_game& game, std::string_view name) {
  const engine::game_object* o = game.runtime.scenes().find(name);
  return o != nullptr && o->active_in_hierarchy();
}

// Presses a button as a player does and lets its screen open.
bool press(headless_game& game, std::string_view name, double seconds = 1.5) {
  // Must come before the click, which may change the screen. After several presses the record
  // shows the screen on which the last button was pressed.
  remember_screen(game);
  game.runtime.input().click_named(std::string(name));
  game.step_seconds(seconds);
  return true;
}

// Intermediate presses aren't checked; only the last screen decides the result. Three names take
// 4.5 seconds of game time, 1.5 for each press.
bool press_path(headless_game& game, std::initializer_list<std::string_view> names, std::string_view opened) {
  for (const std::string_view name : names) {
    press(game, name);
  }
  return shown(game, opened);
}

// The battle from home: the stage question that greets it answered with Continue.
bool battle(headless_game& game, double seconds) {
  // The question doesn't have to appear: after one second Continue is pressed only if it is there,
  // so both ways into the battle work.
  press(game, "PlayButton", 1);
  if (shown(game, "HomeOrCountiune")) {
    press(game, "Countiune", 0.5);
  }
  game.step_seconds(seconds);
  return game.state.command_start || shown(game, "home_btn");
}

// A battle that autoplay fights, its bar shown.
bool autoplay_battle(headless_game& game) {
  // The comma expression lets four more seconds pass and then looks again, so a bar that appears
  // and soon vanishes doesn't count as autoplay.
  return battle(game, 3) && press_path(game, {"auto_btn", "auto_play_start_btn"}, "auto_play_bottom_obj") &&
         (game.step_seconds(4), shown(game, "auto_play_bottom_obj"));
}

// Next pressed whenever it shows (a player reading at a steady pace) until the big-attack hint waits.
bool prologue_hint(headless_game& game) {
  // Gives up after 120 seconds of game time, at most 142 rounds of 0.85 seconds.
  for (double t = 0; t < 120; t += 0.85) {
    const engine::game_object& left = game.object("event_pop_left");
    // Tested before the press below, or Next would be pressed and the hint dismissed. The exact
    // comparison with 130 matches the box at that height, not on its way there.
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

// The prologue's first line, written whole in its box and waiting for Next.
bool prologue_first_line(headless_game& game) {
  // Looks four times a second and stops at the first sight of Next, without pressing it. The check
  // after the loop tells that apart from running out of the 60 seconds.
  for (double t = 0; t < 60 && !shown(game, "event_next_btn"); t += 0.25) {
    game.step_seconds(0.25);
  }
  return shown(game, "event_next_btn");
}

// The home late in the game, on a store of the kind.
screen home_on(std::string_view name, store_kind store) {
  // Makes no press, because start_game already ends at home; the record for such a screen is the
  // one start_game took.
  return {name, start::late_game, [](headless_game& g) { return shown(g, "btn_sword"); }, {}, {}, false,
          store};
}

// A pop-up opened by the presses.
screen pop_up_screen(std::string_view name, start from, std::initializer_list<std::string_view> presses,
                     std::string_view pop_up, std::string_view close = {}) {
  // The list's array is gone once the caller's statement ends, while the function built here runs
  // much later, so the names are copied into a vector that the lambda owns. The string_views still
  // point at the caller's text, which must outlive the table, as string literals do.
  const std::vector<std::string_view> names(presses);
  return {name, from,
          [names, pop_up](headless_game& g) {
            for (const std::string_view n : names) {
              press(g, n);
            }
            return shown(g, pop_up);
          },
          pop_up, close};
}

// Keep "home" first: named falls back to the front entry. Names should be unique, since the search
// stops at the first match.
const std::vector<screen> screens = {
    home_on("home", store_kind::sound),
    pop_up_screen("weapons", start::late_game, {"btn_sword"}, "weapon_pop_obj"),
    pop_up_screen("weapon upgrade", start::late_game, {"btn_sword", "weapon_box_0_obj"},
                  "weapon_upgrade_pop"),
    pop_up_screen("blacksmith", start::late_game, {"btn_blacksmith"}, "blacksmith_pop_obj"),
    pop_up_screen("armor", start::late_game, {"btn_cloth"}, "cloth_pop_obj"),
    pop_up_screen("dungeon", start::late_game, {"btn_dungeon"}, "dungeon_pop_obj"),
    pop_up_screen("dungeon detail", start::late_game, {"btn_dungeon", "dungeon_guide_btn"},
                  "dungeon_guide_obj"),
    pop_up_screen("shop", start::late_game, {"btn_shop"}, "shop_pop_obj"),
    pop_up_screen("shop owned detail", start::late_game, {"btn_shop", "top_shop_icon_btn"},
                  "top_shop_icon_detail_obj"),
    pop_up_screen("shop gold exchange", start::late_game, {"btn_shop", "shop_btn_gold_obj"},
                  "consumables_gold_pop_obj"),
    pop_up_screen("shop buy", start::late_game, {"btn_shop", "shop_item_2_btn"}, "shop_buy_pop_obj"),
    {"shop shortage", start::late_game,
     [](headless_game& g) {
       // start_game stored 30000 gems, and the running game has already started by now, so the
       // live state is emptied instead of the store.
       g.state.gem_total = 0;
       return press_path(g, {"btn_shop", "shop_item_2_btn", "shop_buy_ok_btn"}, "shop_no_gem_pop_obj");
     },
     "shop_no_gem_pop_obj"},
    pop_up_screen("artifacts", start::late_game, {"btn_artifact"}, "artifact_pop_obj"),
    pop_up_screen("artifact draw", start::late_game, {"btn_artifact", "treasure_get_btn"},
                  "treasure_get_pop_obj"),
    pop_up_screen("archive", start::late_game, {"btn_achieve"}, "archive_pop_obj"),
    pop_up_screen("merchant in town", start::late_game, {"btn_dark"}, "dark_pop_obj"),
    pop_up_screen("merchant away", start::merchant_away, {"btn_dark"}, "dark_no_pop_obj"),
    pop_up_screen("summons", start::late_game, {"btn_summon"}, "summon_pop_obj"),
    pop_up_screen("supply box", start::late_game, {"bonus_ad_atk_btn_obj"}, "bonus_pop"),
    pop_up_screen("rebirth", start::late_game, {"btn_revival"}, "revival_pop_obj"),
    pop_up_screen("options", start::late_game, {"option_open_btn"}, "option_pop"),
    pop_up_screen("cloud save", start::late_game, {"option_open_btn", "cloud_save_pop_btn"},
                  "cloud_save_pop_obj", "cloud_save_cancel_btn"),
    pop_up_screen("cloud load", start::late_game, {"option_open_btn", "cloud_load_pop_btn"},
                  "cloud_load_pop_obj", "cloud_load_cancel_btn"),
    pop_up_screen("language panel", start::late_game, {"option_open_btn", "option_language_btn"},
                  "language_panel"),
    pop_up_screen("state page", start::late_game, {"btn_state"}, "state_pop_obj", "btn_state_pop_close"),
    pop_up_screen("stat detail", start::late_game, {"btn_state", "stat_info_btn"}, "stat_info_pop_obj"),
    {"new stage question", start::late_game,
     [](headless_game& g) { return press_path(g, {"PlayButton"}, "HomeOrCountiune"); }, "HomeOrCountiune",
     "Countiune", true},
    {"battle", start::late_game, [](headless_game& g) { return battle(g, 3); }},
    {"battle at 40 s", start::late_game, [](headless_game& g) { return battle(g, 40); }},
    {"continue question", start::late_game,
     [](headless_game& g) {
       // The result of battle is ignored; the pop-up alone decides. It is awaited for up to 120
       // half seconds, one minute of game time.
       battle(g, 1);
       for (int n = 0; n < 120 && !shown(g, "continue_pop_obj"); ++n) {
         g.step_seconds(0.5);
       }
       return shown(g, "continue_pop_obj");
     },
     "continue_pop_obj", "continue_home_btn"},
    {"battle state page", start::late_game,
     [](headless_game& g) { return battle(g, 3) && press_path(g, {"btn_state_auto"}, "state_pop_obj"); },
     "state_pop_obj", "btn_state_pop_close"},
    {"return to town question", start::late_game,
     [](headless_game& g) { return battle(g, 3) && press_path(g, {"home_btn"}, "home_back_pop_obj"); },
     "home_back_pop_obj"},
    {"autoplay pop-up", start::late_game,
     [](headless_game& g) { return battle(g, 3) && press_path(g, {"auto_btn"}, "auto_play_pop"); },
     "auto_play_pop"},
    {"autoplay battle", start::late_game, autoplay_battle},
    {"autoplay battle state page", start::late_game,
     [](headless_game& g) {
       return autoplay_battle(g) && press_path(g, {"btn_state_auto"}, "state_pop_obj");
     },
     "state_pop_obj", "btn_state_pop_close"},
    {"stop autoplay question", start::late_game,
     [](headless_game& g) {
       return autoplay_battle(g) && press_path(g, {"auto_play_bottom_obj"}, "StopAutoplayPopUp");
     },
     "StopAutoplayPopUp", "AutoplayContinueButton"},
    pop_up_screen("blacksmith closed", start::stage_one, {"btn_blacksmith"}, "BlackSmithPopUp",
                  "BlackSmithPopUp_continue_btn"),
    pop_up_screen("artifacts closed", start::stage_one, {"btn_artifact"}, "ItemPopUp",
                  "ItemPopUp_continue_btn"),
    pop_up_screen("dungeon closed", start::stage_one, {"btn_dungeon"}, "Dungean", "Dungean_continue_btn"),
    pop_up_screen("archive closed", start::stage_one, {"btn_achieve"}, "ArcihvePopUp",
                  "ArcihvePopUp_continue_btn"),
    pop_up_screen("shop closed", start::stage_one, {"btn_shop"}, "ShopPopUp", "ShopPopUp_continue_btn"),
    pop_up_screen("summons closed", start::stage_one, {"btn_summon"}, "SummonPopUp",
                  "SummonPopUp_continue_btn"),
    {"prologue first line", start::fresh, prologue_first_line},
    {"prologue hint", start::fresh, prologue_hint},
    home_on("save problem band", store_kind::unsaved),
    home_on("set-aside band", store_kind::set_aside),
    {"first start bonuses", start::first_start, [](headless_game& g) { return shown(g, "LogInBonusPopUp"); },
     "LogInBonusPopUp"},
};

}  // namespace

const std::vector<screen>& all() {
  return screens;
}

// An unknown name gives the first screen, home, and no error, so a misspelt name walks the wrong
// screen quietly.
const screen& named(std::string_view name) {
  for (const screen& s : screens) {
    if (s.name == name) {
      return s;
    }
  }
  return screens.front();
}

void start_game(headless_game& game, start from, std::string_view language) {
  // As in a process of its own: no language chosen before the play scene reads the store's.
  localization::text_script::language_string.clear();
  // All progress goes into the store before start_play, so that the starting game finds it there.
  engine::settings_store& store = game.store();
  store.set_string("LANGUAGE_STRING", language);
  game.login_bonuses_taken = from != start::first_start;
  // These two starts get no progress at all, so the prologue is still ahead of them. They differ
  // in login_bonuses_taken, which is false for first_start alone.
  const bool prologue = from == start::fresh || from == start::first_start;
  if (from == start::stage_one) {
    game.store_prologue_done();
  } else if (!prologue) {
    game.store_prologue_done();
    const bool late = from == start::late_game;
    // A late game gets 400 finished events, stage 420 and level 120; merchant_away gets 200, 210
    // and 60. The stage is above the event count in both, and the rest of the stock is the same.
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
  // Outside the prologue starts the login bonus is closed here, so that the walk begins on a clear
  // home screen.
  if (!prologue) {
    game.runtime.input().click_named("LogInBonus_close_btn");
    game.step_seconds(0.5);
  }
  // Gives before_last_press a record even for screens reached without a press. Taken last, it
  // shows the game as the walk finds it.
  remember_screen(game);
}

// A sound store needs no folder here. For the other kinds a fresh folder is spoiled first and then
// opened, so the store meets the trouble as it opens.
std::unique_ptr<headless_game> new_game(const screen& s) {
  if (s.store == store_kind::sound) {
    return std::make_unique<headless_game>();
  }
  const std::filesystem::path dir = trouble_stores().next();
  std::filesystem::create_directories(dir);
  // Turned off before the open, so that what is logged about the spoiled store stays out of the
  // test's error output.
  engine::logger::set_stderr_enabled(false);
  std::unique_ptr<engine::settings_store> store;
  if (s.store == store_kind::unsaved) {
    // A plain file stands where the data folder's parent should be, so no folder can be made
    // beneath it. The temporary stream closes at the end of the statement, before the open.
    std::ofstream(dir / "not a dir") << "x";
    store = engine::settings_store::open(dir / "not a dir" / "data");
  } else {
    // The words lack the header that a SQLite file begins with, so the file exists but can't be
    // read as a database.
    std::ofstream(dir / "settings.sqlite3") << "not a store at all, only words";
    store = engine::settings_store::open(dir);
  }
  return std::make_unique<headless_game>(std::move(store), 7);
}

// The reference stays valid while other games are added, but the next press in this game rewrites
// what it refers to. A game not yet started gets an empty record.
const before_press& before_last_press(const headless_game& game) {
  return snapshots()[&game];
}

engine::vec2 tap_point(const engine::draw_item& item, const engine::button& b) {
  // A button with a hit size of its own is measured by that box, others by the drawn rectangle. An
  // area at 100, 200 that is 40 wide and 20 high gives the point 120, 210.
  const engine::screen_rect area = b.hit_size() ? engine::draw_list::box(item, *b.hit_size()) : item.rect;
  return {area.x + area.w / 2, area.y + area.h / 2};
}

}  // namespace player_screens
