#pragma once

#include <string>

namespace engine {
class runtime;
namespace platform {
class platform_services;
}
}  // namespace engine

namespace app {

struct app_options;

// Registers the game's scenes with the runtime. Returns the name of the scene the game starts in.
std::string register_game_scenes(engine::runtime& rt, const app_options& options,
                                 engine::platform::platform_services& platform);

}  // namespace app
