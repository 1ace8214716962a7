#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace engine {

// One start of a clip.
struct audio_play {
  // Game time of the frame it started in.
  double time = 0;
  // Name of the source's object; "" for a source without one.
  std::string source;
  std::string clip;
  // The source was enabled and its object active; a silent play is still logged.
  bool audible = false;
  float volume = 1;
  bool loop = false;
  bool one_shot = false;
};

// The process-wide record of every play. Tests read it; the window backend listens to it to sound a tone.
class audio_log {
 public:
  // The newest plays are kept; older ones drop off so that a long session stays small.
  static constexpr std::size_t capacity = 4096;

  // Stamps the play with time() and keeps it.
  static void record(audio_play play);
  static const std::deque<audio_play>& plays();
  static void clear();

  // Called for every play as it is recorded, audible or not; an empty function removes the listener.
  static void set_listener(std::function<void(const audio_play&)> listener);

  // The game time stamped on plays; the frame loop sets it at the start of each frame.
  static void set_time(double game_time);
  static double time();
};

}  // namespace engine
