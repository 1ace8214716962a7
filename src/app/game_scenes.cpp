/*
 * Registers two scenes whose builders each create a single named object, and returns "haldo_load"
 * as the starting scene; the options and platform go unused.
 */
#include "app/game_scenes.h"

#include "app/app_options.h"
#include "engine/runtime.h"

namespace app {

std::string register_game_scenes(engine::runtime& rt, const app_options& /*options*/,
                                 engine::platform::platform_services& /*platform*/) {
  rt.scenes().register_scene("haldo_load", [](engine::scene& s) { s.create_object("title"); });
  rt.scenes().register_scene("play", [](engine::scene& s) { s.create_object("game_manager"); });
  return "haldo_load";
}

}  // namespace app
