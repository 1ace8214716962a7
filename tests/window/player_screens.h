#pragma once

#include <string_view>
#include <vector>

#include "core/headless_game.h"

// The screens a player meets, each with the store it starts from and the presses that open it: one table
// for every test that looks at the window as the player sees it.
namespace player_screens {

enum class start {
  late_game,      // far into the game, every menu open, both pets
  merchant_away,  // before the merchant comes to town
  fresh,          // a first start, in the prologue, the day's bonuses taken
  first_start,    // a first start as a new player makes it, the bonuses' pop-ups over the prologue
};

struct screen {
  std::string_view name;
  start from;
  // Presses its way to the screen from the start; false when the screen did not open.
  bool (*open)(headless_game&);
};

const std::vector<screen>& all();
const screen& named(std::string_view name);

// Seeds the store for the start in the language and builds the play scene as a player's start does.
void start_game(headless_game& game, start from, std::string_view language);

}  // namespace player_screens
