/*
 * Carries out one story step per overload, chosen by the step's type: a dream step passes its mode
 * to the matching method of the story object, the gift step calls the linked gold script, and the
 * ghost step clears a static flag.
 */
#include "story/event_script_dream_gift_ops.h"

#include "actors/npc_script.h"
#include "engine/logger.h"
#include "loot/gold_get_script.h"
#include "story/event_script.h"

void run_dream_gift_op(event_script& e, const story::dream_call& d, const std::string&) {
  switch (d.which) {
    case story::dream_kind::duncan_elisha:
      return e.dream_duncan_elisha(d.mode);
    case story::dream_kind::robin:
      return e.dream_robin(d.mode);
    case story::dream_kind::kundu:
      return e.dream_kundu(d.mode);
    case story::dream_kind::duncan:
      return e.dream_duncan(d.mode);
  }
}

void run_dream_gift_op(event_script& e, const story::summon_ares_gift&, const std::string& routine_name) {
  // A missing link is logged under the calling routine's name and the gift is left out.
  if (e.get_set_gold_get_script == nullptr) {
    engine::logger::error("event_script: " + routine_name + ": get_set_gold_get_script is missing, skipped");
    return;
  }
  e.get_set_gold_get_script->summon_ares_get();
}

void run_dream_gift_op(event_script&, const story::ghost_end&, const std::string&) {
  npc_script::blacksmith_ghost_bool = false;
}
