/*
 * Records each call; sign_in alone also answers, through the dispatcher.
 */
#include "engine/platform/game_service.h"

#include <utility>

namespace engine::platform {

void game_service::sign_in(std::function<void(bool signed_in)> on_done) {
  record_.add("sign_in", {sign_in_result_ ? "signed in" : "signed out"});
  // The result is taken now, but signed_in_ changes only when the queue runs, so this object must
  // still exist then.
  main_thread_.post([this, result = sign_in_result_, on_done = std::move(on_done)] {
    signed_in_ = result;
    if (on_done) {
      on_done(result);
    }
  });
}

void game_service::show_leaderboard() {
  record_.add("show_leaderboard");
}

void game_service::show_achievements() {
  record_.add("show_achievements");
}

}  // namespace engine::platform
