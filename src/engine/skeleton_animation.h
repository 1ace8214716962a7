#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/drawable_label.h"
#include "engine/vec.h"

namespace engine {

// An entry waiting on track 0.
struct queued_animation {
  std::string name;
  bool loop = false;
  // The delay as given to add_animation.
  double delay = 0;
  // Seconds after the previous entry's start at which this one takes over (worked out when added).
  double start_after = 0;
};

// A skeletal figure without bones: it keeps the animation state the game reads (track 0, its queue, skin,
// slot attachments, colour) and runs its track on game time. Lengths come from data/animation_lengths.tsv.
class skeleton_animation : public component, public drawable_label {
 public:
  // The window draws a figure as a box naming its skeleton, skin and animation.
  std::string draw_label() const override;
  vec2 draw_size() const override { return {120, 200}; }
  // A set tint ("_Black", the hurt flash) takes over the box's colour in proportion to its alpha.
  engine::color draw_color() const override;
  explicit skeleton_animation(std::string skeleton_name);

  const std::string& skeleton_name() const { return skeleton_name_; }

  // Replaces the current entry and empties the queue.
  void set_animation(int track, std::string_view name, bool loop);
  void set_animation(std::string_view name, bool loop) { set_animation(0, name, loop); }
  // Queues after the last entry. delay <= 0: when that entry ends (a loop: at the end of the cycle in
  // progress). delay > 0: that many seconds after that entry's start.
  void add_animation(int track, std::string_view name, bool loop, double delay);
  void add_animation(std::string_view name, bool loop, double delay) { add_animation(0, name, loop, delay); }
  void clear_tracks();
  void clear_track(int track);

  // The entry playing on track 0; "" when the track is empty. A finished one-shot stays current.
  const std::string& current_name() const { return current_name_; }
  bool has_current() const { return has_current_; }
  bool current_loop() const { return current_loop_; }
  // Seconds since the current entry started (or since the track was emptied).
  double track_time() const { return track_time_; }
  const std::deque<queued_animation>& queue() const { return queue_; }

  // Runs the track by the frame's game seconds; queued entries take over as they come due.
  void advance(double game_dt);
  bool ticks_each_frame() const override { return true; }
  void frame_tick(double game_dt) override {
    if (active_and_enabled()) {
      advance(game_dt);
    }
  }

  void set_skin(std::string name) { skin_ = std::move(name); }
  const std::string& skin() const { return skin_; }
  // Slots and attachments back to the skin's own: every attachment override is dropped.
  void set_to_setup_pose() { attachments_.clear(); }
  void set_attachment(std::string slot, std::string attachment);
  // The override set on the slot; "" means the skin's own attachment.
  const std::string& attachment(std::string_view slot) const;
  const std::map<std::string, std::string, std::less<>>& attachments() const { return attachments_; }

  void set_alpha(float alpha) { color_.a = alpha; }
  float alpha() const { return color_.a; }
  void set_color(engine::color c) { color_ = c; }
  engine::color color() const { return color_; }
  void set_tint(engine::color c) { tint_ = c; }
  engine::color tint() const { return tint_; }

  // Seconds of the animation for this skeleton.
  double length_of(std::string_view animation) const { return animation_length(skeleton_name_, animation); }
  // The skeleton's own row, else the "*" row, else 1 s.
  static double animation_length(std::string_view skeleton, std::string_view animation);
  static constexpr double default_length = 1.0;

 private:
  bool check_track(int track, std::string_view what, std::string_view name) const;
  void start(std::string_view name, bool loop);

  std::string skeleton_name_;
  std::string current_name_;
  bool has_current_ = false;
  bool current_loop_ = false;
  double track_time_ = 0;
  std::deque<queued_animation> queue_;
  std::string skin_;
  std::map<std::string, std::string, std::less<>> attachments_;
  engine::color color_{};
  engine::color tint_{0, 0, 0, 0};
};

}  // namespace engine
