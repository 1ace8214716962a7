/*
 * Hands the scene manager a building function for each of two scene names; a short-lived builder
 * is made when one runs, from references captured here, not copies.
 */
#include "app/register_game_scenes.h"

#include "app/play_scene_builder.h"
#include "app/title_scene_builder.h"
#include "engine/scene_manager.h"

namespace app {

void register_game_scenes(engine::scene_manager& scenes, game_state& state,
                          engine::platform::platform_services& platform) {
  scenes.register_scene("haldo_load",
                        [&platform](engine::scene& s) { title_scene_builder(platform).build(s); });
  scenes.register_scene(
      "play", [&state, &platform](engine::scene& s) { play_scene_builder(state, platform).build(s); });
}

}  // namespace app
