/*
 * Ends the red effect by clearing a static flag, so no effect object is needed.
 */
#include "story/event_script_ops_ch30.h"

#include "effects/effect_script.h"

namespace story {

void run_chapter_op(const red_effect_end& /*op*/) {
  effect_script::friend_5_red_effect_bool = false;
}

}  // namespace story
