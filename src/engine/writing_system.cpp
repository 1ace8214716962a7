/*
 * Keeps the game's current script in one file-local variable that the setter overwrites and later
 * getter calls read.
 */
#include "engine/writing_system.h"

namespace engine {
namespace {

writing_system game_script = writing_system::alphabetic;

}  // namespace

bool right_to_left(writing_system script) {
  return script == writing_system::arabic;
}

writing_system game_writing_system() {
  return game_script;
}

void set_game_writing_system(writing_system script) {
  game_script = script;
}

}  // namespace engine
