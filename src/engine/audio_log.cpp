/*
 * Keeps one process-wide log of plays behind static functions that share a single state object,
 * made on first use. The clock is copied onto a play as it enters, so set_time must run before a
 * frame's plays.
 */
#include "engine/audio_log.h"

#include <utility>

namespace engine {
namespace {

struct audio_log_state {
  std::deque<audio_play> plays;
  std::function<void(const audio_play&)> listener;
  double time = 0;
};

audio_log_state& state() {
  static audio_log_state s;
  return s;
}

}  // namespace

void audio_log::record(audio_play play) {
  audio_log_state& s = state();
  play.time = s.time;
  s.plays.push_back(std::move(play));
  // Tested after the push: the 4097th play drops the first, and the new one is still at the back
  // for the listener.
  if (s.plays.size() > capacity) {
    s.plays.pop_front();
  }
  if (s.listener) {
    s.listener(s.plays.back());
  }
}

const std::deque<audio_play>& audio_log::plays() {
  return state().plays;
}

void audio_log::clear() {
  state().plays.clear();
}

void audio_log::set_listener(std::function<void(const audio_play&)> listener) {
  state().listener = std::move(listener);
}

void audio_log::set_time(double game_time) {
  state().time = game_time;
}

double audio_log::time() {
  return state().time;
}

}  // namespace engine
