#include "core/title_script.h"

#include "engine/runtime.h"

void title_script::start() {
  start_routine(load_after_delay());
}

void title_script::loadgame() {
  runtime().scenes().request_load("play");
}

engine::routine title_script::load_after_delay() {
  co_await engine::wait_seconds{load_delay};
  loadgame();
}
