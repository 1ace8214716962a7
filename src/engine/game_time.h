#pragma once

namespace engine {

// The engine's clocks. Clocks are doubles; the per-frame values the game reads are floats.
class game_time {
 public:
  static constexpr double fixed_step = 0.02;
  // Waits and fixed steps treat sums this close to their target as reached.
  static constexpr double tolerance = 1e-9;

  float delta_time() const { return static_cast<float>(in_fixed_step_ ? fixed_step : delta_); }
  float unscaled_delta_time() const { return static_cast<float>(unscaled_delta_); }
  double delta_time_precise() const { return delta_; }
  double unscaled_delta_time_precise() const { return unscaled_delta_; }
  float fixed_delta_time() const { return static_cast<float>(fixed_step); }

  float time_scale() const { return scale_; }
  void set_time_scale(float scale) { scale_ = scale; }

  double time() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  double realtime_since_startup() const { return unscaled_time_; }
  long long frame_count() const { return frame_; }

  // Called by the frame loop at the start of a frame with the real seconds the frame lasted.
  void begin_frame(double unscaled_dt);
  // Fixed steps due since the last call, at the current scale.
  int take_fixed_steps();
  // While fixed steps run, delta_time reads the step length.
  void set_in_fixed_step(bool in_step) { in_fixed_step_ = in_step; }
  bool in_fixed_step() const { return in_fixed_step_; }

 private:
  double delta_ = 0;
  double unscaled_delta_ = 0;
  double time_ = 0;
  double unscaled_time_ = 0;
  double fixed_accumulator_ = 0;
  float scale_ = 1;
  long long frame_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace engine
