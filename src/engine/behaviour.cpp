/*
 * Forwards routine calls to the runtime's scheduler with this behaviour as the owner, which lets
 * stop_all_routines find them by owner alone.
 */
#include "engine/behaviour.h"

#include "engine/runtime.h"

namespace engine {

routine_handle behaviour::start_routine(routine r) {
  return runtime().routines().start(this, std::move(r));
}

void behaviour::stop_routine(routine_handle h) {
  runtime().routines().stop(h);
}

void behaviour::stop_all_routines() {
  runtime().routines().stop_all(this);
}

bool behaviour::routine_running(routine_handle h) const {
  return runtime().routines().is_running(h);
}

// An override has to call this one to keep the routines from outliving the behaviour.
void behaviour::on_destroy() {
  stop_all_routines();
}

}  // namespace engine
