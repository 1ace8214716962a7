/*
 * Carries the settings and the single routine handle for a button lock and a screen effect. The
 * public fields can be set directly, while the setters for durations, opacities and the freeze
 * apply limits first. Colours, fade durations and opacities are read when the effect starts, so a
 * change during a run shows in the next one; the freeze duration is read when the freeze begins.
 */
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/vec.h"

class armor_script;

namespace engine {
class button;
class ui_image;
}  // namespace engine

// Keeps a list of buttons locked until the prologue is done, and plays a flash-and-freeze effect on two
// full-screen images when a button asks for it.
class TutorialBugFixForButtons : public engine::behaviour {
 public:
  std::vector<engine::button*> Buttons;
  armor_script* armor_Script = nullptr;
  engine::ui_image* FadeOutImage_One = nullptr;
  engine::ui_image* FadeOutImage_Two = nullptr;

  engine::color fadeColorOne{0, 0, 0, 1};
  float fadeDurationOne = 1;
  float maxOpacityOne = 0.8f;
  engine::color fadeColorTwo{1, 0, 0, 1};
  float fadeDurationTwo = 1;
  float maxOpacityTwo = 0.8f;
  float freezeDuration = 1;
  bool syncDurations = true;
  // The state last recorded by update, which writes to the buttons only when the prologue's state
  // differs from it.
  bool buttonsAreActive = false;

  void update() override;

  void StartFadeEffectOnButtonPress();
  void TestFadeEffect() { StartFadeEffectOnButtonPress(); }
  bool effect_running() const { return routine_running(effect_); }

  void SetFadeColorOne(engine::color c) { fadeColorOne = c; }
  void SetFadeColorTwo(engine::color c) { fadeColorTwo = c; }
  void SetFadeDurationOne(float seconds);
  void SetFadeDurationTwo(float seconds);
  void SetMaxOpacityOne(float opacity);
  void SetMaxOpacityTwo(float opacity);
  void SetFreezeDuration(float seconds);
  void SetSyncDurations(bool on) { syncDurations = on; }
  static void SetImageAlpha(engine::ui_image* image, float alpha);
  static void SetImageColor(engine::ui_image* image, engine::color c, float alpha);

 private:
  static float alpha_of(const engine::ui_image* image);
  engine::routine flash_and_freeze();
  // Holds both fades of one direction. The timers come last with defaults, so a list of six values
  // fills the rest and starts both at 0.
  struct fade_state {
    float from_one, to_one, from_two, to_two, seconds_one, seconds_two;
    float timer_one = 0;
    float timer_two = 0;
  };
  bool fade_step(fade_state& f);

  engine::routine_handle effect_;
};
