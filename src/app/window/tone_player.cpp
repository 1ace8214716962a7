/*
 * Synthesises short sine tones and mixes them in SDL's audio callback. The constructor opens a
 * mono float device, play queues a voice under the mutex, and the callback adds the queued voices
 * into each buffer until they run out. The voice list is shared between the calling thread and the
 * audio thread, so both take the mutex. Without a device, play does nothing.
 */
#include "app/window/tone_player.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "app/window/library_noise.h"
#include "engine/logger.h"

namespace app {

namespace {
constexpr std::size_t max_voices = 16;
}

tone_player::tone_player() {
  bool started = false;
  {
    const library_noise quiet("sound");
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  }
  if (!started) {
    engine::logger::info(std::string("No audio: ") + SDL_GetError());
    return;
  }
  audio_started_ = true;
  SDL_AudioSpec want{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &tone_player::fill;
  want.userdata = this;
  SDL_AudioSpec have{};
  {
    const library_noise quiet("sound");
    // The final 0 allows no format changes, so SDL converts where needed and the callback gets
    // mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  }
  if (device_ == 0) {
    engine::logger::info(std::string("No audio device: ") + SDL_GetError());
    return;
  }
  rate_ = have.freq;
  // A device opens paused, so the callback first runs after rate_ holds its final value.
  SDL_PauseAudioDevice(device_, 0);
}

tone_player::~tone_player() {
  if (device_ != 0) {
    // Closing stops the callback before the mutex and the voices it uses are destroyed.
    SDL_CloseAudioDevice(device_);
  }
  if (audio_started_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

float tone_player::pitch_of(std::string_view clip) {
  // FNV-1a over the name, spread over two octaves.
  std::uint32_t h = 2166136261u;
  for (const char c : clip) {
    h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  const float step = static_cast<float>(h % 24u);
  // Each step is a semitone: step 0 gives 330 Hz and step 12 gives 660 Hz.
  return 330.0f * std::pow(2.0f, step / 12.0f);
}

void tone_player::play(std::string_view clip, float volume, bool music) {
  if (device_ == 0) {
    return;
  }
  const double seconds = music ? 0.6 : 0.08;
  // At 44100 Hz a 0.08 second tone is 3528 samples.
  const int length = static_cast<int>(seconds * rate_);
  const float amplitude = std::clamp(volume, 0.0f, 1.0f) * (music ? 0.08f : 0.2f);
  std::lock_guard<std::mutex> lock(mutex_);
  if (voices_.size() >= max_voices) {
    // New voices go to the back, so the front one is the oldest and gives way.
    voices_.erase(voices_.begin());
  }
  voices_.push_back({pitch_of(clip) * (music ? 0.5f : 1.0f), amplitude, length, length, 0.0});
}

void tone_player::fill(void* self, Uint8* stream, int length) {
  auto* player = static_cast<tone_player*>(self);
  const int samples = length / static_cast<int>(sizeof(float));
  auto* out = reinterpret_cast<float*>(stream);
  // SDL does not clear the buffer, and mix only adds to it.
  std::fill(out, out + samples, 0.0f);
  player->mix(out, samples);
}

void tone_player::mix(float* out, int samples) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (voice& v : voices_) {
    const double step = 2.0 * std::numbers::pi * v.frequency / rate_;
    for (int i = 0; i < samples && v.remaining > 0; ++i, --v.remaining) {
      // A short fade at both ends keeps the tone from clicking.
      const int done = v.length - v.remaining;
      const float edge = static_cast<float>(std::min({done, v.remaining, 400})) / 400.0f;
      out[i] += v.amplitude * edge * static_cast<float>(std::sin(v.phase));
      // The phase stays in the voice, so a tone spanning several buffers continues without a jump.
      v.phase += step;
    }
  }
  std::erase_if(voices_, [](const voice& v) { return v.remaining <= 0; });
}

}  // namespace app
