/*
 * Switches a list of buttons on or off by whether the intro value is exactly 100, and runs a
 * two-image fade with a stop in game time. update compares the wanted state with the recorded one
 * and writes to the buttons only when they differ. A press starts flash_and_freeze, which calls
 * fade_step once a frame to fade in, holds the time scale at 0 for the freeze, sets it to 1 and
 * fades out. effect_ keeps the current routine, so a new press replaces it.
 */
#include "core/TutorialBugFixForButtons.h"

#include <algorithm>

#include "battle/PlayerHP.h"
#include "engine/button.h"
#include "engine/runtime.h"
#include "engine/ui_image.h"
#include "equipment/armor_script.h"

void TutorialBugFixForButtons::update() {
  if (armor_Script == nullptr) {
    return;
  }
  const bool prologue_done = armor_Script->intro_chk == 100;
  if (prologue_done == buttonsAreActive) {
    return;
  }
  for (engine::button* b : Buttons) {
    if (b != nullptr) {
      b->set_interactable(prologue_done);
    }
  }
  buttonsAreActive = prologue_done;
}

void TutorialBugFixForButtons::StartFadeEffectOnButtonPress() {
  // The hearts outlive scenes: ask the instance of the moment.
  const PlayerHP* hearts = PlayerHP::Instance;
  if (hearts == nullptr || hearts->Health <= 0) {
    return;
  }
  // Without the stop, two routines would write to the same images and set the time scale in turn.
  if (effect_) {
    stop_routine(effect_);
  }
  effect_ = start_routine(flash_and_freeze());
}

engine::routine TutorialBugFixForButtons::flash_and_freeze() {
  // Starting from the present opacity lets a restarted effect carry on from where the last one
  // stood, without a jump.
  const float start_one = alpha_of(FadeOutImage_One);
  const float start_two = alpha_of(FadeOutImage_Two);
  SetImageColor(FadeOutImage_One, fadeColorOne, start_one);
  SetImageColor(FadeOutImage_Two, fadeColorTwo, start_two);
  float seconds_one = fadeDurationOne;
  float seconds_two = fadeDurationTwo;
  // The longer time wins: 0.5 s and 2 s make both fades last 2 s.
  if (syncDurations) {
    seconds_one = seconds_two = std::max(fadeDurationOne, fadeDurationTwo);
  }
  // Copied so that a setter called during the effect cannot make the fade out begin at another
  // opacity than the fade in reached.
  const float top_one = maxOpacityOne;
  const float top_two = maxOpacityTwo;

  // The fades run inside this routine, so that a restart stops them with it.
  fade_state in{start_one, top_one, start_two, top_two, seconds_one, seconds_two};
  while (!fade_step(in)) {
    co_await engine::next_frame{};
  }
  // A duration of 0 makes fade_step finish without writing anything, so the end value is set here.
  SetImageAlpha(FadeOutImage_One, top_one);
  SetImageAlpha(FadeOutImage_Two, top_two);
  runtime().time().set_time_scale(0);
  co_await engine::wait_realtime{freezeDuration};
  runtime().time().set_time_scale(1);
  fade_state out{top_one, 0, top_two, 0, seconds_one, seconds_two};
  while (!fade_step(out)) {
    co_await engine::next_frame{};
  }
  SetImageAlpha(FadeOutImage_One, 0);
  SetImageAlpha(FadeOutImage_Two, 0);
}

// One frame of a fade, on real time so that the freeze's time scale of 0 does not hold it. True once
// both images are done.
bool TutorialBugFixForButtons::fade_step(fade_state& f) {
  if (f.timer_one >= f.seconds_one && f.timer_two >= f.seconds_two) {
    return true;
  }
  const float dt = runtime().time().unscaled_delta_time();
  // Timers start at 0, so a duration of 0 never gets in here and the division below cannot be by
  // zero. Halfway through a 1 s fade from 0 to 0.8 the opacity is 0 + 0.5 * 0.8 = 0.4; the clamp
  // stops a long last frame from going past the end.
  if (f.timer_one < f.seconds_one) {
    f.timer_one += dt;
    SetImageAlpha(FadeOutImage_One,
                  f.from_one + std::clamp(f.timer_one / f.seconds_one, 0.0f, 1.0f) * (f.to_one - f.from_one));
  }
  if (f.timer_two < f.seconds_two) {
    f.timer_two += dt;
    SetImageAlpha(FadeOutImage_Two,
                  f.from_two + std::clamp(f.timer_two / f.seconds_two, 0.0f, 1.0f) * (f.to_two - f.from_two));
  }
  return false;
}

void TutorialBugFixForButtons::SetFadeDurationOne(float seconds) {
  fadeDurationOne = std::max(seconds, 0.1f);
}

void TutorialBugFixForButtons::SetFadeDurationTwo(float seconds) {
  fadeDurationTwo = std::max(seconds, 0.1f);
}

void TutorialBugFixForButtons::SetMaxOpacityOne(float opacity) {
  maxOpacityOne = std::clamp(opacity, 0.0f, 1.0f);
}

void TutorialBugFixForButtons::SetMaxOpacityTwo(float opacity) {
  maxOpacityTwo = std::clamp(opacity, 0.0f, 1.0f);
}

void TutorialBugFixForButtons::SetFreezeDuration(float seconds) {
  freezeDuration = std::max(seconds, 0.0f);
}

void TutorialBugFixForButtons::SetImageAlpha(engine::ui_image* image, float alpha) {
  if (image == nullptr) {
    return;
  }
  // Reads the colour back first, so that only the opacity changes.
  engine::color c = image->color();
  c.a = alpha;
  image->set_color(c);
}

void TutorialBugFixForButtons::SetImageColor(engine::ui_image* image, engine::color c, float alpha) {
  if (image == nullptr) {
    return;
  }
  c.a = alpha;
  image->set_color(c);
}

float TutorialBugFixForButtons::alpha_of(const engine::ui_image* image) {
  return image == nullptr ? 0.0f : image->color().a;
}
