#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

class game_object;

// A sound source. It sounds only while enabled and while its object is shown with all its parents; plays
// made while it cannot sound are logged as silent. Every play goes to the audio_log.
class audio_source : public component {
 public:
  // Without an object (standalone in tests) the source counts as shown; its plays name no source.
  audio_source() = default;

  float volume() const { return volume_; }
  // Clamped to 0..1. Never restarts or stops the clip.
  void set_volume(float volume);
  const std::string& clip() const { return clip_; }
  void set_clip(std::string clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }

  // Hides component::set_enabled so that enabling restarts a playing loop at once; enabling made through
  // the base class is noticed at the next call or advance.
  void set_enabled(bool enabled);

  // Starts the clip from the beginning.
  void play();
  void stop();
  // Playing and able to sound. A clip that does not loop plays until stopped (clips have no length here).
  bool is_playing() const { return playing_ && can_sound(); }
  // Plays the clip over whatever is playing; any number overlap.
  void play_one_shot(std::string_view clip);

  // Enabled, and the object (if any) shown with all its parents.
  bool can_sound() const;
  // Name of the object, or "" without one.
  std::string_view source_name() const;

  // Called every frame, also while the object is hidden: a looping clip that was playing starts again from
  // the beginning when its source can sound again (enabled again, or its object shown again).
  void advance();
  bool ticks_each_frame() const override { return true; }
  void frame_tick(double /*game_dt*/) override { advance(); }

 private:
  void notice_changes();
  void log_play(std::string_view clip, bool one_shot) const;

  std::string clip_;
  float volume_ = 1;
  bool loop_ = false;
  bool playing_ = false;
  bool could_sound_ = false;
};

}  // namespace engine
