#pragma once

#include <SDL2/SDL.h>

#include <mutex>
#include <string_view>
#include <vector>

namespace app {

// Stands in for the game's sound clips: every audible play sounds a short tone whose pitch comes from
// the clip's name, so a player hears that something happened and which kind of thing it was. Looping
// music sounds a soft, longer tone each time it starts.
class tone_player {
 public:
  tone_player();
  ~tone_player();
  tone_player(const tone_player&) = delete;
  tone_player& operator=(const tone_player&) = delete;

  bool is_open() const { return device_ != 0; }
  void play(std::string_view clip, float volume, bool music);

  // The pitch a clip sounds at (Hz); the same name always gives the same pitch.
  static float pitch_of(std::string_view clip);

 private:
  struct voice {
    float frequency;
    float amplitude;
    int remaining;
    int length;
    double phase;
  };
  static void fill(void* self, Uint8* stream, int length);
  void mix(float* out, int samples);

  SDL_AudioDeviceID device_ = 0;
  int rate_ = 44100;
  std::mutex mutex_;
  std::vector<voice> voices_;
  bool audio_started_ = false;
};

}  // namespace app
