// Story operations: the companions' fades, the end of Kundu's frenzy and the clearing of both lines.
#include <variant>

#include "effects/effect_script.h"
#include "story/event_script.h"

void event_script::run_fade_op(const story::op& o) {
  if (const auto* f = std::get_if<story::fade_call>(&o)) {
    switch (f->op) {
      case story::fade_op::dunacn_hide_corou:
        start_routine(dunacn_hide_corou());
        return;
      case story::fade_op::kundu_hide_corou:
        start_routine(kundu_hide_corou());
        return;
    }
  } else if (std::holds_alternative<story::red_effect_stop>(o)) {
    effect_script::friend_5_red_effect_bool = false;
  } else if (std::holds_alternative<story::clear_both_lines>(o)) {
    clear_lines();
  }
}
