#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/headless_game.h"
#include "engine/button.h"
#include "engine/draw_list.h"
#include "engine/game_object.h"
#include "engine/vec.h"

// The screens a player meets, each with the store it starts from and the presses that open it: one table
// for every test that looks at the window as the player sees it.
namespace player_screens {

enum class start {
  late_game,      // far into the game, every menu open, both pets
  merchant_away,  // before the merchant comes to town
  stage_one,      // the prologue done, at stage 1: the menus still closed
  fresh,          // a first start, in the prologue, the day's bonuses taken
  first_start,    // a first start as a new player makes it, the bonuses' pop-ups over the prologue
};

// The store a screen's game runs on: a sound one in memory, one that cannot be saved (its data dir cannot be
// made), or one found unusable and set aside at start.
enum class store_kind { sound, unsaved, set_aside };

struct screen {
  std::string_view name;
  start from;
  // Presses its way to the screen from the start; false when the screen did not open.
  std::function<bool(headless_game&)> open;
  // The pop-up the screen ends on, empty for a screen of its own.
  std::string_view pop_up = {};
  // The pop-up's close button; empty: the pressable button in it whose name or operation says close.
  std::string_view close = {};
  // The screen under it moves on (a battle starting): once it is left, only the pop-up itself is looked for.
  bool under_moves_on = false;
  store_kind store = store_kind::sound;
};

const std::vector<screen>& all();
const screen& named(std::string_view name);

// A game on the store the screen runs on.
std::unique_ptr<headless_game> new_game(const screen& s);

// Seeds the store for the start in the language and builds the play scene as a player's start does.
void start_game(headless_game& game, start from, std::string_view language);

// What the screen showed just before the last press that opened it: the objects drawn, and each shown
// button that a tap at its middle reached, with that middle.
struct before_press {
  std::set<const engine::game_object*> drawn;
  std::vector<std::pair<const engine::button*, engine::vec2>> taps;
};
const before_press& before_last_press(const headless_game& game);

// The middle of the area a tap presses the button at.
engine::vec2 tap_point(const engine::draw_item& item, const engine::button& b);

}  // namespace player_screens
