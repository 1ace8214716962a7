/*
 * Passes a dream step's mode to the story object's method for that dream, where 1 starts it and 2
 * ends it.
 */
#include "story/event_script_ops_ch33.h"

#include "story/event_script.h"

void run_dream_call(event_script& e, const story::dream_call& d) {
  switch (d.which) {
    case story::dream_kind::robin:
      return e.dream_robin(d.mode);
    case story::dream_kind::kundu:
      return e.dream_kundu(d.mode);
    case story::dream_kind::duncan:
      return e.dream_duncan(d.mode);
  }
}
